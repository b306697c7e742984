/*
 * Declares the four subcommands and their options with CLI11, runs the chosen one and turns each
 * outcome into an exit status. The options write straight into one Choices object while app.parse
 * runs; RunChosen then converts the strings in it to the types the commands take and calls a
 * single command. Usage faults are reported with a pointer to --help, while exceptions from a
 * command end in the handlers at the bottom, which decide between kBadInput and kFailed.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "cli/check_command.h"
#include "cli/count_command.h"
#include "cli/draw_command.h"
#include "cli/edition.h"
#include "cli/find_command.h"
#include "cli/input.h"
#include "cli/options.h"
#include "common/errors.h"
#include "common/str_to_int.h"
#include "count/tree_enumeration.h"

namespace {

constexpr const char* kProgram = "graceful";

// CLI11 keeps references to these fields and fills them during the parse, so the object must stay
// in place until app.parse has returned. The initial values are the defaults for options that are
// not given. Subcommands can share edition and format because a run accepts only one subcommand.
struct Choices {
  std::string edition{kEnglishEdition};
  std::string format = "tables";
  std::string count;  // N as typed; converted as the counter window converts it
  FindOptions find;
  CountOptions countOptions;
  CheckOptions check;
  std::string picture = "svg";
  DrawOptions draw;
};

void AddEdition(CLI::App& command, Choices& choices) {
  command
      .add_option("--edition", choices.edition, "texts and file encoding: en or sk (default en)")
      ->check(CLI::IsMember({std::string(kEnglishEdition), std::string(kSlovakEdition)}));
}

// output and quiet come in by reference because find and count each keep their own in their
// options, while the format goes to the shared string. draw does not use this helper, since its
// --format takes other values.
void AddOutput(CLI::App& command, Choices& choices, std::string& output, bool& quiet) {
  command
      .add_option("--format", choices.format,
                  "tables (the window's file, default) or json (JSON Lines)")
      ->check(CLI::IsMember({"tables", "json"}));
  command
      .add_option("-o,--output", output,
                  "write to FILE (created or replaced), not to standard output")
      ->type_name("FILE");
  command.add_flag("-q,--quiet", quiet, "no progress line on standard error");
}

void UsageError(const std::string& what) {
  std::fprintf(stderr, "%s: %s (see '%s --help')\n", kProgram, what.c_str(), kProgram);
}

void Report(const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); }

// N converted and checked as the counter window does, with its messages.
bool CountFromText(Choices& choices, const Edition& edition) {
  const CountTexts& texts = edition.texts.count;
  const std::optional<std::int32_t> typed = TryStrToInt(choices.count);
  if (!typed) {
    // The exception is built only for its text and is not thrown, so the fault is reported as a
    // usage error with the hint about --help.
    UsageError(ConversionError(choices.count).what());
    return false;
  }
  const int n = *typed;
  if (n < 2) {
    UsageError(std::string(texts.tooFewVertices));
    return false;
  }
  if (n > kMaxVertices) {
    UsageError(texts.tooManyVertices.With(n));
    return false;
  }
  // Set only after both bounds have passed: typing 1 ends at the check for too few vertices and
  // leaves countOptions.n untouched.
  choices.countOptions.n = n;
  return true;
}

// Any other name gives Svg; the validator on draw's --format admits only svg, png and tikz, so
// here that means svg.
PictureFormat PictureFormatNamed(const std::string& name) {
  if (name == "png") return PictureFormat::Png;
  if (name == "tikz") return PictureFormat::Tikz;
  return PictureFormat::Svg;
}

int RunChosen(const CLI::App& app, Choices& choices) {
  const Edition edition = EditionNamed(choices.edition);
  const Format format = choices.format == "json" ? Format::Json : Format::Tables;
  if (app.got_subcommand("find")) {
    choices.find.format = format;
    return RunFind(choices.find, edition);
  }
  if (app.got_subcommand("count")) {
    if (!CountFromText(choices, edition)) return kBadInput;
    choices.countOptions.format = format;
    return RunCount(choices.countOptions, edition);
  }
  if (app.got_subcommand("draw")) {
    choices.draw.format = PictureFormatNamed(choices.picture);
    // The validators look at one option at a time, so this pair can be refused only after the
    // parse, before any input is read.
    if (choices.draw.board && choices.draw.format == PictureFormat::Tikz) {
      UsageError("--format tikz draws the tree only, not --board");
      return kBadInput;
    }
    return RunDraw(choices.draw, edition);
  }
  // With find, count and draw ruled out, check is the one left, because the parse requires exactly
  // one subcommand. A fifth subcommand needs its own branch above, or it would run as check.
  return RunCheck(choices.check, edition);
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
  CLI::App app{
      "Graceful labelings of trees: the finder and the counter of the windows, with "
      "the same reports, for scripts and pipelines.",
      kProgram};
  app.set_version_flag("--version", std::string(kProgram) + " " + GRACEFUL_VERSION);
  // Exactly one subcommand must be given; RunChosen relies on this for its last, untested case.
  app.require_subcommand(1);
  Choices choices;

  CLI::App* find = app.add_subcommand(
      "find", "graceful labelings of the graph typed as an edge list (or of every graph6 line)");
  find->add_flag("--one", choices.find.onlyOne, "only the first labeling");
  AddEdition(*find, choices);
  find->add_flag("--graph6", choices.find.graph6, "one graph6 graph a line, not an edge list");
  AddOutput(*find, choices, choices.find.output, choices.find.quiet);
  find->add_option("INPUT", choices.find.input, "file to read (default or -: standard input)");

  CLI::App* count =
      app.add_subcommand("count", "one tree of every isomorphism class on N vertices");
  // Bound to a string, so that a malformed number gets its message from CountFromText and not from
  // CLI11.
  count->add_option("N", choices.count, "number of vertices, 2 to 20")->required();
  AddEdition(*count, choices);
  AddOutput(*count, choices, choices.countOptions.output, choices.countOptions.quiet);

  CLI::App* check = app.add_subcommand(
      "check", "is the labeling graceful? input: edge list, empty line, labels of vertices 1..n");
  AddEdition(*check, choices);
  check->add_option("INPUT", choices.check.input, "file to read (default or -: standard input)");

  CLI::App* draw = app.add_subcommand(
      "draw", "the workbench's picture of the tree; input: edge list [, empty line, labels]");
  AddEdition(*draw, choices);
  // Goes to choices.picture, apart from the report format of find and count, as the two have
  // different defaults and values.
  draw->add_option("--format", choices.picture, "svg (default), png or tikz (a LaTeX document)")
      ->check(CLI::IsMember({"svg", "png", "tikz"}));
  draw->add_flag("--board", choices.draw.board, "the chessboard of the labeling, not the tree");
  draw->add_option("-o,--output", choices.draw.output,
                   "write to FILE (created or replaced), not to standard output")
      ->type_name("FILE");
  draw->add_option("INPUT", choices.draw.input, "file to read (default or -: standard input)");

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return app.exit(e);  // --help, --version
  } catch (const CLI::ParseError& e) {
    UsageError(e.what());
    return kBadInput;
  }

  try {
    return RunChosen(app, choices);
  } catch (const FileError& e) {
    Report(e.what());
    return kFailed;
  } catch (const InputError& e) {
    Report(e.what());
    return kBadInput;
  } catch (const ConversionError& e) {
    Report(e.what());
    return kBadInput;
  } catch (const std::exception& e) {
    Report(std::string(kProgram) + ": " + e.what());
    return kFailed;
  }
}
