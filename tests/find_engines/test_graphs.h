// Graphs for the cross-checks: seeded random trees and small families.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/graph.h"
#include "tests/support/graphs.h"

// A random tree of n vertices with shuffled vertex numbers, edge order and
// edge orientation; the same seed gives the same tree.
TGraphDef RandomTree(int n, std::uint32_t seed);
// n - 1 distinct edges at random, every vertex on one of them (as the reader
// requires), connected or not: cycles, paths, trees and what lies between.
TGraphDef RandomGraph(int n, std::uint32_t seed);
// The same tree numbered as people type trees: depth first from its first
// leaf, each edge written from the lower number, edges in order.
TGraphDef NumberedDepthFirst(const TGraphDef& tree);

struct NamedGraph {
  std::string name;
  TGraphDef graph;
};

TGraphDef Spider(int legs, int legLength);  // numbered leg by leg
TGraphDef Caterpillar(int spine, int leavesPerSpineVertex);
TGraphDef DoubleStar(int leftLeaves, int rightLeaves);

// Paths, stars, caterpillars, spiders, double stars and non-trees with at
// most maxN vertices.
std::vector<NamedGraph> Families(int maxN);

// Accepted graphs that are not trees: a dense part beside a forest of as
// many trees as the dense part has edges beyond a tree's, each tree of two
// or more vertices, numbered part by part (the dense part first, around its
// cycles; each tree depth first). Sizes of the parts vary with the seed.
enum class DensePart {
  Complete4,    // K4 (also the wheel with three spokes)
  Complete5,    // K5
  Wheel,        // a hub joined to every vertex of a cycle of 4 or more
  Theta,        // two vertices joined by three disjoint paths
  TwoCycles,    // two cycles sharing one vertex
  ThreeCycles,  // three cycles, sharing one vertex or in a chain
};
enum class ForestKind { Paths, Stars, Trees };
const char* DensePartName(DensePart part);
const char* ForestKindName(ForestKind kind);
// n must leave room for the trees: at least the dense part's smallest size
// plus two vertices per tree.
TGraphDef DenseWithForest(DensePart part, ForestKind forest, int n, std::uint32_t seed);
// The same graph with its vertices renumbered and its edges reordered at random.
TGraphDef Scrambled(const TGraphDef& graph, std::uint32_t seed);
