// Bytes for a file gathered in large buffers, which a second thread writes in
// order while the caller fills the next one: a report of hundreds of
// megabytes is formatted and written at the same time, in few large writes.
//
// Two buffers take turns: the caller fills one while the thread writes the
// other, and a full buffer waits for the other to be written before it is
// handed over. A report that fits in one buffer starts no thread; Finish
// writes it on the caller's thread. When the sink throws (a full disk), it
// is called no more, and its exception is thrown to the caller at the next
// Room, Append or Finish: at most one buffer after the one that failed.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

class WriteBehind {
 public:
  // Writes bytes to the file, or throws. Called one buffer at a time, in
  // order, on the writing thread (or in Finish).
  using Sink = std::function<void(std::string_view bytes)>;

  static constexpr std::size_t kBufferSize = std::size_t{1} << 20;

  // `offset` is where in the file the first byte added goes: the buffers are
  // cut where the file's offset is a multiple of `bufferSize`, so that every
  // write but the first and last covers whole pages.
  explicit WriteBehind(Sink sink, std::size_t offset = 0, std::size_t bufferSize = kBufferSize);
  // Writes what was added (ignoring a failure) and stops the thread.
  ~WriteBehind();
  WriteBehind(const WriteBehind&) = delete;
  WriteBehind& operator=(const WriteBehind&) = delete;

  // Room for `size` bytes after what was added; Add then keeps the first
  // bytes written there. Room in the buffer when they fit before its cut,
  // else room aside that Add copies across the cut.
  char* Room(std::size_t size) {
    if (failed_.load(std::memory_order_acquire)) Rethrow();
    if (cut_ - used_ < size) return Aside(size);
    return buffer_.get() + used_;
  }
  void Add(std::size_t size) {
    if (aside_) return AddAside(size);
    used_ += size;
  }
  void Append(std::string_view bytes);

  // Writes everything added and returns once it is written; while it waits,
  // `waiting` is called every few milliseconds (a window's message pump).
  // Throws what the sink threw.
  void Finish(const std::function<void()>& waiting = {});

 private:
  char* Aside(std::size_t size);
  void AddAside(std::size_t size);
  void HandOver();
  void WaitForWriter(const std::function<void()>& waiting);
  void StopWriter();
  void WriteAll();  // the writing thread
  [[noreturn]] void Rethrow() const { std::rethrow_exception(error_); }

  Sink sink_;
  std::size_t bufferSize_;
  std::unique_ptr<char[]> buffer_;  // being filled
  std::unique_ptr<char[]> spare_;   // being written, or free
  std::size_t used_ = 0;
  std::size_t cut_;  // where the buffer being filled is handed over
  std::string asideRoom_;
  bool aside_ = false;  // Room gave asideRoom_

  std::thread writer_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string_view pending_;  // guarded by mutex_: handed over, not yet written
  bool handedOver_ = false;   // guarded by mutex_
  bool stopping_ = false;     // guarded by mutex_
  std::exception_ptr error_;  // set once, before failed_
  std::atomic<bool> failed_{false};
};
