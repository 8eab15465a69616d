// The sanitizers' options reach every test that ctest runs: the leak suppressions and UBSan's
// stack traces both, not only the first of the two.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(TestEnvironment, CtestGivesBothSanitizerOptions)
{
    const char *leakOptions = std::getenv("LSAN_OPTIONS");
    if (leakOptions == nullptr) {
        GTEST_SKIP() << "not run by ctest: LSAN_OPTIONS is not set";
    }
    EXPECT_NE(std::string(leakOptions).find("suppressions="), std::string::npos);
    const char *undefinedOptions = std::getenv("UBSAN_OPTIONS");
    ASSERT_NE(undefinedOptions, nullptr);
    EXPECT_NE(std::string(undefinedOptions).find("print_stacktrace=1"), std::string::npos);
}

}  // namespace
