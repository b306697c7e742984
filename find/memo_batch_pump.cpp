/*
 * Connects a search to the memo that lists its labelings. The memo is given a line source wrapped
 * around a FoundLabelings; the pump adds to that same object through a reference, and the view
 * learns of new lines at the next flush.
 */
#include "find/memo_batch_pump.h"

#include <memory>

#include "toolkit/line_source.h"
#include "toolkit/line_view.h"

namespace {
// Memo2's lines: those of the labelings found, made when they are shown.
class FoundLabelingLines final : public LineSource {
 public:
  explicit FoundLabelingLines(int n) : found_(n) {}
  FoundLabelings& Found() { return found_; }
  std::size_t Count() const override { return found_.Count(); }
  std::string Line(std::size_t i) const override { return found_.Line(i); }

 private:
  FoundLabelings found_;
};

// The reference is taken before the move. Moving a unique_ptr leaves the object where it is, so
// `found` stays valid as long as the view keeps these lines.
FoundLabelings& ShowFoundLabelings(LineView& memo, int n) {
  auto lines = std::make_unique<FoundLabelingLines>(n);
  FoundLabelings& found = lines->Found();
  memo.ShowLines(std::move(lines));
  return found;
}
}  // namespace

MemoBatchPump::MemoBatchPump(LineView& memo, int n)
    : memo_(memo), found_(ShowFoundLabelings(memo, n)) {}

void MemoBatchPump::FlushLines() { memo_.ShowNewLines(); }

void MemoBatchPump::ProcessEvents() {
  // Flushed first, so the window's handlers already meet the new lines.
  FlushLines();
  MessagePump::ProcessEvents();
}
