#include "toolkit/memo_lines.h"

#include <gtest/gtest.h>

#include "tests/support/qt_application.h"

#include <QPlainTextEdit>

namespace {

struct Case {
  const char* typed;  // UTF-8
  std::vector<std::string> lines;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.typed; }

class MemoLinesTest : public ::testing::TestWithParam<Case> {};

// The reader splits only at a real blank, so every other character, a
// no-break space among them, must reach it unchanged.
TEST_P(MemoLinesTest, GivesTheTypedLinesUnchanged) {
  EnsureApplication();
  QPlainTextEdit memo;
  memo.setPlainText(QString::fromUtf8(GetParam().typed));
  EXPECT_EQ(MemoLines(memo), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Texts, MemoLinesTest,
                         ::testing::Values(Case{"", {""}}, Case{"1 2\n2 3", {"1 2", "2 3"}},
                                           Case{"1 2\n\n3 4\n", {"1 2", "", "3 4", ""}},
                                           Case{"1\u00A02", {"1\u00A02"}}, Case{"1\t2 ", {"1\t2 "}},
                                           Case{"1 2\u20282 3", {"1 2", "2 3"}}));

}  // namespace
