// The utility library's list: construction, appending, clearing, copying and the documented refusals.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "qj_divo/companion/qj_list.h"
#include "support/list_readers.h"

namespace {

using qj_test::IntsOf;
using qj_test::TextsOf;

// Each test builds lists through the constructor, changes them with Add, CleanList, copying or
// assignment, and checks the public members itemCount, intItems and stringItems. The two helpers
// below give empty lists of either type; IntsOf and TextsOf yield vectors, so one comparison
// covers count, order and values. A list holds one element type at a time, so several tests also
// require the other type's pointer to be null.
QJ_List NewIntList()
{
    return QJ_List(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 100);
}
QJ_List NewStringList()
{
    return QJ_List(LIST_TYPE_STRING, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 100);
}

TEST(ListTest, NewListsAreEmptyWithStorageOfTheirOwnType)
{
    const QJ_List ints = NewIntList();
    EXPECT_EQ(ints.itemCount, 0);
    // The array exists before the first Add, so a non-null pointer doesn't mean that the list has
    // elements; itemCount tells that.
    EXPECT_NE(ints.intItems, nullptr);
    EXPECT_EQ(ints.stringItems, nullptr);

    const QJ_List strings = NewStringList();
    EXPECT_EQ(strings.itemCount, 0);
    EXPECT_EQ(strings.intItems, nullptr);
    EXPECT_NE(strings.stringItems, nullptr);
}

TEST(ListTest, AddAppendsAtTheEndAndReturnsThePosition)
{
    QJ_List ints = NewIntList();
    // The result is the index of the new element, which equals the count before the call. Valid
    // positions start at 0, which leaves -1 free to report a refusal.
    EXPECT_EQ(ints.Add(7), 0);
    EXPECT_EQ(ints.Add(-3), 1);
    EXPECT_EQ(ints.Add(INT_MAX), 2);
    EXPECT_EQ(IntsOf(ints), (std::vector<int>{7, -3, INT_MAX}));

    QJ_List strings = NewStringList();
    EXPECT_EQ(strings.Add("one"), 0);
    EXPECT_EQ(strings.Add(""), 1);
    EXPECT_EQ(strings.Add("three"), 2);
    EXPECT_EQ(TextsOf(strings), (std::vector<std::string>{"one", "", "three"}));
}

TEST(ListTest, AddKeepsItsOwnCopyOfTheText)
{
    QJ_List strings = NewStringList();
    char buffer[80];
    for (int i = 0; i < 3; ++i) {
        std::snprintf(buffer, sizeof buffer, "label %d", i);
        strings.Add(buffer);
    }
    // The same buffer served all three calls. A list that stored the pointer would now read
    // "overwritten" three times.
    std::strcpy(buffer, "overwritten");
    EXPECT_EQ(TextsOf(strings), (std::vector<std::string>{"label 0", "label 1", "label 2"}));
    EXPECT_NE(strings.stringItems[2], buffer);
}

TEST(ListTest, NullTextAddsAnEmptyString)
{
    QJ_List strings = NewStringList();
    // The cast settles that the text overload is called.
    EXPECT_EQ(strings.Add(static_cast<const char *>(nullptr)), 0);
    // The checks below index element 0 and read it as text, so the test must stop here if there is
    // no element or its pointer is null.
    ASSERT_EQ(strings.itemCount, 1);
    ASSERT_NE(strings.stringItems[0], nullptr);
    EXPECT_STREQ(strings.stringItems[0], "");
}

TEST(ListTest, AddOfTheOtherTypeIsRefusedAndChangesNothing)
{
    QJ_List ints = NewIntList();
    ints.Add(5);
    EXPECT_EQ(ints.Add("text"), -1);
    EXPECT_EQ(IntsOf(ints), std::vector<int>{5});
    EXPECT_EQ(ints.stringItems, nullptr);

    QJ_List strings = NewStringList();
    strings.Add("a");
    EXPECT_EQ(strings.Add(5), -1);
    EXPECT_EQ(TextsOf(strings), std::vector<std::string>{"a"});
    EXPECT_EQ(strings.intItems, nullptr);
}

TEST(ListTest, GrowsFarBeyondItsGrowthStepAndKeepsEveryElement)
{
    struct Case {
        const char *name;
        int growBy;
    };
    // The step is only a growth hint: with 0 or -4 the list must still find room, although adding
    // such a step to the capacity would never enlarge it.
    const Case cases[] = {{"library step", 100}, {"step 1", 1}, {"no step", 0}, {"negative step", -4}};
    constexpr int kCount = 100000;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJ_List ints(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, c.growBy);
        QJ_List strings(LIST_TYPE_STRING, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, c.growBy);
        for (int i = 0; i < kCount; ++i) {
            // ASSERT ends the test at the first wrong position instead of reporting up to 100000
            // failures.
            ASSERT_EQ(ints.Add(i * 3), i);
            ASSERT_EQ(strings.Add(std::to_string(i).c_str()), i);
        }
        ASSERT_EQ(ints.itemCount, kCount);
        ASSERT_EQ(strings.itemCount, kCount);
        // Reading back only after the last Add shows that early elements survived every later
        // enlargement.
        for (int i = 0; i < kCount; ++i) {
            ASSERT_EQ(ints.intItems[i], i * 3);
            ASSERT_STREQ(strings.stringItems[i], std::to_string(i).c_str());
        }
    }
}

TEST(ListTest, CleanListEmptiesAndTheListCanBeFilledAgain)
{
    QJ_List ints = NewIntList();
    QJ_List strings = NewStringList();
    // 250 elements exceed the step of 100, so the lists being cleared have already grown past it.
    for (int i = 0; i < 250; ++i) {
        ints.Add(i);
        strings.Add("x");
    }
    ints.CleanList();
    strings.CleanList();
    EXPECT_EQ(ints.itemCount, 0);
    EXPECT_EQ(strings.itemCount, 0);
    // Clearing a list that is already empty must be harmless.
    strings.CleanList();
    EXPECT_EQ(strings.itemCount, 0);

    EXPECT_EQ(ints.Add(42), 0);
    EXPECT_EQ(strings.Add("again"), 0);
    EXPECT_EQ(IntsOf(ints), std::vector<int>{42});
    EXPECT_EQ(TextsOf(strings), std::vector<std::string>{"again"});
}

TEST(ListTest, InitialElementsAreCopiedFromTheArrayOfTheListsType)
{
    int ints[] = {4, 5, 6};
    char one[] = "one";
    char two[] = "two";
    char *texts[] = {one, nullptr, two};
    double doubles[] = {1.5, 2.5};

    // All three arrays are passed, and the list's type alone decides which one is read.
    const QJ_List intList(LIST_TYPE_INT, LIST_STYLE_PLAIN, 3, ints, doubles, texts, 100);
    EXPECT_EQ(IntsOf(intList), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(intList.stringItems, nullptr);
    // This write tests that the list has its own copy, and it also changes the source for the last
    // list of this test, which therefore starts with 99.
    ints[0] = 99;
    EXPECT_EQ(intList.intItems[0], 4);

    const QJ_List stringList(LIST_TYPE_STRING, LIST_STYLE_PLAIN, 3, ints, doubles, texts, 100);
    // A null entry becomes an empty string and isn't skipped, so "two" keeps position 2.
    EXPECT_EQ(TextsOf(stringList), (std::vector<std::string>{"one", "", "two"}));
    EXPECT_NE(stringList.stringItems[0], one);
    EXPECT_EQ(stringList.intItems, nullptr);

    // The initial count of 2 is above the growth step of 1, and both elements must still fit. The
    // array's third value, 6, lies beyond the count and stays out.
    const QJ_List fewerThanTheStep(LIST_TYPE_INT, LIST_STYLE_PLAIN, 2, ints, nullptr, nullptr, 1);
    EXPECT_EQ(IntsOf(fewerThanTheStep), (std::vector<int>{99, 5}));
}

TEST(ListTest, InitialCountWithoutAUsableArrayGivesAnEmptyList)
{
    int ints[] = {1, 2};
    struct Case {
        const char *name;
        QJ_LIST_TYPE type;
        int count;
        int *initialInts;
    };
    // In the last case the array and count are usable but of the wrong type: a string list looks
    // for texts, gets null and stays empty.
    const Case cases[] = {
        {"int list, null array", LIST_TYPE_INT, 2, nullptr},
        {"int list, negative count", LIST_TYPE_INT, -1, ints},
        {"int list, zero count", LIST_TYPE_INT, 0, ints},
        {"string list given only ints", LIST_TYPE_STRING, 2, ints},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QJ_List list(c.type, LIST_STYLE_PLAIN, c.count, c.initialInts, nullptr, nullptr, 100);
        EXPECT_EQ(list.itemCount, 0);
    }
}

TEST(ListTest, UnknownTypeMakesAnIntList)
{
    QJ_List list(static_cast<QJ_LIST_TYPE>(2), static_cast<QJ_LIST_STYLE>(9), 0, nullptr, nullptr, nullptr, 100);
    // The type shows in the behaviour: the int is stored at position 0 and the text is refused.
    EXPECT_EQ(list.Add(3), 0);
    EXPECT_EQ(list.Add("text"), -1);
    EXPECT_EQ(IntsOf(list), std::vector<int>{3});
}

TEST(ListTest, CopiesHoldElementsOfTheirOwn)
{
    QJ_List ints = NewIntList();
    QJ_List strings = NewStringList();
    for (int i = 0; i < 5; ++i) {
        ints.Add(i);
        strings.Add(std::to_string(i).c_str());
    }

    QJ_List intCopy(ints);
    QJ_List stringCopy(strings);
    EXPECT_NE(intCopy.intItems, ints.intItems);
    EXPECT_NE(stringCopy.stringItems, strings.stringItems);
    // Different arrays aren't enough: a copy of the pointer array alone would still share the
    // texts, so an element's address is compared too.
    EXPECT_NE(stringCopy.stringItems[0], strings.stringItems[0]);

    // Both sides change after the copy, and in different ways. Clearing strings would leave
    // stringCopy with dangling texts if the two shared them.
    ints.Add(100);
    strings.CleanList();
    intCopy.Add(-1);
    stringCopy.Add("copy");
    EXPECT_EQ(IntsOf(ints), (std::vector<int>{0, 1, 2, 3, 4, 100}));
    EXPECT_EQ(IntsOf(intCopy), (std::vector<int>{0, 1, 2, 3, 4, -1}));
    EXPECT_EQ(TextsOf(stringCopy), (std::vector<std::string>{"0", "1", "2", "3", "4", "copy"}));
    EXPECT_EQ(strings.itemCount, 0);
}

TEST(ListTest, AssignmentReplacesTheElementsAndTheType)
{
    QJ_List target = NewStringList();
    target.Add("old");
    QJ_List source = NewIntList();
    source.Add(8);
    source.Add(9);

    // The target holds a text and must become an int list: its string storage goes, and later
    // calls accept ints and refuse texts.
    target = source;
    EXPECT_EQ(IntsOf(target), (std::vector<int>{8, 9}));
    EXPECT_EQ(target.stringItems, nullptr);
    EXPECT_NE(target.intItems, source.intItems);
    EXPECT_EQ(target.Add(10), 2);
    EXPECT_EQ(target.Add("refused"), -1);
    EXPECT_EQ(IntsOf(source), (std::vector<int>{8, 9}));

    QJ_List texts = NewStringList();
    texts.Add("kept");
    // The same switch in the other direction, from ints back to texts.
    target = texts;
    EXPECT_EQ(TextsOf(target), std::vector<std::string>{"kept"});
    EXPECT_NE(target.stringItems[0], texts.stringItems[0]);
}

TEST(ListTest, SelfAssignmentChangesNothing)
{
    QJ_List strings = NewStringList();
    strings.Add("a");
    strings.Add("b");
    QJ_List &alias = strings;
    // Source and target are one object here. An assignment that released the target's elements
    // before copying would lose the very texts it has to copy.
    strings = alias;
    EXPECT_EQ(TextsOf(strings), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
