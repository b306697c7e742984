#include "find/engines/labeling_order.h"

#include <array>
#include <type_traits>
#include <utility>

#include "common/bits.h"

static_assert(kMaxVertices <= 20, "n! must fit 64 bits");

int DigitOf(const TLabeling& labeling, int n, int j) {
  int digit = 1;
  for (int k = j + 1; k <= n; ++k) {
    if (labeling.Labels[k] < labeling.Labels[j]) ++digit;
  }
  return digit;
}

// All mode ranks and decodes every labeling it reports, millions of them, so
// both go label by label over a mask of labels rather than vertex by vertex.

[[gnu::target_clones("popcnt", "default")]] std::uint64_t OrderPosition(const TLabeling& labeling,
                                                                        int n) {
  // Horner from the slowest digit down; the radix of digit j is n - j + 1,
  // and digit j - 1 counts the labels of the vertices after j below its own.
  std::uint64_t position = 0;
  std::uint32_t later = std::uint32_t{1} << labeling.Labels[n];
  for (int j = n - 1; j >= 1; --j) {
    const std::uint32_t label = std::uint32_t{1} << labeling.Labels[j];
    position = position * static_cast<std::uint64_t>(n - j + 1) +
               static_cast<std::uint64_t>(BitCount(later & (label - 1)));
    later |= label;
  }
  return position;
}

namespace {

// The labels not yet taken, in increasing order, packed in one word (4 bits
// each up to 16 labels, 5 above): taking the pick-th is a few shifts.
template <int N>
class LabelPool {
 public:
  int Take(unsigned pick) {
    const unsigned at = pick * kBits;
    const int label = static_cast<int>((pool_ >> at) & kField) + 1;
    pool_ = (pool_ & ((Word{1} << at) - 1)) | (((pool_ >> at) >> kBits) << at);
    return label;
  }

 private:
  using Word = std::conditional_t<(N <= 16), std::uint64_t, unsigned __int128>;
  static constexpr unsigned kBits = N <= 16 ? 4 : 5;
  static constexpr Word kField = (Word{1} << kBits) - 1;
  static constexpr Word Full() {
    Word pool = 0;
    for (int i = N - 1; i >= 0; --i) pool = (pool << kBits) | static_cast<Word>(i);  // label i + 1
    return pool;
  }
  Word pool_ = Full();
};

// One decoder per n, so that every radix is a constant and each division a
// multiplication.
template <int N, std::size_t... J>
TLabeling DecodeWith(std::uint64_t position, std::index_sequence<J...>) {
  TLabeling labeling;
  [[maybe_unused]] LabelPool<N> pool;
  // Vertex j = J + 1 picks with radix N - J, the fastest digit first.
  ((labeling.Labels[J + 1] =
        static_cast<std::uint8_t>(pool.Take(static_cast<unsigned>(position % (N - J)))),
    position /= (N - J)),
   ...);
  return labeling;
}

template <int N>
TLabeling Decode(std::uint64_t position) {
  return DecodeWith<N>(position, std::make_index_sequence<N>{});
}

template <std::size_t... N>
constexpr auto Decoders(std::index_sequence<N...>) {
  return std::array<TLabeling (*)(std::uint64_t), sizeof...(N)>{&Decode<static_cast<int>(N)>...};
}

constexpr auto kDecoders = Decoders(std::make_index_sequence<kMaxVertices + 1>{});

}  // namespace

TLabeling LabelingAt(std::uint64_t position, int n) { return kDecoders[n](position); }

std::uint64_t LabelingCount(int n) {
  std::uint64_t count = 1;
  for (int i = 2; i <= n; ++i) count *= static_cast<std::uint64_t>(i);
  return count;
}
