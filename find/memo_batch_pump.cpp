#include "find/memo_batch_pump.h"

#include "toolkit/line_view.h"

MemoBatchPump::MemoBatchPump(LineView& memo) : memo_(memo) {}

void MemoBatchPump::AddLine(std::string_view utf8) { memo_.AddLine(utf8); }

void MemoBatchPump::FlushLines() { memo_.ShowNewLines(); }

void MemoBatchPump::ProcessEvents() {
  FlushLines();
  MessagePump::ProcessEvents();
}
