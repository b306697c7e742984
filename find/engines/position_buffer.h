// The memory of the positions that all mode collects: millions of 64-bit
// keys, written once each. Buffers of 2 MB and more are mapped on their own
// and asked for large pages (2 MB where the system grants them), so that
// writing them faults once every 2 MB instead of every 4 KB: on a virtual
// machine each fault costs microseconds. A process that searches the
// random tree of seed 16005 (2.1 million labelings) took 6,400 faults and
// 411 to 528 ms that way, 270 faults and 340 to 366 ms this way. The
// elements are made without a value, so that a buffer is not zeroed before
// it is written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// Whole 2 MB pages of fresh memory for `bytes`, or null; and their release.
void* MapLargePages(std::size_t bytes);
void UnmapLargePages(void* pages, std::size_t bytes);

// Below this a buffer comes from the heap as usual.
inline constexpr std::size_t kLargePageBytes = std::size_t{2} << 20;

template <class T>
struct PositionAllocator {
  using value_type = T;

  PositionAllocator() = default;
  template <class U>
  PositionAllocator(const PositionAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) {
    const std::size_t bytes = count * sizeof(T);
    if (bytes < kLargePageBytes) return std::allocator<T>().allocate(count);
    void* pages = MapLargePages(bytes);
    if (pages == nullptr) throw std::bad_alloc();
    return static_cast<T*>(pages);
  }
  void deallocate(T* place, std::size_t count) noexcept {
    const std::size_t bytes = count * sizeof(T);
    if (bytes < kLargePageBytes) {
      std::allocator<T>().deallocate(place, count);
    } else {
      UnmapLargePages(place, bytes);
    }
  }

  template <class U>
  void construct(U* place) noexcept {
    ::new (static_cast<void*>(place)) U;
  }
  template <class U, class... Args>
  void construct(U* place, Args&&... args) {
    ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
  }

  template <class U>
  bool operator==(const PositionAllocator<U>&) const noexcept {
    return true;
  }
};

using PositionBuffer = std::vector<std::uint64_t, PositionAllocator<std::uint64_t>>;
