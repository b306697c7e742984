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

// All mode ranks every labeling it reports, millions of them, so the rank
// goes label by label over a mask of labels rather than vertex by vertex.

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

// The vertices in order of their labels, packed in one word (4 bits each up
// to 16 vertices, 5 above): putting one in is a few shifts.
template <int N>
struct PackedOrder {
  using Word = std::conditional_t<(N <= 16), std::uint64_t, unsigned __int128>;
  static constexpr unsigned kBits = N <= 16 ? 4 : 5;
  static constexpr Word kField = (Word{1} << kBits) - 1;

  // Vertex v after the first `at` vertices.
  static Word Insert(Word order, unsigned at, int v) {
    const unsigned shift = at * kBits;
    const Word below = order & ((Word{1} << shift) - 1);
    return below | (static_cast<Word>(v - 1) << shift) | (((order >> shift) << shift) << kBits);
  }
};

// The fast digits: the first ones, from vertex 1, whose radices (vertex j's
// is N - j + 1) multiply to a 32-bit number, and that number.
template <int N>
constexpr int FastDigits() {
  std::uint64_t product = 1;
  int j = 1;
  while (j <= N && product * static_cast<std::uint64_t>(N - j + 1) <= 0xFFFFFFFFu) {
    product *= static_cast<std::uint64_t>(N - j + 1);
    ++j;
  }
  return j - 1;
}

template <int N>
constexpr std::uint32_t FastRange() {
  std::uint64_t product = 1;
  for (int j = 1; j <= FastDigits<N>(); ++j) product *= static_cast<std::uint64_t>(N - j + 1);
  return static_cast<std::uint32_t>(product);
}

}  // namespace

// One decoder per n, so that every radix is a constant and each division a
// multiplication.
template <int N>
TLabeling OrderDecoder::DecodeWith(OrderDecoder& decoder, std::uint64_t position) {
  using Order = PackedOrder<N>;
  using Word = typename Order::Word;
  constexpr int kFast = FastDigits<N>();
  constexpr std::uint32_t kFastRange = FastRange<N>();
  const std::uint64_t slowPart = position / kFastRange;
  std::uint32_t fast = static_cast<std::uint32_t>(position - slowPart * kFastRange);
  if (slowPart != decoder.slowPart_) {
    std::array<unsigned, N + 1> digit{};
    std::uint64_t rest = slowPart;
    for (int j = kFast + 1; j <= N; ++j) {
      digit[j] = static_cast<unsigned>(rest % static_cast<std::uint64_t>(N - j + 1));
      rest /= static_cast<std::uint64_t>(N - j + 1);
    }
    Word order = 0;
    for (int j = N; j > kFast; --j) order = Order::Insert(order, digit[j], j);
    decoder.slowPart_ = slowPart;
    decoder.slowOrder_ = order;
  }
  std::array<unsigned, kFast + 1> digit{};
  for (int j = 1; j <= kFast; ++j) {
    digit[j] = fast % static_cast<std::uint32_t>(N - j + 1);
    fast /= static_cast<std::uint32_t>(N - j + 1);
  }
  Word order = static_cast<Word>(decoder.slowOrder_);
  for (int j = kFast; j >= 1; --j) order = Order::Insert(order, digit[j], j);
  TLabeling labeling;
  for (int r = 0; r < N; ++r) {
    labeling.Labels[static_cast<int>((order >> (r * Order::kBits)) & Order::kField) + 1] =
        static_cast<std::uint8_t>(r + 1);
  }
  return labeling;
}

template <std::size_t... N>
constexpr auto OrderDecoder::Decoders(std::index_sequence<N...>) {
  return std::array<TLabeling (*)(OrderDecoder&, std::uint64_t), sizeof...(N)>{
      &DecodeWith<static_cast<int>(N)>...};
}

OrderDecoder::OrderDecoder(int n) {
  static constexpr auto kDecoders = Decoders(std::make_index_sequence<kMaxVertices + 1>{});
  at_ = kDecoders[n];
}

TLabeling LabelingAt(std::uint64_t position, int n) { return OrderDecoder(n).At(position); }

std::uint64_t LabelingCount(int n) {
  std::uint64_t count = 1;
  for (int i = 2; i <= n; ++i) count *= static_cast<std::uint64_t>(i);
  return count;
}
