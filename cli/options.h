// What the command line asked for, once parsed.
#pragma once

#include <string>

enum class Format { Tables, Json };

struct FindOptions {
  bool onlyOne = false;
  bool graph6 = false;
  Format format = Format::Tables;
  std::string output;  // empty: standard output
  bool quiet = false;
  std::string input;  // empty or "-": standard input
};

struct CountOptions {
  int n = 0;
  Format format = Format::Tables;
  std::string output;
  bool quiet = false;
};

struct CheckOptions {
  std::string input;
};

enum class PictureFormat { Svg, Png, Tikz };

struct DrawOptions {
  PictureFormat format = PictureFormat::Svg;
  bool board = false;  // the chessboard, not the tree
  std::string output;
  std::string input;
};

// The exit statuses besides 0 and the interrupted 128 + signal.
inline constexpr int kFailed = 1;    // a file fault; check: not graceful
inline constexpr int kBadInput = 2;  // bad input or usage
