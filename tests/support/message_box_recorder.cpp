/*
 * Collects message boxes in a list while a recorder lives, by putting its own callback into the
 * message-box seam and restoring the former one at the end.
 */
#include "tests/support/message_box_recorder.h"

void PrintTo(const Box& box, std::ostream* out) {
  *out << (box.kind == BoxKind::Error ? "error report \"" : "message \"") << box.text << '"';
}

MessageBoxRecorder::MessageBoxRecorder()
    : previous_(SetMessageBoxSeam([this](BoxKind kind, const std::string& text) {
        // The callback holds this, so the recorder must stay at its address while installed.
        boxes.push_back({kind, text});
      })) {}

MessageBoxRecorder::~MessageBoxRecorder() { SetMessageBoxSeam(previous_); }
