#include "find/engines/position_buffer.h"

#include <sys/mman.h>

namespace {

// The next multiple of a large page, from `value` on.
std::uintptr_t RoundedUp(std::uintptr_t value) {
  return (value + kLargePageBytes - 1) / kLargePageBytes * kLargePageBytes;
}

}  // namespace

void* MapLargePages(std::size_t bytes) {
  const std::size_t size = RoundedUp(bytes);
  // One large page more than asked, so that the buffer starts on a 2 MB
  // boundary; what lies outside it is given back at once.
  const std::size_t mapped = size + kLargePageBytes;
  void* start = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (start == MAP_FAILED) return nullptr;
  const auto address = reinterpret_cast<std::uintptr_t>(start);
  const std::uintptr_t aligned = RoundedUp(address);
  const std::size_t head = aligned - address;
  if (head > 0) ::munmap(start, head);
  const std::size_t tail = mapped - head - size;
  if (tail > 0) ::munmap(reinterpret_cast<void*>(aligned + size), tail);
  void* pages = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
  // Advice only: where the system has no large pages, small ones serve.
  ::madvise(pages, size, MADV_HUGEPAGE);
#endif
  return pages;
}

void UnmapLargePages(void* pages, std::size_t bytes) { ::munmap(pages, RoundedUp(bytes)); }
