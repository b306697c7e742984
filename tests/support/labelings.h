// Labelings as plain lists, and the literal counter order: the slow, obvious
// reading of the order that the search engines are checked against.
#pragma once

#include <functional>
#include <vector>

#include "common/graph.h"

using Labels = std::vector<int>;

// Labels of vertices 1..n.
Labels LabelsOf(const TLabeling& labeling, int n);

// Visits every labeling of n vertices in the counter order until `visit`
// returns false: Digits[1] counts fastest, and Labels[j] is the Digits[j]-th
// number still in the pool.
void WalkLiteralOrder(int n, const std::function<bool(const TLabeling&)>& visit);

// All n! labelings of the counter order.
std::vector<Labels> LiteralOrder(int n);

// Whether the labels (of vertices 1..n) give the edges distinct differences.
bool LiterallyGraceful(const TGraphDef& graph, const Labels& labels);
