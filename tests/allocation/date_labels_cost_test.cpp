// Date axis cost: how many calendar dates a computation writes and reads, and that it allocates nothing
// besides what its result lists take. Allocations are counted by the counting allocator; this test
// program interposes the calendar's IntToDate and DateToInt to count calls, passing everything on
// unchanged.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "../axes/date_test_support.h"
#include "support/counting_allocator.h"

namespace {

struct Counters {
    bool on = false;
    long allocations = 0;
    std::size_t bytes = 0;
    long datesWritten = 0;
    long datesRead = 0;
};

Counters counters;

template <class Function>
Counters Count(Function function)
{
    counters = Counters{};
    counters.on = true;
    const qj_test::AllocationCount allocated = qj_test::AllocationsDuring(function);
    counters.on = false;
    counters.allocations = allocated.allocations;
    counters.bytes = allocated.bytes;
    return counters;
}

// The calendar's own definition of a function, by its linker (Itanium ABI) name.
template <class Signature>
Signature *NextDefinition(const char *name)
{
    return reinterpret_cast<Signature *>(dlsym(RTLD_NEXT, name));
}

}  // namespace

int IntToDate(char *buffer, int dayNumber, int format)
{
    static auto *const next = NextDefinition<int(char *, int, int)>("_Z9IntToDatePcii");
    if (counters.on) ++counters.datesWritten;
    return next(buffer, dayNumber, format);
}

int DateToInt(const char *text, int format)
{
    static auto *const next = NextDefinition<int(const char *, int)>("_Z9DateToIntPKci");
    if (counters.on) ++counters.datesRead;
    return next(text, format);
}

namespace {

struct CostCase {
    const char *name;
    int length;
    double min;
    double max;
    int result;
    long datesWritten;  // two for the range's ends, two to widen it, one per day walked
    long datesRead;
};

std::vector<CostCase> CostCases()
{
    return {
        {"years", 450, DayNumber(1995, 3, 15), DayNumber(2003, 9, 20), DATE_LABELS_YEARS, 4, 2},
        {"whole calendar in years", 1000, QJ_FIRST_DAY, QJ_LAST_DAY, DATE_LABELS_YEARS, 4, 2},
        {"months, step 1", 300, DayNumber(1999, 2, 10), DayNumber(1999, 7, 20), DATE_LABELS_MONTHS, 4 + 181, 2},
        {"months, step 6", 200, DayNumber(1999, 3, 10), DayNumber(2000, 11, 20), DATE_LABELS_MONTHS, 4 + 641, 2},
        {"two whole years of months", 300, DayNumber(1999, 1, 1), DayNumber(2000, 12, 31), DATE_LABELS_MONTHS, 4 + 731,
         2},
        {"months to the last day", 300, DayNumber(9998, 1, 1), QJ_LAST_DAY, DATE_LABELS_MONTHS, 4 + 730, 2},
        {"days over two months", 400, DayNumber(1999, 12, 10), DayNumber(2000, 1, 20), DATE_LABELS_DAYS, 2 + 42, 0},
        {"two whole months of days", 400, DayNumber(1999, 7, 1), DayNumber(1999, 8, 31), DATE_LABELS_DAYS, 2 + 62, 0},
        {"days within one month", 300, DayNumber(1999, 6, 3), DayNumber(1999, 6, 28), DATE_LABELS_DAYS, 2 + 26, 0},
        {"within one day", 300, DayNumber(1999, 6, 3), DayNumber(1999, 6, 3) + 0.5, DATE_LABELS_NONE, 2, 0},
    };
}

TEST(DateAxisCost, CalendarCallsStayWithinTwoYearsOrTwoMonthsOfDays)
{
    for (const CostCase &c : CostCases()) {
        SCOPED_TRACE(c.name);
        QJ_Axe axe(nullptr);
        axe.length = c.length;
        double min = c.min;
        double max = c.max;
        int result = 0;
        const Counters counted = Count([&] { result = axe.CalcDateLabels(min, max); });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(counted.datesWritten, c.datesWritten);
        EXPECT_EQ(counted.datesRead, c.datesRead);
    }
}

TEST(DateAxisCost, AllocatesOnlyWhatItsResultListsTake)
{
    // The counters see allocations at all: a long string allocates.
    static std::string kept;
    const Counters probe = Count([] { kept.assign(200, 'x'); });
    ASSERT_GE(probe.allocations, 1);

    for (const CostCase &c : CostCases()) {
        SCOPED_TRACE(c.name);
        QJ_Axe axe(nullptr);
        axe.length = c.length;
        double min = c.min;
        double max = c.max;
        const Counters computed = Count([&] { axe.CalcDateLabels(min, max); });

        // The same elements appended to new lists of the same kinds.
        const std::vector<int> marks = IntsOf(axe.marks);
        const std::vector<int> submarks = IntsOf(axe.submarks);
        const std::vector<std::string> labels = TextsOf(axe.labels);
        QJ_List markList(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 100);
        QJ_List submarkList(LIST_TYPE_INT, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 100);
        QJ_List labelList(LIST_TYPE_STRING, LIST_STYLE_PLAIN, 0, nullptr, nullptr, nullptr, 100);
        const Counters replayed = Count([&] {
            submarkList.CleanList();
            for (const int mark : marks) markList.Add(mark);
            for (const int submark : submarks) submarkList.Add(submark);
            for (const std::string &label : labels) labelList.Add(label.c_str());
        });
        EXPECT_EQ(computed.allocations, replayed.allocations);
        EXPECT_EQ(computed.bytes, replayed.bytes);
    }
}

}  // namespace
