/*
 * Times and draws a status line that overwrites itself by carriage return and erase codes. The
 * caller asks Due, builds its text only on true, then calls Draw; shown_ records whether there is
 * something for Clear to erase. The helpers below format speed and time for that text.
 */
#include "cli/progress.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr auto kQuietStart = std::chrono::milliseconds(500);
constexpr auto kRedraw = std::chrono::milliseconds(200);

}  // namespace

ProgressLine::ProgressLine(bool enabled) : enabled_(enabled), start_(Clock::now()) {}

ProgressLine::~ProgressLine() { Clear(); }

bool ProgressLine::Due() {
  if (!enabled_) return false;
  const auto now = Clock::now();
  // Before the first draw only the 500 ms start delay counts, as lastDraw_ holds no time yet;
  // afterwards 200 ms must pass between draws.
  if (now - start_ < kQuietStart || (shown_ && now - lastDraw_ < kRedraw)) return false;
  // Due itself starts the next interval, so a true answer should be followed by Draw.
  lastDraw_ = now;
  return true;
}

void ProgressLine::Draw(const std::string& text) {
  // Back to the start of the line, the text, the rest of the line erased.
  std::fprintf(stderr, "\r%s\x1b[K", text.c_str());
  std::fflush(stderr);
  shown_ = true;
}

void ProgressLine::Clear() {
  if (!shown_) return;
  std::fputs("\r\x1b[K", stderr);
  std::fflush(stderr);
  shown_ = false;
}

double ProgressLine::Seconds() const {
  return std::chrono::duration<double>(Clock::now() - start_).count();
}

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

std::string Rate(double perSecond) { return std::to_string(std::llround(perSecond)) + "/s"; }

std::string Duration(double seconds) {
  // Rounded before splitting, so 59.6 becomes 60 and prints "1:00", never "0:60".
  const auto total = static_cast<std::int64_t>(std::llround(seconds));
  const std::int64_t h = total / 3600;
  // Minutes within the hour: 3723 s is 62 minutes, 62 % 60 = 2, giving "1:02:03".
  const std::int64_t m = total / 60 % 60;
  const std::int64_t s = total % 60;
  char text[32];
  if (h > 0) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(h),
                  static_cast<long long>(m), static_cast<long long>(s));
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(m),
                  static_cast<long long>(s));
  }
  return text;
}

std::optional<std::string> TimeLeft(double seconds, std::int64_t done, std::int64_t total) {
  // Also keeps the division below from a zero `done`; a finished or overrun total gives no
  // estimate.
  if (done <= 0 || total <= done) return std::nullopt;
  // Assumes the pace so far continues: 4 of 10 in 10 s leaves 10 * 6 / 4 = 15 s, "0:15".
  return Duration(seconds * static_cast<double>(total - done) / static_cast<double>(done));
}
