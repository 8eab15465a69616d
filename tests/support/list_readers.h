// Reading the elements of lists into vectors, for comparisons in tests.
#pragma once

#include <string>
#include <vector>

#include "qj_divo/companion/qj_list.h"

namespace qj_test {

// The ints of an int list, in order.
std::vector<int> IntsOf(const QJ_List &list);
// The texts of a string list, in order.
std::vector<std::string> TextsOf(const QJ_List &list);
// The same through a pointer; a null list fails the test and reads as empty.
std::vector<int> IntsOf(const QJ_List *list);
std::vector<std::string> TextsOf(const QJ_List *list);

}  // namespace qj_test
