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
