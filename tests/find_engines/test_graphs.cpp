#include "tests/find_engines/test_graphs.h"

#include <algorithm>
#include <numeric>
#include <random>

TGraphDef RandomTree(int n, std::uint32_t seed) {
  std::mt19937 random(seed);
  auto below = [&](int k) { return static_cast<int>(random() % static_cast<std::uint32_t>(k)); };
  std::vector<int> names(n);
  std::iota(names.begin(), names.end(), 1);
  for (int i = n - 1; i > 0; --i) std::swap(names[i], names[below(i + 1)]);
  std::vector<std::pair<int, int>> edges;
  for (int v = 1; v < n; ++v) {
    std::pair<int, int> edge{names[v], names[below(v)]};
    if (below(2) == 1) std::swap(edge.first, edge.second);
    edges.push_back(edge);
  }
  for (int i = static_cast<int>(edges.size()) - 1; i > 0; --i)
    std::swap(edges[i], edges[below(i + 1)]);
  return GraphOf(n, edges);
}

TGraphDef RandomGraph(int n, std::uint32_t seed) {
  std::mt19937 random(seed);
  for (;;) {
    std::vector<std::pair<int, int>> pairs;
    for (int a = 1; a <= n; ++a) {
      for (int b = a + 1; b <= n; ++b) pairs.emplace_back(a, b);
    }
    std::shuffle(pairs.begin(), pairs.end(), random);
    pairs.resize(n - 1);
    std::vector<bool> covered(n + 1, false);
    for (const auto& [a, b] : pairs) covered[a] = covered[b] = true;
    if (std::count(covered.begin() + 1, covered.end(), false) == 0) return GraphOf(n, pairs);
  }
}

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
  for (int k = 0; k < rightLeaves; ++k) edges.emplace_back(next++, 2);
  return GraphOf(next - 1, edges);
}

std::vector<NamedGraph> Families(int maxN) {
  std::vector<NamedGraph> all;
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
