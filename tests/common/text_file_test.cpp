/*
 * Writes files with TextFileWriter in a temporary folder and compares their raw bytes, and
 * provokes one failure at opening and one during writing, both of which must arrive as FileError.
 */
#include "common/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/encoding.h"
#include "common/errors.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
 protected:
  // Must stay before dir_, which is initialised from it.
  TempDir folder_{"text_file_test"};
  const fs::path dir_ = folder_.Folder();
};

TEST_F(TextFileTest, EveryLineEndsInCrLfAndSlovakLettersAreWindows1250) {
  const fs::path path = dir_ / "out.txt";
  {
    std::ofstream old(path);
    old << "an older, longer content that must vanish";
  }
  TextFileWriter file(path.string());
  file.WriteLine("TABUĽKY VŠETKÝCH č á ý Ý");
  file.WriteLine();
  file.WriteLine("ok");
  file.Close();
  // The literal is split after \x8A and \xDD because the E and C that follow are hexadecimal
  // digits and would be read as part of the escape.
  EXPECT_EQ(ReadBytes(path),
            "TABU\xBCKY V\x8A"
            "ETK\xDD"
            "CH \xE8 \xE1 \xFD \xDD\r\n\r\nok\r\n");
}

TEST(Encoding, AsciiPassesUnchangedAndEveryLetterOfTheSlovakTextsMaps) {
  EXPECT_EQ(ToWindows1250("plain ASCII 123|*="), "plain ASCII 123|*=");
  EXPECT_EQ(ToWindows1250("ľščťžýáíéúäôňďĺŕó"),
            "\xBE\x9A\xE8\x9D\x9E\xFD\xE1\xED\xE9\xFA\xE4\xF4\xF2\xEF\xE5\xE0\xF3");
}

TEST_F(TextFileTest, CreateFailureNamesFileAndReason) {
  const fs::path blocked = dir_ / "tables.txt";
  fs::create_directory(blocked);  // a directory where the file should be
  try {
    TextFileWriter file(blocked.string());
    FAIL() << "created";
  } catch (const FileError& e) {
    EXPECT_EQ(e.Path(), blocked.string());
    EXPECT_NE(std::string(e.what()).find(blocked.string()), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("Is a directory"), std::string::npos) << e.what();
  }
}

TEST_F(TextFileTest, WriteFailureOnFullDeviceSurfacesAndClosesTheFile) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  TextFileWriter file("/dev/full");
  // /dev/full can be opened but refuses every write. The failure may come from a WriteLine or only
  // from Close, so both are inside the check; 100000 lines of 30 bytes make about 3 MB.
  EXPECT_THROW(
      {
        for (int i = 0; i < 100000; ++i) file.WriteLine("a line that fills the buffer");
        file.Close();
      },
      FileError);
  EXPECT_FALSE(file.IsOpen());
}

}  // namespace
