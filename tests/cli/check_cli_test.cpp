// graceful check: the verdict on standard output with the differences that
// repeat and that are missing; input the finder's reader or the workbench's
// check of numbers rejects, with their messages, on standard error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_graceful.h"

namespace {

TEST(CheckCommandLine, VerdictsAndRejections) {
  struct Case {
    std::string input;
    bool slovak;
    int status;
    std::string out;
    std::string err;
  };
  const std::vector<Case> cases = {
      {"1 2\n2 3\n\n2 1 3\n", false, 0, "The labeling is graceful.\n", ""},
      {"1 2\n2 3\n\n2 1 3\n", true, 0, "Ohodnotenie je graciózne.\n", ""},
      {"1 2\n2 3\n\n1 2 3\n", false, 1,
       "The labeling is not graceful.\nRepeated differences: 1.\nMissing differences: 2.\n", ""},
      {"1 2\n2 3\n\n1 2 3\n", true, 1,
       "Ohodnotenie nie je graciózne.\nOpakujúce sa rozdiely: 1.\nChýbajúce rozdiely: 2.\n", ""},
      // The star of 5 labelled from its centre 3: differences 2, 1, 1, 2.
      {"1 2\n1 3\n1 4\n1 5\n\n3 1 2 4 5\n", false, 1,
       "The labeling is not graceful.\nRepeated differences: 1, 2.\nMissing differences: 3, 4.\n",
       ""},
      // A 0 is an unlabelled vertex, as an empty box of the workbench.
      {"1 2\n2 3\n\n0 1 3\n", false, 1, "The labeling is not graceful.\nMissing differences: 1.\n",
       ""},
      // Blanks and tabs between the labels; empty lines before them.
      {"1 2\n2 3\n\n\n 3\t1  2 \n", false, 0, "The labeling is graceful.\n", ""},
      {"1 2\n2 3\n\n1 2\n", false, 2, "", "Number of labels: 2 (must be 3).\n"},
      {"1 2\n2 3\n", true, 2, "", "Počet čísel: 0 (má byť 3).\n"},
      {"1 2\n2 3\n\n3 1 3\n", false, 2, "", "Error: vertices 1 and 3 have the same number: 3.\n"},
      {"1 2\n2 3\n\n4 1 2\n", true, 2, "", "Chyba v 1. vrchole (nepovolené číslo: 4).\n"},
      {"1 2\n2 3\n\n-3 1 2\n", false, 2, "", "Error in vertex 1 (wrong number: 253).\n"},
      {"1 2\n2 3\n\n1 x 2\n", false, 2, "", "'x' is not a valid integer value.\n"},
      {"1 2\n2 2\n\n1 2 3\n", false, 2, "", "Error in line 2 (incorrectly defined edge).\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const GracefulRun run = RunGraceful({"check", "--edition", c.slovak ? "sk" : "en"}, c.input);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
