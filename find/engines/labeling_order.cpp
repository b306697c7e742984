#include "find/engines/labeling_order.h"

#include <immintrin.h>

#include <array>
#include <cstddef>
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

namespace {

// The weight of each digit: digit 1 counts ones, and each next digit as
// many as all the orders of the digits before it.
constexpr auto kDigitWeights = [] {
  std::array<std::array<std::uint64_t, kMaxVertices + 1>, kMaxVertices + 1> weights{};
  for (int n = 0; n <= kMaxVertices; ++n) {
    std::uint64_t weight = 1;
    for (int j = 1; j <= n; ++j) {
      weights[n][j] = weight;
      weight *= static_cast<std::uint64_t>(n - j + 1);
    }
  }
  return weights;
}();

}  // namespace

// All mode ranks every labeling it finds, millions of them, so the rank
// goes label by label over a mask of labels rather than vertex by vertex,
// and each digit is weighed on its own rather than by Horner's rule, whose
// multiplications wait on one another (the images of a tree of 16's
// labelings: 240 instructions each that way, 181 this way).
[[gnu::target_clones("arch=x86-64-v3", "popcnt", "default")]] std::uint64_t OrderPosition(
    const TLabeling& labeling, int n) {
  // Digit j counts the labels left after vertices 1..j - 1 took theirs
  // that lie below vertex j's.
  const std::array<std::uint64_t, kMaxVertices + 1>& weight = kDigitWeights[n];
  std::uint64_t position = 0;
  std::uint32_t left = ~std::uint32_t{1};  // every label, none below 1
  for (int j = 1; j < n; ++j) {
    const std::uint32_t label = std::uint32_t{1} << labeling.Labels[j];
    position += weight[j] * static_cast<std::uint64_t>(BitCount(left & (label - 1)));
    left &= ~label;
  }
  return position;
}

namespace {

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

template <int N, class Select>
TLabeling DecodeWith(OrderDecoder::SlowDigits& slow, std::uint64_t position);

// The label that has `digit` labels of `labels` below it, as a bit: one bit
// deposit, or the lowest labels cleared one by one; and the decoder of each.
struct DepositSelect {
  [[gnu::target("arch=x86-64-v3")]] static std::uint32_t At(std::uint32_t labels, unsigned digit) {
    return _pdep_u32(std::uint32_t{1} << digit, labels);
  }
  // The labels are stored one by one: packed into vectors first, they cost
  // a tenth more instructions.
  template <int N>
  [[gnu::target("arch=x86-64-v3"), gnu::flatten,
    gnu::optimize("no-tree-slp-vectorize")]] static TLabeling
  Decode(OrderDecoder::SlowDigits& slow, std::uint64_t position) {
    return DecodeWith<N, DepositSelect>(slow, position);
  }
};

struct PortableSelect {
  static std::uint32_t At(std::uint32_t labels, unsigned digit) {
    for (; digit != 0; --digit) labels &= labels - 1;
    return labels & (0u - labels);
  }
  template <int N>
  [[gnu::flatten]] static TLabeling Decode(OrderDecoder::SlowDigits& slow, std::uint64_t position) {
    return DecodeWith<N, PortableSelect>(slow, position);
  }
};

// One decoder per n, so that every radix is a constant and each division a
// multiplication. 2.1 million positions of a tree of 16 cost 253
// instructions each when the vertices were inserted in order of their
// labels and the labels read off that order; 173 each this way (callgrind).
template <int N, class Select>
TLabeling DecodeWith(OrderDecoder::SlowDigits& slow, std::uint64_t position) {
  constexpr int kFast = FastDigits<N>();
  constexpr std::uint32_t kFastRange = FastRange<N>();
  const std::uint64_t slowPart = position / kFastRange;
  std::uint32_t fast = static_cast<std::uint32_t>(position - slowPart * kFastRange);
  if (slowPart != slow.part) {
    std::uint64_t rest = slowPart;
    for (int j = kFast + 1; j < N; ++j) {
      slow.digits[j] = static_cast<std::uint8_t>(rest % static_cast<std::uint64_t>(N - j + 1));
      rest /= static_cast<std::uint64_t>(N - j + 1);
    }
    slow.part = slowPart;
  }
  TLabeling labeling;
  if constexpr (N >= 1) {
    std::uint32_t labels = ((std::uint32_t{2} << N) - 1) & ~std::uint32_t{1};  // 1..N left
    // digit is below the number of labels left, so the label's bit is not 0.
    auto take = [&](int j, unsigned digit) {
      const std::uint32_t label = Select::At(labels, digit);
      labeling.Labels[j] = static_cast<std::uint8_t>(LowestBit(label));
      labels &= ~label;
    };
    for (int j = 1; j <= kFast && j < N; ++j) {
      take(j, fast % static_cast<std::uint32_t>(N - j + 1));
      fast /= static_cast<std::uint32_t>(N - j + 1);
    }
    for (int j = kFast + 1; j < N; ++j) take(j, slow.digits[j]);
    labeling.Labels[N] = static_cast<std::uint8_t>(LowestBit(labels));  // the one left
  }
  return labeling;
}

using Decoder = TLabeling (*)(OrderDecoder::SlowDigits&, std::uint64_t);

// The decoders of one way of selecting, one per n.
template <class Select, std::size_t... N>
constexpr std::array<Decoder, sizeof...(N)> Decoders(std::index_sequence<N...>) {
  return {&Select::template Decode<static_cast<int>(N)>...};
}

bool HasDeposit() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("x86-64-v3");
  }();
  return has;
}

// The bit deposit is slow on the first two Zen generations (microcode).
bool DepositIsFast() {
  return HasDeposit() && !__builtin_cpu_is("znver1") && !__builtin_cpu_is("znver2");
}

}  // namespace

OrderDecoder::OrderDecoder(int n) : OrderDecoder(n, !DepositIsFast()) {}

OrderDecoder::OrderDecoder(int n, bool portable) {
  constexpr auto kEveryN = std::make_index_sequence<kMaxVertices + 1>{};
  static constexpr auto kByDeposit = Decoders<DepositSelect>(kEveryN);
  static constexpr auto kPortably = Decoders<PortableSelect>(kEveryN);
  // A processor without the instruction decodes portably whatever is asked.
  at_ = portable || !HasDeposit() ? kPortably[n] : kByDeposit[n];
}

TLabeling LabelingAt(std::uint64_t position, int n) { return OrderDecoder(n).At(position); }

std::uint64_t LabelingCount(int n) {
  std::uint64_t count = 1;
  for (int i = 2; i <= n; ++i) count *= static_cast<std::uint64_t>(i);
  return count;
}
