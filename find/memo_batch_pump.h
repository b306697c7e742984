// The finder's message pump: the lines a search adds to Memo2 are stored at
// once but shown (the scroll bar updated, the view following the last line)
// only just before the window handles its events, so a search that finds
// hundreds of thousands of labelings does no window work per line.
#pragma once

#include <string_view>

#include "toolkit/message_pump.h"

class LineView;

class MemoBatchPump : public MessagePump {
 public:
  explicit MemoBatchPump(LineView& memo);

  void AddLine(std::string_view utf8);
  // Shows the lines added since the last time now.
  void FlushLines();

 protected:
  void ProcessEvents() override;

 private:
  LineView& memo_;
};
