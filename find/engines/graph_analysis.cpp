#include "find/engines/graph_analysis.h"

#include <algorithm>
#include <functional>

#include "common/bits.h"
#include "find/engines/solver.h"

GraphAnalysis::GraphAnalysis(const TGraphDef& graph)
    : n_(graph.VertexCount), vertices_(((Mask{1} << (n_ + 1)) - 1) & ~Mask{1}) {
  for (int e = 1; e <= graph.EdgeCount(); ++e) {
    const int a = graph.Edges[e].A;
    const int b = graph.Edges[e].B;
    ++degree_[a];
    ++degree_[b];
    neighbours_[a] |= Mask{1} << b;
    neighbours_[b] |= Mask{1} << a;
  }
}

std::vector<SymmetryClass> GraphAnalysis::SymmetryClasses() const {
  std::vector<SymmetryClass> classes;
  Mask grouped = 0;
  for (int v = 1; v <= n_; ++v) {
    if ((grouped >> v) & 1) continue;
    SymmetryClass twins{{v}};
    for (int w = v + 1; w <= n_; ++w) {
      if (neighbours_[w] == neighbours_[v]) {
        twins.push_back({w});
        grouped |= Mask{1} << w;
      }
    }
    if (twins.size() > 1) classes.push_back(twins);
  }
  // Adjacent twins, whose neighbours apart from each other are the same:
  // the vertices of a complete component, or of a clique whose vertices
  // meet the rest of the graph alike. They cannot be twins of the kind above.
  Mask adjacentGrouped = 0;
  for (int v = 1; v <= n_; ++v) {
    if ((adjacentGrouped >> v) & 1) continue;
    const Mask closed = neighbours_[v] | (Mask{1} << v);
    SymmetryClass twins{{v}};
    for (int w = v + 1; w <= n_; ++w) {
      if ((neighbours_[w] | (Mask{1} << w)) == closed) {
        twins.push_back({w});
        adjacentGrouped |= Mask{1} << w;
      }
    }
    if (twins.size() > 1) classes.push_back(twins);
  }
  // Pendant paths of two or more vertices: from a leaf through vertices of
  // degree 2 up to a vertex of another degree (the centre).
  struct Pendant {
    int centre;
    std::vector<int> path;  // from the centre outwards
  };
  std::vector<Pendant> pendants;
  for (int leaf = 1; leaf <= n_; ++leaf) {
    if (degree_[leaf] != 1) continue;
    std::vector<int> path{leaf};
    int previous = 0;
    int current = leaf;
    int next = LowestBit(neighbours_[leaf]);
    while (degree_[next] == 2) {
      previous = current;
      current = next;
      path.insert(path.begin(), current);
      next = LowestBit(neighbours_[current] & ~(Mask{1} << previous));
    }
    if (degree_[next] >= 3 && path.size() >= 2) pendants.push_back({next, path});
  }
  std::vector<bool> used(pendants.size(), false);
  for (size_t i = 0; i < pendants.size(); ++i) {
    if (used[i]) continue;
    SymmetryClass paths{pendants[i].path};
    for (size_t k = i + 1; k < pendants.size(); ++k) {
      if (!used[k] && pendants[k].centre == pendants[i].centre &&
          pendants[k].path.size() == pendants[i].path.size()) {
        paths.push_back(pendants[k].path);
        used[k] = true;
      }
    }
    if (paths.size() > 1) classes.push_back(paths);
  }
  return classes;
}

std::vector<Symmetry> GraphAnalysis::Symmetries() const {
  std::vector<Symmetry> pairs;
  for (const SymmetryClass& blocks : SymmetryClasses()) {
    for (size_t i = 0; i + 1 < blocks.size(); ++i) {
      const int highest = std::max(*std::max_element(blocks[i].begin(), blocks[i].end()),
                                   *std::max_element(blocks[i + 1].begin(), blocks[i + 1].end()));
      pairs.push_back({blocks[i][0], blocks[i + 1][0], highest});
    }
  }
  return pairs;
}

GraphAnalysis::Mask GraphAnalysis::ComponentOf(int start) const {
  return ReachableFrom(neighbours_.data(), start);
}

std::vector<Symmetry> GraphAnalysis::ComponentSymmetries() const {
  std::vector<Symmetry> less;
  // The last cycle and the last path seen of each length: its lowest vertex
  // (lowest end for a path) and its highest vertex.
  std::array<std::pair<int, int>, kMaxVertices + 1> lastCycle{};
  std::array<std::pair<int, int>, kMaxVertices + 1> lastPath{};
  Mask seen = 0;
  for (int start = 1; start <= n_; ++start) {
    if ((seen >> start) & 1) continue;
    // The component of start, and whether every vertex in it has degree 2.
    const Mask component = ComponentOf(start);
    seen |= component;
    const int highest = HighestBit(component);
    bool cycle = true;
    bool path = true;  // degrees at most 2 and not a cycle
    for (Mask rest = component; rest != 0; rest &= rest - 1) {
      cycle &= degree_[LowestBit(rest)] == 2;
      path &= degree_[LowestBit(rest)] <= 2;
    }
    path &= !cycle;
    const int length = BitCount(component);
    if (path && length != 3) {
      // A path turned end for end; its end with the lower number takes the
      // lower label. Paths of one length trade places: those ends' labels
      // rise in vertex order. (The ends of a path of 3 are twins already; a
      // lone vertex has no ends and nothing to turn.)
      if (length == 1) continue;
      Mask ends = 0;
      for (Mask rest = component; rest != 0; rest &= rest - 1) {
        if (degree_[LowestBit(rest)] == 1) ends |= Mask{1} << LowestBit(rest);
      }
      const int low = LowestBit(ends);
      less.push_back({low, HighestBit(ends), highest});
      if (lastPath[length].first != 0)
        less.push_back({lastPath[length].first, low, std::max(lastPath[length].second, highest)});
      lastPath[length] = {low, highest};
      continue;
    }
    if (!cycle || length == 4) continue;
    // Around the cycle from its lowest vertex: that vertex takes the lowest
    // label of the cycle (rotation) and its lower-numbered neighbour a label
    // below the other neighbour's (reflection).
    std::vector<int> around{start};
    int previous = start;
    for (int v = LowestBit(neighbours_[start]); v != start;) {
      around.push_back(v);
      const int next = LowestBit(neighbours_[v] & ~(Mask{1} << previous));
      previous = v;
      v = next;
    }
    for (size_t i = 1; i < around.size(); ++i) less.push_back({start, around[i], highest});
    less.push_back({around[1], around.back(), highest});
    // Cycles of one length trade places: their lowest labels rise in vertex order.
    if (lastCycle[length].first != 0)
      less.push_back({lastCycle[length].first, start, std::max(lastCycle[length].second, highest)});
    lastCycle[length] = {start, highest};
  }
  return less;
}

int GraphAnalysis::ComplementPivot() const {
  Mask moved = 0;
  for (const SymmetryClass& blocks : SymmetryClasses()) {
    for (const auto& block : blocks) {
      for (int v : block) moved |= Mask{1} << v;
    }
  }
  std::array<int, kMaxVertices + 1> pathsOfLength{};
  std::vector<Mask> paths;
  Mask seen = 0;
  for (int start = 1; start <= n_; ++start) {
    if ((seen >> start) & 1) continue;
    const Mask component = ComponentOf(start);
    seen |= component;
    int maxDegree = 0;
    int leaves = 0;
    for (Mask rest = component; rest != 0; rest &= rest - 1) {
      maxDegree = std::max(maxDegree, degree_[LowestBit(rest)]);
      leaves += degree_[LowestBit(rest)] == 1;
    }
    if (maxDegree > 2) continue;
    moved |= component;
    if (leaves == 2) {
      paths.push_back(component);
      ++pathsOfLength[BitCount(component)];
    }
  }
  // Only the middle of a path that no other path can swap with stays put.
  for (Mask path : paths) {
    const int length = BitCount(path);
    if (length % 2 == 0 || pathsOfLength[length] != 1) continue;
    Mask ends = 0;
    for (Mask rest = path; rest != 0; rest &= rest - 1) {
      if (degree_[LowestBit(rest)] == 1) ends |= Mask{1} << LowestBit(rest);
    }
    int previous = 0;
    int v = LowestBit(ends);
    for (int step = 0; step < length / 2; ++step) {
      const int next = LowestBit(neighbours_[v] & ~(Mask{1} << previous));
      previous = v;
      v = next;
    }
    moved &= ~(Mask{1} << v);
  }
  const Mask fixed = vertices_ & ~moved;
  return fixed == 0 ? 0 : LowestBit(fixed);
}

bool GraphAnalysis::MapsTo(int from, int to) const {
  if (degree_[from] != degree_[to]) return false;
  std::array<int, kMaxVertices + 1> image{};
  Mask mapped = 0;  // vertices with an image
  Mask used = 0;    // images taken
  for (int v = from + 1; v <= n_; ++v) {
    image[v] = v;
    mapped |= Mask{1} << v;
    used |= Mask{1} << v;
  }
  // The images of the mapped neighbours of v, as a bit set.
  auto imagesOf = [&](Mask vertices) {
    Mask images = 0;
    for (Mask rest = vertices; rest != 0; rest &= rest - 1)
      images |= Mask{1} << image[LowestBit(rest)];
    return images;
  };
  // Vertex c may stand for v: its neighbours among the images are the images of v's neighbours.
  auto fits = [&](int v, int c) {
    return degree_[c] == degree_[v] && (neighbours_[c] & used) == imagesOf(neighbours_[v] & mapped);
  };
  if (!fits(from, to)) return false;
  // The others in breadth-first order from `from`, then the rest.
  std::vector<int> order{from};
  Mask queued = mapped | (Mask{1} << from);
  for (size_t i = 0; i < order.size() || queued != vertices_; ++i) {
    if (i == order.size()) {
      const int v = LowestBit(vertices_ & ~queued);
      order.push_back(v);
      queued |= Mask{1} << v;
    }
    for (Mask rest = neighbours_[order[i]] & ~queued; rest != 0; rest &= rest - 1) {
      order.push_back(LowestBit(rest));
      queued |= Mask{1} << LowestBit(rest);
    }
  }
  int steps = 20000;  // enough for the graphs of n - 1 edges tried; beyond it, no claim
  std::function<bool(size_t)> extend = [&](size_t i) {
    if (i == order.size()) return true;
    const int v = order[i];
    const Mask candidates = i == 0 ? Mask{1} << to : vertices_ & ~used;
    for (Mask rest = candidates; rest != 0; rest &= rest - 1) {
      const int c = LowestBit(rest);
      if (--steps < 0) return false;
      if (!fits(v, c)) continue;
      image[v] = c;
      mapped |= Mask{1} << v;
      used |= Mask{1} << c;
      if (extend(i + 1)) return true;
      mapped &= ~(Mask{1} << v);
      used &= ~(Mask{1} << c);
    }
    return false;
  };
  return extend(0);
}

std::vector<Symmetry> GraphAnalysis::StabiliserChain() const {
  std::vector<Symmetry> less;
  for (int k = n_; k >= 2; --k) {
    for (int w = 1; w < k; ++w) {
      if (MapsTo(k, w)) less.push_back({k, w, k});
    }
  }
  return less;
}

bool GraphAnalysis::IsTree() const { return n_ < 1 || ComponentOf(1) == vertices_; }

double GraphAnalysis::TwinBound() const {
  double bound = 1;
  Mask counted = 0;
  for (int v = 1; v <= n_; ++v) {
    if ((counted >> v) & 1) continue;
    int size = 0;
    for (int w = v; w <= n_; ++w) {
      if (!((counted >> w) & 1) && neighbours_[w] == neighbours_[v]) {
        counted |= Mask{1} << w;
        bound *= ++size;
      }
    }
  }
  return bound;
}

std::uint32_t LowerHalfLabels(int n) { return ((1u << ((n + 1) / 2 + 1)) - 1) & ~1u; }

int BreakEverySymmetry(GracefulSolver& solver, const GraphAnalysis& analysis) {
  for (const Symmetry& symmetry : analysis.Symmetries()) solver.AddLess(symmetry.a, symmetry.b);
  for (const Symmetry& symmetry : analysis.ComponentSymmetries())
    solver.AddLess(symmetry.a, symmetry.b);
  const int pivot = analysis.ComplementPivot();
  if (pivot != 0) solver.RestrictLabels(pivot, LowerHalfLabels(analysis.VertexCount()));
  return pivot;
}
