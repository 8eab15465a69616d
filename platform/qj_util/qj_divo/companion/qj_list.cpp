// The list of the utility library: ints or owned texts in a geometrically growing array.
#include "qj_divo/companion/qj_list.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <utility>

namespace {

constexpr int kDefaultGrowStep = 8;
// The largest growth step: a larger growBy would reserve storage for billions of elements.
constexpr int kMaxGrowStep = 1024;

// A copy of text that the list owns; a null text gives "".
std::unique_ptr<char[]> DuplicateText(const char *text)
{
    // The size excludes the terminator, so a null text and "" both end up as a one-byte copy
    // holding just the zero.
    const std::size_t size = text == nullptr ? 0 : std::strlen(text);
    // Every byte is written below, so the storage is not cleared first.
    auto copy = std::make_unique_for_overwrite<char[]>(size + 1);
    if (size > 0) std::memcpy(copy.get(), text, size);
    copy[size] = '\0';
    return copy;
}

}  // namespace

QJ_List::QJ_List(QJ_LIST_TYPE type, QJ_LIST_STYLE, int initialCount, int *initialInts, double *, char **initialStrings,
                 int growBy)
    : itemCount(0),
      intItems(nullptr),
      stringItems(nullptr),
      listType(type == LIST_TYPE_STRING ? LIST_TYPE_STRING : LIST_TYPE_INT),
      capacity(0),
      growStep(growBy > 0 ? std::min(growBy, kMaxGrowStep) : kDefaultGrowStep)
{
    const bool isString = listType == LIST_TYPE_STRING;
    const bool hasInitial = initialCount > 0 && (isString ? initialStrings != nullptr : initialInts != nullptr);
    const int count = hasInitial ? initialCount : 0;
    // The storage has at least growStep places, which is 1 or more, so even an empty list gets a
    // real array. With the default step of 8, 3 initial elements reserve 8 places, while 20
    // reserve exactly 20 and the next Add has to grow.
    capacity = std::max(count, growStep);
    if (!isString) {
        intItems = new int[capacity];
        if (count > 0) std::copy(initialInts, initialInts + count, intItems);
        itemCount = count;
        return;
    }
    stringItems = new char *[capacity];
    try {
        // itemCount advances only after a text is stored, so if an allocation throws, Release
        // frees exactly the texts made so far. The destructor would not run for a constructor that
        // throws.
        for (; itemCount < count; ++itemCount)
            stringItems[itemCount] = DuplicateText(initialStrings[itemCount]).release();
    } catch (...) {
        Release();
        throw;
    }
}

// The source's spare capacity is not carried over: the copy reserves the larger of its element
// count and growStep.
QJ_List::QJ_List(const QJ_List &other)
    : QJ_List(other.listType, LIST_STYLE_PLAIN, other.itemCount, other.intItems, nullptr, other.stringItems,
              other.growStep)
{
}

QJ_List &QJ_List::operator=(const QJ_List &other)
{
    if (this == &other) return *this;
    // Copying comes first, so an allocation that throws leaves this list as it was. After the
    // swaps, the local copy holds the old storage and frees it on return.
    QJ_List copy(other);
    std::swap(itemCount, copy.itemCount);
    std::swap(intItems, copy.intItems);
    std::swap(stringItems, copy.stringItems);
    std::swap(listType, copy.listType);
    std::swap(capacity, copy.capacity);
    std::swap(growStep, copy.growStep);
    return *this;
}

QJ_List::~QJ_List()
{
    Release();
}

int QJ_List::Add(int value)
{
    // Room left in the storage is the common case and needs no call.
    if (listType != LIST_TYPE_INT || (itemCount >= capacity && !ReserveOneMore())) return -1;
    intItems[itemCount] = value;
    return itemCount++;
}

int QJ_List::Add(const char *text)
{
    if (listType != LIST_TYPE_STRING) return -1;
    // Until release() the copy has an owner that frees it if growing fails or throws.
    auto copy = DuplicateText(text);
    if (itemCount >= capacity && !ReserveOneMore()) return -1;
    stringItems[itemCount] = copy.release();
    return itemCount++;
}

void QJ_List::CleanList()
{
    if (stringItems != nullptr) {
        for (int i = 0; i < itemCount; ++i) delete[] stringItems[i];
    }
    itemCount = 0;
}

bool QJ_List::ReserveOneMore()
{
    if (itemCount == INT_MAX) return false;
    if (itemCount < capacity) return true;
    // Capacity never starts below growStep, so this doubles it: 8, 16, 32. The sum is formed in 64
    // bits because doubling can pass INT_MAX, where the new capacity is capped.
    const long long grown = static_cast<long long>(capacity) + std::max(growStep, capacity);
    const int newCapacity = static_cast<int>(std::min<long long>(grown, INT_MAX));
    if (listType == LIST_TYPE_INT) {
        int *grownItems = new int[newCapacity];
        std::copy(intItems, intItems + itemCount, grownItems);
        delete[] intItems;
        intItems = grownItems;
    } else {
        char **grownItems = new char *[newCapacity];
        // Only the pointers move; the texts keep their addresses, but a saved stringItems pointer
        // becomes stale.
        std::copy(stringItems, stringItems + itemCount, grownItems);
        delete[] stringItems;
        stringItems = grownItems;
    }
    capacity = newCapacity;
    return true;
}

void QJ_List::Release()
{
    // The texts must go first, since they are reached through stringItems.
    CleanList();
    delete[] intItems;
    delete[] stringItems;
    intItems = nullptr;
    stringItems = nullptr;
    capacity = 0;
}
