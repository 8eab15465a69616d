// Names of parametrised test cases from the name field of their table rows, so one row of a table
// runs on its own: --gtest_filter='*/square_of_size_41'.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace qj_test {

// text with every character that may not stand in a test name replaced by '_'.
inline std::string TestNameOf(const std::string &text)
{
    std::string name = text;
    for (char &c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            c = '_';
        }
    }
    return name.empty() ? std::string("unnamed") : name;
}

// The test name of a row with a name field, for INSTANTIATE_TEST_SUITE_P.
struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row> &info) const
    {
        return TestNameOf(info.param.name);
    }
};

}  // namespace qj_test
