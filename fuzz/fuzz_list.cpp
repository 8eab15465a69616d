// Fuzzes QJ_List: any sequence of construction, Add of ints and texts, CleanList, copy and
// assignment (self-assignment included) on a few lists, each checked against a std::vector model.
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "qj_divo/companion/qj_list.h"

namespace {

// What a list should hold: its kind and its elements.
struct ListModel {
    // Selects which of the two vectors is in use; the other one stays empty.
    bool isString = false;
    std::vector<int> ints;
    std::vector<std::string> texts;

    int Count() const { return static_cast<int>(isString ? texts.size() : ints.size()); }
};

// The list and its model have to change together, since the main loop compares them after every
// operation.
struct Slot {
    std::unique_ptr<QJ_List> list;
    ListModel model;
};

void CheckAgainstModel(const QJ_List &list, const ListModel &model)
{
    // Comparing the counts first keeps the loops below within the model's vectors.
    QJ_FUZZ_CHECK(list.itemCount == model.Count());
    if (model.isString) {
        // Exactly one of the two arrays exists, and it does so even while the list is empty.
        QJ_FUZZ_CHECK(list.stringItems != nullptr && list.intItems == nullptr);
        for (int i = 0; i < list.itemCount; ++i) {
            QJ_FUZZ_CHECK(list.stringItems[i] != nullptr && model.texts[i] == list.stringItems[i]);
        }
    } else {
        QJ_FUZZ_CHECK(list.intItems != nullptr && list.stringItems == nullptr);
        for (int i = 0; i < list.itemCount; ++i) {
            QJ_FUZZ_CHECK(list.intItems[i] == model.ints[i]);
        }
    }
}

// Two lists that must not share any storage.
void CheckIndependent(const QJ_List &a, const QJ_List &b)
{
    // The null tests are needed because two lists of the same kind both have a null pointer for
    // the array they don't use, and that is no sharing.
    if (a.intItems != nullptr) {
        QJ_FUZZ_CHECK(a.intItems != b.intItems);
    }
    if (a.stringItems != nullptr) {
        QJ_FUZZ_CHECK(a.stringItems != b.stringItems);
        if (b.stringItems != nullptr) {
            for (int i = 0; i < a.itemCount && i < b.itemCount; ++i) {
                // Separate arrays are not enough: each text needs its own storage too, or freeing
                // one list would break the other.
                QJ_FUZZ_CHECK(a.stringItems[i] != b.stringItems[i]);
            }
        }
    }
}

// A new list made by the seven-argument constructor, with initial elements read from the input.
void Construct(QJ_FuzzInput &input, Slot &slot)
{
    static constexpr std::array<QJ_LIST_TYPE, 4> types = {LIST_TYPE_INT, LIST_TYPE_STRING, QJ_LIST_TYPE(0),
                                                          QJ_LIST_TYPE(2)};
    const QJ_LIST_TYPE type = types[input.Byte() % types.size()];
    const int initialCount = input.IntIn(-3, 24);
    const bool giveArray = input.Byte() % 4 != 0;
    // The model takes no account of the growth step, so zero, negative and extreme steps must give
    // the same contents as an ordinary one.
    const int growBy = input.Bool() ? input.IntIn(-2, 300) : input.AnyInt();
    const std::size_t arraySize = initialCount > 0 ? static_cast<std::size_t>(initialCount) : 0;
    std::vector<int> ints(arraySize);
    std::vector<std::string> texts(arraySize);
    std::vector<char *> textPointers(arraySize);
    std::vector<double> doubles(arraySize);
    for (std::size_t i = 0; i < arraySize; ++i) {
        ints[i] = input.AnyInt();
        texts[i] = input.Text(12);
        // These pointers stay valid through the constructor call because texts isn't resized after
        // this point. About one in eight is null.
        textPointers[i] = input.Byte() % 8 == 0 ? nullptr : texts[i].data();
    }
    // Every type other than LIST_TYPE_STRING is expected to behave as an int list, the cast values
    // included.
    const bool isString = type == LIST_TYPE_STRING;
    // All three arrays are passed whatever the type, so the list has to choose the one that fits.
    // The assignment also destroys the slot's former list.
    slot.list = std::make_unique<QJ_List>(type, LIST_STYLE_PLAIN, initialCount, giveArray ? ints.data() : nullptr,
                                          giveArray ? doubles.data() : nullptr,
                                          giveArray ? textPointers.data() : nullptr, growBy);
    slot.model = ListModel{isString, {}, {}};
    // A count without an array adds nothing: 10 initial elements with null pointers must give an
    // empty list, as a negative count does.
    if (giveArray && initialCount > 0) {
        if (isString) {
            for (std::size_t i = 0; i < arraySize; ++i) {
                // A null pointer among the initial texts is expected to be stored as an empty
                // text.
                slot.model.texts.push_back(textPointers[i] == nullptr ? std::string() : texts[i]);
            }
        } else {
            slot.model.ints = ints;
        }
    }
    // The list holds copies: the caller's texts may go away at once.
    texts.clear();
}

// Add returns the index of the new element, so a list of three ints answers 3. The check therefore
// comes before the model grows. A string list answers -1 and stays as it was.
void AddInt(QJ_FuzzInput &input, Slot &slot)
{
    const int value = input.AnyInt();
    const int position = slot.list->Add(value);
    if (slot.model.isString) {
        QJ_FUZZ_CHECK(position == -1);
        return;
    }
    QJ_FUZZ_CHECK(position == slot.model.Count());
    slot.model.ints.push_back(value);
}

void AddText(QJ_FuzzInput &input, Slot &slot)
{
    const bool nullText = input.Byte() % 8 == 0;
    const std::string text = nullText ? std::string() : input.Text(40);
    // A heap copy released right after the call: a list that kept the caller's pointer would
    // read freed memory later.
    auto buffer = std::make_unique<char[]>(text.size() + 1);
    // Copies the terminating zero as well. Text() stops at a zero byte, so the list sees the same
    // length as the model.
    std::memcpy(buffer.get(), text.c_str(), text.size() + 1);
    const int position = slot.list->Add(nullText ? static_cast<const char *>(nullptr) : buffer.get());
    buffer.reset();
    if (!slot.model.isString) {
        QJ_FUZZ_CHECK(position == -1);
        return;
    }
    QJ_FUZZ_CHECK(position == slot.model.Count());
    // For a null text this adds an empty string, which is what a string list should now hold.
    slot.model.texts.push_back(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QJ_FuzzInput input(data, size);
    std::array<Slot, 3> slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The slots start as int, string and int, so assignment soon meets lists of different
        // kinds.
        const bool isString = i % 2 == 1;
        slots[i].list = std::make_unique<QJ_List>(isString ? LIST_TYPE_STRING : LIST_TYPE_INT, LIST_STYLE_PLAIN, 0,
                                                  nullptr, nullptr, nullptr, 100);
        slots[i].model.isString = isString;
    }
    while (!input.Empty()) {
        const std::uint8_t operation = input.Byte();
        Slot &target = slots[input.Byte() % slots.size()];
        // Chosen independently of the target, so both can be the same slot; that is how
        // self-assignment comes about.
        Slot &source = slots[input.Byte() % slots.size()];
        switch (operation % 10) {
            case 0:
            case 1:
            case 2:
                AddInt(input, target);
                break;
            case 3:
            case 4:
                AddText(input, target);
                break;
            case 5:
                // Cleaning keeps the kind of the list, so the model's isString is left alone.
                target.list->CleanList();
                target.model.ints.clear();
                target.model.texts.clear();
                break;
            case 6: {
                const QJ_List copy(*source.list);
                CheckAgainstModel(copy, source.model);
                CheckIndependent(copy, *source.list);
                break;
            }
            case 7: {
                *target.list = *source.list;
                // Assignment takes over the source's kind along with its elements.
                target.model = source.model;
                // After a self-assignment both names mean one list, which naturally shares its
                // storage with itself.
                if (&target != &source) {
                    CheckIndependent(*target.list, *source.list);
                }
                break;
            }
            case 8:
                Construct(input, target);
                break;
            default: {
                // A copy that outlives a change of its source keeps what it copied.
                auto copy = std::make_unique<QJ_List>(*source.list);
                const ListModel copied = source.model;
                source.list->CleanList();
                source.model.ints.clear();
                source.model.texts.clear();
                // Both calls are made on either kind, but only the matching one may add: an int
                // list ends up with 7, a string list with "seven".
                source.list->Add(7);
                source.list->Add("seven");
                if (source.model.isString) {
                    source.model.texts.push_back("seven");
                } else {
                    source.model.ints.push_back(7);
                }
                CheckAgainstModel(*copy, copied);
                // Destroys the original and leaves the copy in its slot, so later operations would
                // run into any storage the two had shared.
                source.list = std::move(copy);
                source.model = copied;
                break;
            }
        }
        // Checks all the slots and not only the target, so a change that leaks into another list
        // shows up at the operation that caused it.
        for (const Slot &slot : slots) {
            CheckAgainstModel(*slot.list, slot.model);
        }
    }
    return 0;
}
