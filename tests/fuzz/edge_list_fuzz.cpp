// Properties of the edge-list reader on arbitrary memo text: an accepted graph
// is a simple graph on 2..20 vertices with n - 1 edges covering every vertex;
// a rejection is one of the edition's message forms; a conversion failure
// names a token that really does not convert.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/edge_list_reader.h"
#include "common/errors.h"
#include "common/str_to_int.h"
#include "lang/texts.h"

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n') {
      lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return lines;
}

std::string Escape(std::string_view s) {
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(std::string(s), special, R"(\$&)");
}

std::regex FormOf(const TextWithNumber& a) {
  return std::regex("^" + Escape(a.before) + "[1-9][0-9]*" + Escape(a.after) + "$");
}

std::regex FormOf(const TextWithTwoNumbers& a) {
  return std::regex("^" + Escape(a.before) + "[1-9][0-9]*" + Escape(a.middle) + "[1-9][0-9]*" +
                    Escape(a.after) + "$");
}

bool IsMessageForm(const std::string& message, const ReaderTexts& t) {
  // Compiling the forms costs far more than a run: once per table.
  static std::map<const ReaderTexts*, std::vector<std::regex>> forms;
  auto [entry, added] = forms.try_emplace(&t);
  if (added) {
    entry->second = {FormOf(t.tooManyVertices), FormOf(t.wrongNumber), FormOf(t.badEdge),
                     FormOf(t.linesEqual), FormOf(t.vertexNotIncluded)};
  }
  for (const std::regex& form : entry->second) {
    if (std::regex_match(message, form)) return true;
  }
  return false;
}

void CheckAccepted(const TGraphDef& g) {
  const int n = g.VertexCount;
  if (n < 2 || n > 20) std::abort();
  std::set<std::pair<int, int>> pairs;
  std::set<int> covered;
  for (int j = 1; j <= n - 1; ++j) {
    const int a = g.Edges[j].A, b = g.Edges[j].B;
    if (a < 1 || a > n || b < 1 || b > n || a == b) std::abort();
    if (!pairs.insert({std::min(a, b), std::max(a, b)}).second) std::abort();
    covered.insert(a);
    covered.insert(b);
  }
  if (static_cast<int>(covered.size()) != n) std::abort();
}

void Check(const std::vector<std::string>& lines, const ReaderTexts& texts) {
  try {
    const EdgeListResult r = ReadEdgeList(lines, texts);
    if (r.accepted) {
      CheckAccepted(r.graph);
      // n counts the lines before the first empty one (the first always)
      std::size_t read = 1;
      while (read < lines.size() && !lines[read].empty()) ++read;
      if (r.graph.VertexCount != static_cast<int>(read) + 1) std::abort();
    } else if (!IsMessageForm(r.message, texts)) {
      std::abort();
    }
  } catch (const ConversionError& e) {
    if (TryStrToInt(e.Text())) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines =
      SplitLines(std::string(reinterpret_cast<const char*>(data), size));
  static const ReaderTexts tables[] = {EnglishFindReaderTexts(), EnglishTryReaderTexts(),
                                       SlovakReaderTexts()};
  for (const ReaderTexts& texts : tables) Check(lines, texts);
  return 0;
}
