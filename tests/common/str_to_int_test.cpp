/*
 * Runs TryStrToInt over a table of texts, where nullopt stands for a refusal, and checks the
 * exception StrToInt throws instead.
 */
#include "common/str_to_int.h"

#include <gtest/gtest.h>

#include "common/errors.h"

namespace {

struct Case {
  const char* text;
  std::optional<std::int32_t> value;
};

// The quotes make leading and trailing spaces visible in a failure report.
void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class StrToIntTest : public ::testing::TestWithParam<Case> {};

TEST_P(StrToIntTest, ConvertsOrRefuses) {
  const Case& c = GetParam();
  EXPECT_EQ(TryStrToInt(c.text), c.value) << '"' << c.text << '"';
}

// Spaces may lead but not trail, and a tab is refused. The sign comes before the prefix: -$10 is
// -16, while 0x-1 is refused. The range is checked with the sign: $80000000 is 2147483648, one
// past the largest value, while -$80000000 is exactly the smallest.
INSTANTIATE_TEST_SUITE_P(
    Forms, StrToIntTest,
    ::testing::Values(Case{"7", 7}, Case{"   4", 4}, Case{"+12", 12}, Case{"-3", -3},
                      Case{"007", 7}, Case{"$1F", 31}, Case{"x10", 16}, Case{"X10", 16},
                      Case{"0x1f", 31}, Case{"0XfF", 255}, Case{"-$10", -16}, Case{"  -0x10", -16},
                      Case{"2147483647", 2147483647}, Case{"-2147483648", INT32_MIN},
                      Case{"$7FFFFFFF", 2147483647}, Case{"-$80000000", INT32_MIN},
                      // refused
                      Case{"", std::nullopt}, Case{" ", std::nullopt}, Case{"+", std::nullopt},
                      Case{"-", std::nullopt}, Case{"$", std::nullopt}, Case{"0x", std::nullopt},
                      Case{"4 ", std::nullopt}, Case{"4,7", std::nullopt},
                      Case{"\t4", std::nullopt}, Case{"1e3", std::nullopt},
                      Case{"12a", std::nullopt}, Case{"- 3", std::nullopt},
                      Case{"2147483648", std::nullopt}, Case{"-2147483649", std::nullopt},
                      Case{"$80000000", std::nullopt}, Case{"99999999999999999999", std::nullopt},
                      Case{"0x-1", std::nullopt}, Case{"$$1", std::nullopt}));

TEST(StrToInt, FailureNamesTheTextInTheStandardReport) {
  try {
    StrToInt("4 ");
    FAIL() << "no exception";
  } catch (const ConversionError& e) {
    // The trailing space that caused the refusal is kept in Text() and in the report.
    EXPECT_EQ(e.Text(), "4 ");
    EXPECT_STREQ(e.what(), "'4 ' is not a valid integer value.");
  }
}

}  // namespace
