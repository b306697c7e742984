#include "find/engines/literal_walk.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

using Mask = std::uint32_t;  // bit x-1 stands for vertex 1 holding the label x

struct Edge {
  int u;
  int v;
};

// Vertices 2..n hold ranks 0..n-2 among themselves; with vertex 1 at label x
// the vertex of rank r holds r + 1 when r + 1 < x and r + 2 otherwise.
class BlockWalk {
 public:
  explicit BlockWalk(const TGraphDef& graph) : n_(graph.VertexCount) {
    full_ = (Mask{1} << n_) - 1;
    for (int e = 1; e <= graph.EdgeCount(); ++e) {
      const int a = graph.Edges[e].A;
      const int b = graph.Edges[e].B;
      if (a == 1) {
        toFirst_.push_back(b);
      } else if (b == 1) {
        toFirst_.push_back(a);
      } else {
        others_.push_back({a, b});
      }
    }
    // firstEdge_[r][d]: the values of vertex 1 at which an edge from vertex 1
    // to the vertex of rank r has the difference d.
    for (int r = 0; r + 2 <= n_; ++r) {
      for (int d = 1; d < n_; ++d) {
        Mask m = 0;
        if (r + d <= n_ - 1) m |= Mask{1} << (r + d);
        if (r + 1 - d >= 0) m |= Mask{1} << (r + 1 - d);
        firstEdge_[r][d] = m;
      }
    }
    for (int j = 2; j <= n_; ++j) digits_[j] = 1;
    DecodeRanks();
  }

  // The values of vertex 1 that make the current block's labeling graceful.
  Mask GracefulValues() const {
    std::array<Mask, kMaxVertices> cover{};
    for (const Edge& e : others_) {
      int ru = rank_[e.u];
      int rv = rank_[e.v];
      if (ru > rv) std::swap(ru, rv);
      const int d = rv - ru;
      // Vertex 1 between the two labels stretches the edge by one.
      const Mask between = ((Mask{1} << (rv + 1)) - 1) ^ ((Mask{1} << (ru + 1)) - 1);
      cover[d + 1] |= between;
      cover[d] |= full_ & ~between;
    }
    for (int v : toFirst_) {
      const auto& row = firstEdge_[rank_[v]];
      for (int d = 1; d < n_; ++d) cover[d] |= row[d];
    }
    Mask all = full_;
    for (int d = 1; d < n_; ++d) all &= cover[d];
    return all;
  }

  TLabeling LabelingFor(int x) const {
    TLabeling labeling;
    labeling.Labels[1] = static_cast<std::uint8_t>(x);
    for (int v = 2; v <= n_; ++v) {
      const int r = rank_[v];
      labeling.Labels[v] = static_cast<std::uint8_t>(r + 1 < x ? r + 1 : r + 2);
    }
    return labeling;
  }

  // Moves Digits[2..n] to the next block; false after the last block.
  bool Advance() {
    if (n_ >= 3 && digits_[2] < n_ - 1) {
      // Vertex 2 moves up one rank and swaps with the vertex that held it.
      const int from = digits_[2] - 1;
      const int other = holder_[from + 1];
      rank_[2] = from + 1;
      rank_[other] = from;
      holder_[from + 1] = 2;
      holder_[from] = other;
      ++digits_[2];
      return true;
    }
    int j = 2;
    while (j <= n_ - 1 && digits_[j] == n_ - j + 1) ++j;
    if (j > n_ - 1) return false;
    ++digits_[j];
    for (int i = 2; i < j; ++i) digits_[i] = 1;
    DecodeRanks();
    return true;
  }

  int VertexCount() const { return n_; }

 private:
  void DecodeRanks() {
    int pool[kMaxVertices];
    int size = n_ - 1;
    for (int i = 0; i < size; ++i) pool[i] = i;
    for (int j = 2; j <= n_; ++j) {
      const int pick = digits_[j] - 1;
      rank_[j] = pool[pick];
      holder_[pool[pick]] = j;
      for (int i = pick; i + 1 < size; ++i) pool[i] = pool[i + 1];
      --size;
    }
  }

  int n_;
  Mask full_;
  std::vector<int> toFirst_;
  std::vector<Edge> others_;
  std::array<std::array<Mask, kMaxVertices>, kMaxVertices> firstEdge_{};
  std::array<int, kMaxVertices + 1> digits_{};
  std::array<int, kMaxVertices + 1> rank_{};
  std::array<int, kMaxVertices> holder_{};
};

}  // namespace

SearchResult LiteralWalk(const TGraphDef& graph, bool onlyOne, const LabelingReport& report,
                         StepPump& pump, std::uint64_t maxTries, bool* ranOut) {
  SearchResult result;
  BlockWalk walk(graph);
  const int n = walk.VertexCount();
  std::uint64_t tries = 0;
  do {
    if (tries >= maxTries) {
      if (ranOut != nullptr) *ranOut = true;
      return result;
    }
    tries += static_cast<std::uint64_t>(n);
    const Mask graceful = walk.GracefulValues();
    for (int x = 1; x <= n; ++x) {
      if (graceful & (Mask{1} << (x - 1))) {
        ++result.count;
        report(result.count, walk.LabelingFor(x));
        if (onlyOne) {
          result.endedAtFirst = true;
          return result;
        }
      }
      if (!pump()) {
        result.stopped = true;
        return result;
      }
    }
  } while (walk.Advance());
  return result;
}
