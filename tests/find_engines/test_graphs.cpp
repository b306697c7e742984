/*
 * Builds graphs as lists of vertex pairs numbered from 1 and hands them to GraphOf, either by
 * fixed rules or from a seed. Each seeded function starts its own mt19937, so no state is carried
 * between calls; within a call the order of draws decides the graph, and an added draw changes
 * everything after it. For graphs with cycles, AddDensePart lays down the cyclic part, and
 * DenseWithForest counts its surplus edges and has AddTree add that many trees less none, which
 * keeps the total at n - 1 edges. NumberedDepthFirst and Scrambled renumber a graph already built.
 */
#include "tests/find_engines/test_graphs.h"

#include <algorithm>
#include <numeric>
#include <random>

TGraphDef RandomTree(int n, std::uint32_t seed) {
  std::mt19937 random(seed);
  // Takes the remainder directly because the standard fixes the mt19937 sequence but not the
  // results of its distributions or of std::shuffle. k must be positive.
  auto below = [&](int k) { return static_cast<int>(random() % static_cast<std::uint32_t>(k)); };
  std::vector<int> names(n);
  std::iota(names.begin(), names.end(), 1);
  for (int i = n - 1; i > 0; --i) std::swap(names[i], names[below(i + 1)]);
  std::vector<std::pair<int, int>> edges;
  // Each vertex is joined to one placed before it, so the result is connected and has no cycle.
  // For v = 3 the partner is names[0], names[1] or names[2].
  for (int v = 1; v < n; ++v) {
    std::pair<int, int> edge{names[v], names[below(v)]};
    if (below(2) == 1) std::swap(edge.first, edge.second);
    edges.push_back(edge);
  }
  // Without this shuffle the edge list would reveal the order in which the tree grew.
  for (int i = static_cast<int>(edges.size()) - 1; i > 0; --i)
    std::swap(edges[i], edges[below(i + 1)]);
  return GraphOf(n, edges);
}

TGraphDef RandomGraph(int n, std::uint32_t seed) {
  std::mt19937 random(seed);
  // Draws again until no vertex is left out; the generator runs on, so each try sees a new
  // shuffle. With n = 4, the triangle 1-2-3 uses all three edges and misses vertex 4, so it is
  // rejected. n must be at least 2, since a lone vertex has no pair to cover it.
  for (;;) {
    std::vector<std::pair<int, int>> pairs;
    for (int a = 1; a <= n; ++a) {
      for (int b = a + 1; b <= n; ++b) pairs.emplace_back(a, b);
    }
    std::shuffle(pairs.begin(), pairs.end(), random);
    pairs.resize(n - 1);
    std::vector<bool> covered(n + 1, false);
    for (const auto& [a, b] : pairs) covered[a] = covered[b] = true;
    // Slot 0 belongs to no vertex and is left out of the count.
    if (std::count(covered.begin() + 1, covered.end(), false) == 0) return GraphOf(n, pairs);
  }
}

// The tree must be connected: a vertex not reached from the start would keep the name 0. For the
// edges 3-1 and 3-2 the walk goes 1, 3, 2, so vertex 3 becomes 2, vertex 2 becomes 3, and the
// edges come out as 1-2 and 2-3.
TGraphDef NumberedDepthFirst(const TGraphDef& tree) {
  const int n = tree.VertexCount;
  std::vector<std::vector<int>> neighbours(n + 1);
  for (int e = 1; e <= tree.EdgeCount(); ++e) {
    neighbours[tree.Edges[e].A].push_back(tree.Edges[e].B);
    neighbours[tree.Edges[e].B].push_back(tree.Edges[e].A);
  }
  int start = 1;
  while (start < n && neighbours[start].size() != 1) ++start;
  std::vector<int> name(n + 1, 0);
  int next = 0;
  std::vector<int> stack{start};
  while (!stack.empty()) {
    const int v = stack.back();
    stack.pop_back();
    if (name[v] != 0) continue;
    name[v] = ++next;
    // Pushed in reverse so that the neighbour listed first is popped, and so numbered, first.
    for (auto w = neighbours[v].rbegin(); w != neighbours[v].rend(); ++w) {
      if (name[*w] == 0) stack.push_back(*w);
    }
  }
  std::vector<std::pair<int, int>> edges;
  for (int e = 1; e <= tree.EdgeCount(); ++e) {
    const int a = name[tree.Edges[e].A];
    const int b = name[tree.Edges[e].B];
    edges.emplace_back(std::min(a, b), std::max(a, b));
  }
  std::sort(edges.begin(), edges.end());
  return GraphOf(n, edges);
}

// Vertex 1 is the centre, and next is the first unused number. Spider(3, 2) gives the legs 1-2-3,
// 1-4-5 and 1-6-7, ending with next = 8 and so 7 vertices.
TGraphDef Spider(int legs, int legLength) {
  std::vector<std::pair<int, int>> edges;
  int next = 2;
  for (int leg = 0; leg < legs; ++leg) {
    int previous = 1;
    for (int k = 0; k < legLength; ++k) {
      edges.emplace_back(previous, next);
      previous = next++;
    }
  }
  return GraphOf(next - 1, edges);
}

// The spine takes 1..spine and the leaves follow, grouped by spine vertex: Caterpillar(3, 2) hangs
// 4 and 5 on 1, 6 and 7 on 2, 8 and 9 on 3.
TGraphDef Caterpillar(int spine, int leavesPerSpineVertex) {
  std::vector<std::pair<int, int>> edges;
  for (int v = 1; v < spine; ++v) edges.emplace_back(v, v + 1);
  int next = spine + 1;
  for (int v = 1; v <= spine; ++v) {
    for (int k = 0; k < leavesPerSpineVertex; ++k) edges.emplace_back(v, next++);
  }
  return GraphOf(next - 1, edges);
}

TGraphDef DoubleStar(int leftLeaves, int rightLeaves) {
  std::vector<std::pair<int, int>> edges{{1, 2}};
  int next = 3;
  for (int k = 0; k < leftLeaves; ++k) edges.emplace_back(1, next++);
  // Written leaf first, unlike the left leaves, so both edge orientations occur in one graph.
  for (int k = 0; k < rightLeaves; ++k) edges.emplace_back(next++, 2);
  return GraphOf(next - 1, edges);
}

std::vector<NamedGraph> Families(int maxN) {
  std::vector<NamedGraph> all;
  // A graph above maxN is dropped here, so the fixed entries below need no size checks of their
  // own.
  auto add = [&](const std::string& name, const TGraphDef& graph) {
    if (graph.VertexCount <= maxN) all.push_back({name, graph});
  };
  for (int n = 2; n <= maxN; ++n) {
    add("path " + std::to_string(n), Path(n));
    add("star " + std::to_string(n) + " centre 1", Star(n, 1));
    add("star " + std::to_string(n) + " centre n", Star(n, n));
  }
  add("spider 3x2", Spider(3, 2));
  add("spider 2x4", Spider(2, 4));
  add("spider 3x3", Spider(3, 3));
  add("spider 4x2", Spider(4, 2));
  add("caterpillar 3x1", Caterpillar(3, 1));
  add("caterpillar 3x2", Caterpillar(3, 2));
  add("caterpillar 4x1", Caterpillar(4, 1));
  add("caterpillar 5x1", Caterpillar(5, 1));
  add("double star 2+3", DoubleStar(2, 3));
  add("double star 3+4", DoubleStar(3, 4));
  add("double star 1+6", DoubleStar(1, 6));
  // Accepted graphs that are not trees: a cycle beside a path or an edge.
  add("triangle and edge", GraphOf(5, {{1, 2}, {2, 3}, {3, 1}, {4, 5}}));
  // The second component makes up for the edge that closes the cycle: 4 + 2 edges on 7 vertices,
  // as many as a tree has.
  add("square and path 3", GraphOf(7, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7}}));
  add("triangle and path 4", GraphOf(7, {{5, 6}, {1, 2}, {6, 7}, {2, 3}, {3, 1}, {4, 5}}));
  add("pentagon and edge", GraphOf(7, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}, {6, 7}}));
  add("two triangles and edge",
      GraphOf(8, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}, {7, 8}}));
  add("spider 3x2 with two more leaves at the centre",
      GraphOf(9, {{1, 2}, {2, 3}, {1, 4}, {4, 5}, {1, 6}, {6, 7}, {8, 1}, {1, 9}}));
  add("triangle with two tails of 2 and an edge",
      GraphOf(9, {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}, {6, 3}, {7, 6}, {8, 9}}));
  add("triangle with tail and path",
      GraphOf(9, {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {5, 6}, {6, 7}, {7, 8}, {8, 9}}));
  return all;
}

const char* DensePartName(DensePart part) {
  switch (part) {
    case DensePart::Complete4:
      return "K4";
    case DensePart::Complete5:
      return "K5";
    case DensePart::Wheel:
      return "wheel";
    case DensePart::Theta:
      return "theta";
    case DensePart::TwoCycles:
      return "two cycles";
    case DensePart::ThreeCycles:
      return "three cycles";
  }
  // Reached only by a value that is none of the enumerators.
  return "?";
}

const char* ForestKindName(ForestKind kind) {
  switch (kind) {
    case ForestKind::Paths:
      return "paths";
    case ForestKind::Stars:
      return "stars";
    case ForestKind::Trees:
      return "trees";
  }
  return "?";
}

namespace {

using Edges = std::vector<std::pair<int, int>>;

// A cycle through `vertices` in order.
void AddCycle(Edges& edges, const std::vector<int>& vertices) {
  // The remainder joins the last vertex back to the first: 1, 2, 3 gives 1-2, 2-3, 3-1. At least
  // three vertices are needed, as two would give the same edge twice.
  for (size_t i = 0; i < vertices.size(); ++i)
    edges.emplace_back(vertices[i], vertices[(i + 1) % vertices.size()]);
}

// The dense part on vertices 1..; returns its vertex count. `room` is the
// most vertices it may take; `extra` gets its edges beyond a tree's.
int AddDensePart(DensePart part, int room, std::mt19937& random, Edges& edges) {
  // Both ends are included. high must not be below low: high = low - 1 would make the divisor
  // zero.
  auto between = [&](int low, int high) {
    return low + static_cast<int>(random() % static_cast<std::uint32_t>(high - low + 1));
  };
  int next = 1;
  // Hands out the next unused numbers, so the order of the calls below fixes the numbering.
  auto fresh = [&](int count) {
    std::vector<int> vertices;
    for (int k = 0; k < count; ++k) vertices.push_back(next++);
    return vertices;
  };
  switch (part) {
    case DensePart::Complete4:
    case DensePart::Complete5: {
      const int size = part == DensePart::Complete4 ? 4 : 5;
      for (int a = 1; a <= size; ++a) {
        for (int b = a + 1; b <= size; ++b) edges.emplace_back(a, b);
      }
      return size;
    }
    case DensePart::Wheel: {
      // Rim k: k + 1 vertices, k extra edges, k trees of two or more.
      const int rim = between(4, std::max(4, (room - 1) / 3));
      // The hub is vertex 1 and the rim follows it. With room 16 the rim is 4 or 5; a rim of 5
      // takes 6 vertices and leaves 10, just enough for five trees of two.
      const int hub = next++;
      const std::vector<int> cycle = fresh(rim);
      AddCycle(edges, cycle);
      for (int v : cycle) edges.emplace_back(hub, v);
      return rim + 1;
    }
    case DensePart::Theta: {
      // Inner vertices of the three paths; at most one path without any.
      const int most = std::max(3, room - 4 - 2);
      // Each bound holds back one inner vertex for every path still to be drawn. With room 15,
      // most is 9; a = 4 and b = 4 leave c = 1. As b and c are at least 1, the edge between the
      // poles cannot occur twice.
      int a = between(0, std::min(4, most - 2));
      int b = between(1, std::min(5, most - a - 1));
      int c = between(1, std::min(5, most - a - b));
      const int pole1 = next++;
      const int pole2 = next++;
      for (int inner : {a, b, c}) {
        std::vector<int> path{pole1};
        for (int v : fresh(inner)) path.push_back(v);
        path.push_back(pole2);
        for (size_t i = 0; i + 1 < path.size(); ++i) edges.emplace_back(path[i], path[i + 1]);
      }
      return next - 1;
    }
    case DensePart::TwoCycles: {
      // Two trees need 4 vertices, and the second cycle adds at least 2 to the first. With room
      // 11, p is at most 5, and p = 5 leaves q = 3: 7 vertices and the 4 for the trees.
      const int p = between(3, std::min(7, room - 4 - 2));
      const int q = between(3, std::min(7, room - 4 - p + 1));
      std::vector<int> first = fresh(p);
      AddCycle(edges, first);
      std::vector<int> second{first[static_cast<size_t>(between(0, p - 1))]};
      for (int v : fresh(q - 1)) second.push_back(v);
      AddCycle(edges, second);
      return next - 1;
    }
    case DensePart::ThreeCycles: {
      // Below 13 vertices only a book fits: an edge and three paths
      // between its ends; otherwise also cycles sharing a vertex or a chain.
      const int shape = room < 13 ? 0 : between(0, 2);
      if (shape == 0) {
        const int pole1 = next++;
        const int pole2 = next++;
        edges.emplace_back(pole1, pole2);
        for (int k = 0; k < 3; ++k) {
          const int left = room - 6 - (next - 1) - (2 - k);  // one inner vertex for each later page
          std::vector<int> page{pole1};
          // One inner vertex at least, or the page would repeat the edge between the poles. With
          // room 15, pages of 3 and 3 leave 15 - 6 - 8 = 1 for the last.
          for (int v : fresh(between(1, std::max(1, std::min(3, left))))) page.push_back(v);
          page.push_back(pole2);
          for (size_t i = 0; i + 1 < page.size(); ++i) edges.emplace_back(page[i], page[i + 1]);
        }
        return next - 1;
      }
      std::vector<int> previous = fresh(3);
      AddCycle(edges, previous);
      const int shared = previous[0];
      for (int k = 0; k < 2; ++k) {
        // Holds back 6 vertices for three trees and 2 for a cycle still to come. A cycle adds one
        // vertex fewer than its length, hence left + 1 below. With room 13 both lengths are 3,
        // which makes 7 vertices in all.
        const int left = room - 6 - (next - 1) - 2 * (1 - k);
        const int length = between(3, std::max(3, std::min(5, left + 1)));
        // In a chain the new cycle hangs on entry 1 or 2 of the one before, never on entry 0,
        // where that one joins its own predecessor; so no vertex lies on all three.
        std::vector<int> cycle{shape == 2 ? previous[static_cast<size_t>(between(1, 2))] : shared};
        for (int v : fresh(length - 1)) cycle.push_back(v);
        AddCycle(edges, cycle);
        previous = cycle;
      }
      return next - 1;
    }
  }
  return 0;
}

// A tree on `vertices` (in their numbering order): a path along them, a
// star from the first, or a random tree numbered depth first.
void AddTree(ForestKind kind, const std::vector<int>& vertices, std::mt19937& random,
             Edges& edges) {
  const int size = static_cast<int>(vertices.size());
  if (kind == ForestKind::Paths) {
    for (int i = 0; i + 1 < size; ++i) edges.emplace_back(vertices[i], vertices[i + 1]);
  } else if (kind == ForestKind::Stars) {
    for (int i = 1; i < size; ++i) edges.emplace_back(vertices[0], vertices[i]);
  } else {
    // The tree is numbered 1..size, and the lookup below shifts by one to reach the numbers in
    // vertices.
    const TGraphDef tree =
        NumberedDepthFirst(RandomTree(size, static_cast<std::uint32_t>(random())));
    for (int e = 1; e <= tree.EdgeCount(); ++e)
      edges.emplace_back(vertices[tree.Edges[e].A - 1], vertices[tree.Edges[e].B - 1]);
  }
}

}  // namespace

TGraphDef DenseWithForest(DensePart part, ForestKind forest, int n, std::uint32_t seed) {
  std::mt19937 random(seed);
  Edges edges;
  const int dense = AddDensePart(part, n, random, edges);
  // Must be counted before any tree adds its edges. K4 has 6 edges on 4 vertices, so 3 trees; with
  // n = 12 these cover 8 vertices with 5 edges, and 6 + 5 = 11 = n - 1.
  const int trees = static_cast<int>(edges.size()) - dense + 1;
  // Sizes of at least 2 that fill the rest.
  std::vector<int> sizes(static_cast<size_t>(trees), 2);
  // Deals the vertices left over one at a time to random trees. In the K4 example with n = 12, 12
  // - 4 - 6 = 2 are dealt out.
  for (int left = n - dense - 2 * trees; left > 0; --left)
    ++sizes[random() % static_cast<std::uint32_t>(trees)];
  int next = dense + 1;
  for (int size : sizes) {
    std::vector<int> vertices;
    for (int k = 0; k < size; ++k) vertices.push_back(next++);
    AddTree(forest, vertices, random, edges);
  }
  return GraphOf(n, edges);
}

TGraphDef Scrambled(const TGraphDef& graph, std::uint32_t seed) {
  std::mt19937 random(seed);
  const int n = graph.VertexCount;
  std::vector<int> name(static_cast<size_t>(n) + 1);
  std::iota(name.begin(), name.end(), 0);
  // Slot 0 stays out of the shuffle, so every vertex gets a number in 1..n and no two share one.
  std::shuffle(name.begin() + 1, name.end(), random);
  Edges edges;
  for (int e = 1; e <= graph.EdgeCount(); ++e)
    edges.emplace_back(name[graph.Edges[e].A], name[graph.Edges[e].B]);
  std::shuffle(edges.begin(), edges.end(), random);
  return GraphOf(n, edges);
}
