// The one-line progress display on standard error: drawn only on a
// terminal, only once the work has run for half a second, and redrawn a few
// times a second; cleared when the work ends. Never on standard output.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

class ProgressLine {
 public:
  using Clock = std::chrono::steady_clock;

  // Draws nothing when `enabled` is false (-q, or standard error is no terminal).
  explicit ProgressLine(bool enabled);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Whether a redraw is due now; the caller then builds the text and Draws it.
  bool Due();
  void Draw(const std::string& text);
  // Removes the line, before any other output to the terminal.
  void Clear();

  double Seconds() const;

 private:
  bool enabled_;
  Clock::time_point start_;
  Clock::time_point lastDraw_;
  bool shown_ = false;
};

// Standard error is a terminal.
bool StandardErrorIsTerminal();

// "7/s", "1234/s"
std::string Rate(double perSecond);
// "0:07", "1:40", "1:02:03"
std::string Duration(double seconds);
// The time left when `done` of `total` took `seconds`; nothing before the first.
std::optional<std::string> TimeLeft(double seconds, std::int64_t done, std::int64_t total);
