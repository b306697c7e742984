#include "common/write_behind.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// What the sink was given, call by call, and on which thread.
struct Written {
  std::mutex mutex;
  std::vector<std::string> calls;
  std::vector<std::thread::id> threads;

  WriteBehind::Sink Sink(std::chrono::microseconds delay = {}) {
    return [this, delay](std::string_view bytes) {
      // A slow disk: the caller fills the next buffer meanwhile.
      if (delay.count() > 0) std::this_thread::sleep_for(delay);
      const std::lock_guard lock(mutex);
      calls.emplace_back(bytes);
      threads.push_back(std::this_thread::get_id());
    };
  }
  std::string All() {
    std::string all;
    for (const std::string& call : calls) all += call;
    return all;
  }
};

// Pieces of 0 to 40 bytes, each of its own letters, through Room and Add or
// through Append, and now and then a piece longer than a buffer; Room is
// asked for more than is used, up to more than a buffer holds.
std::string AddPieces(WriteBehind& out, int pieces) {
  std::string expected;
  for (int i = 0; i < pieces; ++i) {
    const std::string piece(static_cast<std::size_t>(i * 7 % 41), static_cast<char>('a' + i % 26));
    if (i % 97 == 96) {
      const std::string longPiece(150, static_cast<char>('A' + i % 26));
      out.Append(longPiece);
      expected += longPiece;
    }
    if (i % 2 == 0) {
      out.Append(piece);
    } else {
      char* room = out.Room(piece.size() + static_cast<std::size_t>(i % 5) * 10);
      piece.copy(room, piece.size());
      out.Add(piece.size());
    }
    expected += piece;
  }
  return expected;
}

// The bytes reach the sink in the order they were added, whatever the
// buffer boundaries they straddle and however slow the sink; every buffer
// but the first and the last ends where the file's offset is a multiple of
// the buffer size; a report that fits in one buffer is written on the
// caller's thread.
TEST(WriteBehind, BytesReachTheSinkInOrderInBuffersCutAtMultiplesOfTheirSize) {
  struct Case {
    int pieces;
    std::size_t offset;
    std::chrono::microseconds delay;
  };
  constexpr std::size_t kSize = 64;
  for (const Case& c : {Case{3000, 0, {}}, Case{3000, 38, std::chrono::microseconds(200)},
                        Case{3000, 64 + 50, {}}, Case{2, 10, {}}}) {
    Written written;
    std::string expected;
    {
      WriteBehind out(written.Sink(c.delay), c.offset, kSize);
      expected = AddPieces(out, c.pieces);
      out.Finish();
      EXPECT_EQ(written.All(), expected) << c.offset;
    }
    ASSERT_FALSE(written.calls.empty());
    std::size_t end = c.offset;
    for (std::size_t i = 0; i + 1 < written.calls.size(); ++i) {
      end += written.calls[i].size();
      EXPECT_EQ(end % kSize, 0u) << "call " << i << " at offset " << c.offset;
      if (i > 0) {
        EXPECT_EQ(written.calls[i].size(), kSize) << i;
      }
    }
    if (written.calls.size() == 1) {
      EXPECT_EQ(written.threads[0], std::this_thread::get_id()) << "a thread for one buffer";
    }
  }
}

// A sink that fails: the failure reaches the caller at a later call, at most
// one buffer after the one that failed; nothing is written after it, and
// the destructor ends without writing more.
TEST(WriteBehind, TheSinksFailureReachesTheCallerAndEndsTheWriting) {
  constexpr std::size_t kSize = 64;
  for (const bool throughFinish : {false, true}) {
    std::atomic<int> calls{0};
    std::string written;
    std::size_t addedBeforeFailure = 0;
    {
      WriteBehind out(
          [&](std::string_view bytes) {
            if (++calls == 3) throw std::runtime_error("disk full");
            written += bytes;
          },
          0, kSize);
      std::string added;
      try {
        for (int i = 0; i < 1000; ++i) {
          out.Append("0123456789");
          added += "0123456789";
          if (throughFinish && added.size() >= 3 * kSize) {
            out.Finish();
            break;
          }
        }
        ADD_FAILURE() << "no failure reached the caller";
      } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "disk full");
        addedBeforeFailure = added.size();
      }
      EXPECT_EQ(written, added.substr(0, 2 * kSize));
    }
    EXPECT_EQ(calls, 3) << "the sink was called after it failed";
    EXPECT_LE(addedBeforeFailure, 5 * kSize) << "the failure surfaced late";
  }
}

// While Finish waits for the writing thread, it calls back every few
// milliseconds (the window handles its events); here the sink waits for
// such a call before it ends.
TEST(WriteBehind, FinishCallsBackWhileItWaits) {
  std::atomic<bool> calledBack{false};
  std::atomic<int> waits{0};
  std::string written;
  WriteBehind out(
      [&](std::string_view bytes) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!calledBack && std::chrono::steady_clock::now() < deadline) {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        written += bytes;
      },
      0, 64);
  // The first buffer is handed over, the rest waits for Finish.
  const std::string bytes(100, 'x');
  out.Append(bytes);
  out.Finish([&] {
    ++waits;
    calledBack = true;
  });
  EXPECT_EQ(written, bytes);
  EXPECT_GE(waits, 1);
}

// An owner that ends without Finish (the search threw) keeps what it added.
TEST(WriteBehind, TheDestructorWritesWhatWasAdded) {
  Written written;
  std::string expected;
  {
    WriteBehind out(written.Sink(), 5, 32);
    expected = AddPieces(out, 200);
  }
  EXPECT_EQ(written.All(), expected);
}

}  // namespace
