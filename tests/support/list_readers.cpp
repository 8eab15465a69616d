// Reading the elements of lists into vectors.
#include "support/list_readers.h"

#include <gtest/gtest.h>

namespace qj_test {

// The vector owns copies of the ints, so it stays valid after the list is gone. intItems must hold
// itemCount elements; a count of 0 gives an empty vector.
std::vector<int> IntsOf(const QJ_List &list)
{
    return {list.intItems, list.intItems + list.itemCount};
}

std::vector<std::string> TextsOf(const QJ_List &list)
{
    return {list.stringItems, list.stringItems + list.itemCount};
}

std::vector<int> IntsOf(const QJ_List *list)
{
    if (list == nullptr) {
        // ADD_FAILURE doesn't stop the test, so the empty vector keeps the caller running.
        ADD_FAILURE() << "the int list is missing";
        return {};
    }
    return IntsOf(*list);
}

std::vector<std::string> TextsOf(const QJ_List *list)
{
    if (list == nullptr) {
        ADD_FAILURE() << "the string list is missing";
        return {};
    }
    return TextsOf(*list);
}

}  // namespace qj_test
