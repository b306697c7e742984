#include "find/memo_batch_pump.h"

#include <QPlainTextEdit>

MemoBatchPump::MemoBatchPump(QPlainTextEdit& memo) : memo_(memo) {}

void MemoBatchPump::AddLine(std::string_view utf8) {
  if (!batch_.isEmpty()) batch_ += QLatin1Char('\n');
  batch_ += QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void MemoBatchPump::FlushLines() {
  if (batch_.isEmpty()) return;
  // One paragraph per line: appendPlainText splits the batch at its line breaks.
  memo_.appendPlainText(batch_);
  batch_.clear();
}

void MemoBatchPump::ProcessEvents() {
  FlushLines();
  MessagePump::ProcessEvents();
}
