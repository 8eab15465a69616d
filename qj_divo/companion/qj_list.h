// The list of the utility library: a growing array of ints or of owned texts.
#pragma once

enum QJ_LIST_TYPE {
    LIST_TYPE_INT = 1,
    LIST_TYPE_STRING = 3,
};

enum QJ_LIST_STYLE {
    LIST_STYLE_PLAIN = 0,
};

class QJ_List {
public:
    // Number of elements.
    int itemCount;
    // The elements of an int list, contiguous; element i at position i.
    int *intItems;
    // The elements of a string list, contiguous; each text is owned by the list.
    char **stringItems;

    QJ_List(QJ_LIST_TYPE type, QJ_LIST_STYLE style, int initialCount, int *initialInts, double *initialDoubles,
            char **initialStrings, int growBy);
    // Copies hold their own elements.
    QJ_List(const QJ_List &other);
    QJ_List &operator=(const QJ_List &other);
    virtual ~QJ_List();

    // Appends a value; returns the new element's position.
    int Add(int value);
    // Appends a copy of text; returns the new element's position.
    int Add(const char *text);
    // Removes every element.
    void CleanList();
};
