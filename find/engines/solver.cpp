#include "solver.h"

#include <bit>

namespace {

bool Single(std::uint32_t m) { return m != 0 && (m & (m - 1)) == 0; }
int Low(std::uint32_t m) { return std::countr_zero(m); }
int High(std::uint32_t m) { return 31 - std::countl_zero(m); }
constexpr std::uint32_t kOddLabels = 0xAAAAAAAAu;

}  // namespace

GracefulSolver::GracefulSolver(const TGraphDef& graph, StepPump& pump)
    : n_(graph.VertexCount), m_(graph.EdgeCount()), pump_(pump) {
  fullLabels_ = ((Mask{1} << (n_ + 1)) - 1) & ~Mask{1};
  fullDiffs_ = ((Mask{1} << n_) - 1) & ~Mask{1};
  std::array<int, kMaxVertices + 1> degree{};
  for (int e = 0; e < m_; ++e) {
    eu_[e] = graph.Edges[e + 1].A;
    ev_[e] = graph.Edges[e + 1].B;
    ++degree[eu_[e]];
    ++degree[ev_[e]];
    neighbours_[eu_[e]] |= Mask{1} << ev_[e];
    neighbours_[ev_[e]] |= Mask{1} << eu_[e];
  }
  for (int v = 1; v <= n_; ++v) {
    if (degree[v] % 2 == 1) oddVertices_.push_back(v);
  }
  // The differences sum to 1 + ... + m, and each difference has the parity
  // of the sum of its two labels.
  parity_ = (m_ * (m_ + 1) / 2) % 2;
}

std::vector<std::pair<int, int>> GracefulSolver::TwinPairs() const {
  std::vector<std::pair<int, int>> pairs;
  for (int v = 1; v <= n_; ++v) {
    for (int w = v + 1; w <= n_; ++w) {
      if (neighbours_[w] == neighbours_[v]) {
        pairs.emplace_back(v, w);
        break;  // a chain through each class is enough
      }
    }
  }
  return pairs;
}

bool GracefulSolver::EdgePass(State& s, bool& changed) const {
  for (int e = 0; e < m_; ++e) {
    const int u = eu_[e];
    const int v = ev_[e];
    const Mask du = s.dom[u];
    const Mask dv = s.dom[v];
    const Mask de = s.diffs[e];
    Mask ne = 0;
    Mask nu = 0;
    for (Mask rest = de; rest != 0; rest &= rest - 1) {
      const int d = Low(rest);
      const Mask reach = du & ((dv << d) | (dv >> d));
      if (reach != 0) {
        ne |= Mask{1} << d;
        nu |= reach;
      }
    }
    if (ne == 0) return false;
    Mask nv = 0;
    for (Mask rest = ne; rest != 0; rest &= rest - 1) {
      const int d = Low(rest);
      nv |= dv & ((nu << d) | (nu >> d));
    }
    if (ne != de || nu != du || nv != dv) {
      s.diffs[e] = ne;
      s.dom[u] = nu;
      s.dom[v] = nv;
      changed = true;
    }
  }
  return true;
}

bool GracefulSolver::LabelPass(State& s, bool& changed) const {
  // Every label is used exactly once: n labels on n vertices.
  Mask once = 0;
  Mask twice = 0;
  Mask fixed = 0;
  for (int v = 1; v <= n_; ++v) {
    const Mask d = s.dom[v];
    twice |= once & d;
    once |= d;
    if (Single(d)) {
      if (fixed & d) return false;
      fixed |= d;
    }
  }
  if (once != fullLabels_) return false;
  const Mask unique = once & ~twice;
  for (int v = 1; v <= n_; ++v) {
    const Mask d = s.dom[v];
    if (Single(d)) continue;
    Mask nd = d & ~fixed;
    const Mask only = nd & unique;
    if (only != 0) {
      if (!Single(only)) return false;
      nd = only;
    }
    if (nd == 0) return false;
    if (nd != d) {
      s.dom[v] = nd;
      changed = true;
    }
  }
  return true;
}

bool GracefulSolver::DiffPass(State& s, bool& changed) const {
  // Every difference 1..m is used by exactly one edge.
  Mask once = 0;
  Mask twice = 0;
  Mask fixed = 0;
  for (int e = 0; e < m_; ++e) {
    const Mask d = s.diffs[e];
    twice |= once & d;
    once |= d;
    if (Single(d)) {
      if (fixed & d) return false;
      fixed |= d;
    }
  }
  if (once != fullDiffs_) return false;
  const Mask unique = once & ~twice;
  for (int e = 0; e < m_; ++e) {
    const Mask d = s.diffs[e];
    if (Single(d)) continue;
    Mask nd = d & ~fixed;
    const Mask only = nd & unique;
    if (only != 0) {
      if (!Single(only)) return false;
      nd = only;
    }
    if (nd == 0) return false;
    if (nd != d) {
      s.diffs[e] = nd;
      changed = true;
    }
  }
  return true;
}

bool GracefulSolver::OrderPass(State& s, bool& changed) const {
  for (const auto& [a, b] : less_) {
    const Mask da = s.dom[a];
    const Mask db = s.dom[b];
    const Mask nb = db & ~((Mask{2} << Low(da)) - 1);
    if (nb == 0) return false;
    const Mask na = da & ((Mask{1} << High(nb)) - 1);
    if (na == 0) return false;
    if (na != da || nb != db) {
      s.dom[a] = na;
      s.dom[b] = nb;
      changed = true;
    }
  }
  return true;
}

bool GracefulSolver::ParityPass(State& s, bool& changed) const {
  int sum = 0;
  int open = 0;
  int openCount = 0;
  for (int v : oddVertices_) {
    if (Single(s.dom[v])) {
      sum += Low(s.dom[v]);
    } else {
      ++openCount;
      open = v;
    }
  }
  if (openCount == 0) return sum % 2 == parity_;
  if (openCount > 1) return true;
  const bool wantOdd = ((parity_ - sum) & 1) != 0;
  const Mask nd = s.dom[open] & (wantOdd ? kOddLabels : ~kOddLabels);
  if (nd == 0) return false;
  if (nd != s.dom[open]) {
    s.dom[open] = nd;
    changed = true;
  }
  return true;
}

bool GracefulSolver::Propagate(State& s) const {
  bool changed = true;
  while (changed) {
    changed = false;
    if (!EdgePass(s, changed) || !LabelPass(s, changed) || !DiffPass(s, changed) ||
        !OrderPass(s, changed) || !ParityPass(s, changed)) {
      return false;
    }
  }
  return true;
}

TLabeling GracefulSolver::LabelingOf(const State& s) const {
  TLabeling labeling;
  for (int v = 1; v <= n_; ++v) labeling.Labels[v] = static_cast<std::uint8_t>(Low(s.dom[v]));
  return labeling;
}

GracefulSolver::Step GracefulSolver::Search(const State& parent) {
  ++nodes_;
  if (!pump_()) return Step::Stop;
  State s = parent;
  if (!Propagate(s)) return Step::Go;

  int bestVertex = 0;
  int bestSize = 99;
  for (int v = 1; v <= n_; ++v) {
    const int size = std::popcount(s.dom[v]);
    if (size > 1 && size < bestSize) {
      bestSize = size;
      bestVertex = v;
    }
  }
  if (bestVertex == 0) {
    if (firstOnly_) {
      found_ = LabelingOf(s);
      return Step::Done;
    }
    if (!sink_(LabelingOf(s))) {
      aborted_ = true;
      return Step::Stop;
    }
    return Step::Go;
  }

  // A difference is settled once an edge with both ends labelled holds it.
  Mask settled = 0;
  for (int e = 0; e < m_; ++e) {
    if (Single(s.dom[eu_[e]]) && Single(s.dom[ev_[e]])) settled |= s.diffs[e];
  }
  int bestDiff = 0;
  int bestPlacements = bestSize + 1;  // a tie goes to the difference
  for (Mask rest = fullDiffs_ & ~settled; rest != 0;) {
    const int d = High(rest);
    rest &= ~(Mask{1} << d);
    int placements = 0;
    for (int e = 0; e < m_ && placements < bestPlacements; ++e) {
      if (!(s.diffs[e] & (Mask{1} << d))) continue;
      const Mask du = s.dom[eu_[e]];
      const Mask dv = s.dom[ev_[e]];
      placements += std::popcount(du & (dv << d)) + std::popcount(du & (dv >> d));
    }
    if (placements < bestPlacements) {
      bestPlacements = placements;
      bestDiff = d;
    }
  }

  if (bestDiff == 0) {
    for (Mask rest = s.dom[bestVertex]; rest != 0; rest &= rest - 1) {
      State child = s;
      child.dom[bestVertex] = rest & (~rest + 1);
      const Step step = Search(child);
      if (step != Step::Go) return step;
    }
    return Step::Go;
  }
  const int d = bestDiff;
  for (int e = 0; e < m_; ++e) {
    if (!(s.diffs[e] & (Mask{1} << d))) continue;
    const int u = eu_[e];
    const int v = ev_[e];
    const Mask du = s.dom[u];
    const Mask dv = s.dom[v];
    for (int side = 0; side < 2; ++side) {
      // side 0: u above v; side 1: u below v.
      const Mask starts = side == 0 ? du & (dv << d) : du & (dv >> d);
      for (Mask rest = starts; rest != 0; rest &= rest - 1) {
        const int a = Low(rest);
        State child = s;
        child.dom[u] = Mask{1} << a;
        child.dom[v] = Mask{1} << (side == 0 ? a - d : a + d);
        child.diffs[e] = Mask{1} << d;
        const Step step = Search(child);
        if (step != Step::Go) return step;
      }
    }
  }
  return Step::Go;
}

GracefulSolver::Outcome GracefulSolver::FindOne(TLabeling& out) {
  State root;
  root.dom.fill(0);
  root.diffs.fill(0);
  for (int v = 1; v <= n_; ++v) root.dom[v] = fullLabels_;
  for (int e = 0; e < m_; ++e) root.diffs[e] = fullDiffs_;
  firstOnly_ = true;
  const Step step = Search(root);
  if (step == Step::Done) {
    out = found_;
    return Outcome::Found;
  }
  return step == Step::Stop ? Outcome::Stopped : Outcome::None;
}

GracefulSolver::Outcome GracefulSolver::Enumerate(
    const std::function<bool(const TLabeling&)>& sink) {
  State root;
  root.dom.fill(0);
  root.diffs.fill(0);
  for (int v = 1; v <= n_; ++v) root.dom[v] = fullLabels_;
  for (int e = 0; e < m_; ++e) root.diffs[e] = fullDiffs_;
  firstOnly_ = false;
  sink_ = sink;
  aborted_ = false;
  const Step step = Search(root);
  sink_ = nullptr;
  if (step == Step::Stop) return aborted_ ? Outcome::Aborted : Outcome::Stopped;
  return Outcome::Complete;
}
