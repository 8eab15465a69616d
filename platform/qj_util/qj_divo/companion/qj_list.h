// The list of the utility library: a growing array of ints or of owned texts.
#pragma once

enum QJ_LIST_TYPE {
    LIST_TYPE_INT = 1,
    LIST_TYPE_STRING = 3,
};

enum QJ_LIST_STYLE {
    LIST_STYLE_PLAIN = 0,
};

// A list holds either ints or texts, fixed by its type at construction. Its storage grows
// geometrically, so appending n elements costs O(n) in total. Elements are read directly through
// the public members; only Add and CleanList change them.
class QJ_List {
public:
    // Number of elements.
    int itemCount;
    // The elements of an int list, contiguous; element i at position i. Never null for an int
    // list (an empty list still has storage); null for a string list.
    int *intItems;
    // The elements of a string list, contiguous; each text is owned by the list and never null.
    // Never null for a string list; null for an int list.
    char **stringItems;

    // type: LIST_TYPE_STRING makes a string list; any other value makes an int list.
    // style: every style is the plain list.
    // initialCount, initialInts, initialStrings: the list starts with the first initialCount
    // elements of the array of its own type (a null text in initialStrings becomes ""); with a
    // count of 0 or less, or a null array, the list starts empty. initialDoubles is not read.
    // growBy: the smallest number of places added when the storage grows (and the storage reserved
    // at construction); 0 or less means a default of 8, and a step above 1024 counts as 1024.
    // Storage grows by at least its current size.
    QJ_List(QJ_LIST_TYPE type, QJ_LIST_STYLE style, int initialCount, int *initialInts, double *initialDoubles,
            char **initialStrings, int growBy);
    // Copies hold their own elements (texts included); the source is unchanged.
    QJ_List(const QJ_List &other);
    // Replaces the elements by copies of the other list's, type included; assigning a list to
    // itself changes nothing.
    QJ_List &operator=(const QJ_List &other);
    virtual ~QJ_List();

    // Appends a value; returns the new element's position. Returns -1 and changes nothing on a
    // string list, or when the list already holds the largest int count of elements.
    int Add(int value);
    // Appends a copy of text (a null text appends ""); returns the new element's position.
    // Returns -1 and changes nothing on an int list, or when the list is full as above.
    int Add(const char *text);
    // Removes every element; the storage is kept for reuse.
    void CleanList();

private:
    QJ_LIST_TYPE listType;
    // Places allocated in the element array.
    int capacity;
    int growStep;

    // Makes room for one more element; false when the count would pass the int range.
    bool ReserveOneMore();
    // Releases every text of a string list and both arrays.
    void Release();
};
