// The finder's message pump: the labelings a search finds are kept at once
// (FoundLabelings, whose lines Memo2 shows) but shown (the scroll bar
// updated, the view following the last line) only just before the window
// handles its events, so a search that finds hundreds of thousands of
// labelings does no window work per line.
#pragma once

#include "find/found_labelings.h"
#include "toolkit/message_pump.h"

class LineView;

class MemoBatchPump : public MessagePump {
 public:
  // Memo2 shows the labelings of a graph of n vertices added from now on.
  MemoBatchPump(LineView& memo, int n);

  void AddLabeling(const TLabeling& labeling) { found_.Add(labeling); }
  // Shows the lines added since the last time now.
  void FlushLines();

 protected:
  void ProcessEvents() override;

 private:
  LineView& memo_;
  FoundLabelings& found_;  // Memo2's lines, which the view owns
};
