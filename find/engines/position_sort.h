// Sorts the positions of the labelings that all mode found (labeling_order.h)
// before they are reported in order: millions of 64-bit keys, below n!, so
// a radix sort by digits of 9 bits: in place by the highest digit, then each
// part by the lower digits, with a pass only for the digits where its keys
// differ.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// An allocator that leaves the elements it makes without a value, so that
// a buffer of millions of positions is not zeroed before it is written.
template <class T>
struct UnzeroedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UnzeroedAllocator<U>;
  };
  template <class U>
  void construct(U* place) noexcept {
    ::new (static_cast<void*>(place)) U;
  }
  template <class U, class... Args>
  void construct(U* place, Args&&... args) {
    ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
  }
};

using PositionBuffer = std::vector<std::uint64_t, UnzeroedAllocator<std::uint64_t>>;

// Ascending. Uses a second buffer as large as the most keys that share
// their highest 9 bits.
void SortPositions(PositionBuffer& positions);
