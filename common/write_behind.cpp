/*
 * Passes filled buffers from the caller to one writing thread through a single slot, pending_,
 * with handedOver_ telling whether it is occupied. The caller sets the flag, the thread clears it
 * after the sink returns or throws, and changed_ wakes either side. A sink failure travels back
 * through error_ and failed_. One caller is assumed: used_, cut_ and the buffer being filled are
 * touched without the lock.
 */
#include "common/write_behind.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {
// How long the caller waits for the writer between two calls of `waiting`.
constexpr std::chrono::milliseconds kWaitSlice{5};
}  // namespace

// The first cut makes up for the offset: with offset 10 and bufferSize 8 it is 8 - 2 = 6, so the
// first write ends at file position 16. Offset 0 gives a full buffer.
WriteBehind::WriteBehind(Sink sink, std::size_t offset, std::size_t bufferSize)
    : sink_(std::move(sink)),
      bufferSize_(bufferSize),
      // Not zeroed: a page is touched only when bytes are written into it.
      buffer_(std::make_unique_for_overwrite<char[]>(bufferSize)),
      cut_(bufferSize - offset % bufferSize) {}

WriteBehind::~WriteBehind() {
  try {
    Finish();
  } catch (...) {
    // The failure reached the caller before, or goes with the file.
  }
  // Needed even after Finish threw early: destroying a joinable std::thread would terminate the
  // program.
  StopWriter();
}

void WriteBehind::Append(std::string_view bytes) {
  if (failed_.load(std::memory_order_acquire)) Rethrow();
  while (!bytes.empty()) {
    // A full buffer is handed over only when more bytes come, so a report that exactly fills the
    // first one still starts no thread.
    if (used_ == cut_) HandOver();
    const std::size_t size = std::min(bytes.size(), cut_ - used_);
    std::memcpy(buffer_.get() + used_, bytes.data(), size);
    used_ += size;
    bytes.remove_prefix(size);
  }
}

char* WriteBehind::Aside(std::size_t size) {
  if (asideRoom_.size() < size) asideRoom_.resize(size);
  aside_ = true;
  return asideRoom_.data();
}

void WriteBehind::AddAside(std::size_t size) {
  aside_ = false;
  Append(std::string_view(asideRoom_.data(), size));
}

void WriteBehind::HandOver() {
  if (used_ > 0) {
    if (!writer_.joinable()) writer_ = std::thread([this] { WriteAll(); });
    WaitForWriter({});  // until the spare buffer is written
    if (failed_.load(std::memory_order_acquire)) Rethrow();
    {
      const std::lock_guard lock(mutex_);
      pending_ = std::string_view(buffer_.get(), used_);
      handedOver_ = true;
    }
    changed_.notify_all();
    // pending_ points at the heap block, which the swap does not move, so the thread may already
    // be reading it. spare_ is null the first time, hence the allocation below.
    std::swap(buffer_, spare_);
    if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(bufferSize_);
    used_ = 0;
  }
  cut_ = bufferSize_;
}

void WriteBehind::Finish(const std::function<void()>& waiting) {
  if (failed_.load(std::memory_order_acquire)) Rethrow();
  if (!writer_.joinable()) {
    // Everything fits in one buffer: no thread for a small report.
    const std::string_view rest(buffer_.get(), used_);
    used_ = 0;
    if (!rest.empty()) sink_(rest);
    return;
  }
  // Waiting here first lets `waiting` run; the wait inside HandOver has no callback and then
  // returns at once.
  WaitForWriter(waiting);
  HandOver();
  WaitForWriter(waiting);
  StopWriter();
  if (failed_.load(std::memory_order_acquire)) Rethrow();
}

void WriteBehind::WaitForWriter(const std::function<void()>& waiting) {
  std::unique_lock lock(mutex_);
  while (!changed_.wait_for(lock, kWaitSlice, [this] { return !handedOver_; })) {
    if (!waiting) continue;
    // `waiting` runs without the lock, so the thread can report its buffer written meanwhile.
    lock.unlock();
    waiting();
    lock.lock();
  }
}

void WriteBehind::StopWriter() {
  if (!writer_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  writer_.join();
  // Reset so that a later HandOver can start a fresh thread.
  stopping_ = false;
}

void WriteBehind::WriteAll() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return handedOver_ || stopping_; });
    // A buffer handed over takes precedence over stopping, so none is dropped on exit.
    if (!handedOver_) return;
    const std::string_view bytes = pending_;
    lock.unlock();
    // After a failure the buffer is skipped but still marked as done below, or the caller would
    // wait forever.
    if (!failed_.load(std::memory_order_relaxed)) {
      try {
        sink_(bytes);
      } catch (...) {
        error_ = std::current_exception();
        failed_.store(true, std::memory_order_release);
      }
    }
    lock.lock();
    handedOver_ = false;
    changed_.notify_all();
  }
}
