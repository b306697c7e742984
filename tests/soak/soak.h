// The random-action soak shared by the three windows: a seeded generator, the
// list of actions taken, and the report that lets a failure be replayed.
// SOAK_SEED and SOAK_ACTIONS in the environment override the defaults.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "lang/platform_texts.h"
#include "tests/support/open_files.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_dir.h"
#include "lang/reader_texts.h"

namespace soak {

namespace fs = std::filesystem;

inline std::uint32_t EnvNumber(const char* name, std::uint32_t fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? static_cast<std::uint32_t>(std::stoul(value))
                                            : fallback;
}

// Whether this process holds a descriptor on a file of the current folder
// whose name starts with `prefix`.
inline bool HoldsOpenHere(std::string_view prefix) {
  const fs::path here = fs::current_path();
  return HoldsOpenAny([&](const fs::path& target) {
    return target.parent_path() == here && target.filename().string().starts_with(prefix);
  });
}

// A modal box of the real toolkit would block the soak: none may be open.
inline bool ModalBoxOpen() {
  if (QApplication::activeModalWidget() != nullptr) return true;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && w->isModal()) return true;
  }
  return false;
}

// Whether `text` is the pieces joined by decimal numbers (no leading zero):
// pieces[0] + number + pieces[1] + ... + pieces[last].
inline bool Fits(std::string_view text, std::initializer_list<std::string_view> pieces) {
  bool first = true;
  for (std::string_view piece : pieces) {
    if (!first) {
      std::size_t digits = 0;
      while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
      if (digits == 0 || (digits > 1 && text[0] == '0')) return false;
      text.remove_prefix(digits);
    }
    first = false;
    if (!text.starts_with(piece)) return false;
    text.remove_prefix(piece.size());
  }
  return text.empty();
}

// The standard report of a text that is no integer.
inline bool IsConversionReport(const std::string& text) {
  static const std::string empty = platform_texts::NotAnInteger("");
  static const std::size_t quote = empty.find("''");
  return text.size() >= empty.size() && text.compare(0, quote + 1, empty, 0, quote + 1) == 0 &&
         text.ends_with(empty.substr(quote + 1));
}

// One of the edge-list reader's messages.
inline bool IsReaderMessage(const std::string& text, const ReaderTexts& t) {
  return Fits(text, {t.tooManyVertices.before, t.tooManyVertices.after}) ||
         Fits(text, {t.wrongNumber.before, t.wrongNumber.after}) ||
         Fits(text, {t.badEdge.before, t.badEdge.after}) ||
         Fits(text, {t.linesEqual.before, t.linesEqual.middle, t.linesEqual.after}) ||
         Fits(text, {t.vertexNotIncluded.before, t.vertexNotIncluded.after});
}

class Run {
 public:
  explicit Run(std::uint32_t defaultSeed)
      : seed_(EnvNumber("SOAK_SEED", defaultSeed)),
        actions_(EnvNumber("SOAK_ACTIONS", 0)),
        rng_(seed_) {}

  // How many actions to take: SOAK_ACTIONS, or the window's default.
  int Actions(int fallback) const { return actions_ != 0 ? static_cast<int>(actions_) : fallback; }

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(int percent) { return Below(100) < percent; }
  template <typename T>
  const T& Any(const std::vector<T>& items) {
    return items[Below(static_cast<int>(items.size()))];
  }

  // A short text of characters that the conversion and the reader care about.
  std::string ShortText(int maxLength) {
    static const std::string alphabet = "0123456789 -+$xXaF,\t";
    std::string text;
    for (int i = Below(maxLength + 1); i > 0; --i)
      text += alphabet[Below(static_cast<int>(alphabet.size()))];
    return text;
  }

  void Record(std::string action) {
    ++kinds_[action.substr(0, action.find_first_of("\"0123456789"))];
    log_.push_back(std::move(action));
  }

  // How often each kind of action was taken.
  std::string Summary() const {
    std::ostringstream out;
    out << log_.size() << " actions, seed " << seed_ << ":";
    for (const auto& [kind, count] : kinds_) out << " [" << kind << "] " << count << ";";
    return out.str();
  }

  // The seed and every action so far, for the failure message.
  std::string Replay(const std::string& problem) const {
    std::ostringstream out;
    out << problem << "\nreplay with SOAK_SEED=" << seed_ << " SOAK_ACTIONS=" << log_.size()
        << "; actions:\n";
    for (std::size_t i = 0; i < log_.size(); ++i) out << "  " << i + 1 << ". " << log_[i] << "\n";
    return out.str();
  }

 private:
  std::uint32_t seed_;
  std::uint32_t actions_;
  std::mt19937 rng_;
  std::vector<std::string> log_;
  std::map<std::string, int> kinds_;
};

// Quotes a text for the action list, line breaks shown as |.
inline std::string Quoted(std::string text) {
  for (char& c : text) {
    if (c == '\n') c = '|';
  }
  return "\"" + text + "\"";
}

// Presses `key` where the focus is (on `window` when nothing has it) and
// records where it went.
inline void PressKey(Run& run, QWidget& window, Qt::Key key, const char* name) {
  QWidget* focus = QApplication::focusWidget();
  run.Record(std::string("press ") + name + " in " +
             (focus ? focus->objectName().toStdString() + "/" + focus->metaObject()->className()
                    : "the window"));
  QTest::keyClick(focus ? focus : &window, key);
}

// Runs `count` actions; after each one `problem` returns "" or what is wrong.
// Stops at the first problem with the replay report.
inline void Soak(Run& run, int count, const std::function<void()>& act,
                 const std::function<std::string()>& problem) {
  for (int i = 0; i < count; ++i) {
    act();
    QApplication::processEvents();
    const std::string wrong = problem();
    if (!wrong.empty()) {
      ADD_FAILURE() << run.Replay(wrong);
      return;
    }
  }
  std::cout << "soak: " << run.Summary() << std::endl;
}

// Soaks one edition of a window, in a fresh working folder for the files it
// writes: Soaker(run, form, texts) acts, names problems and records the
// message boxes in `messages`; `after` reports on the soaker once the run is
// over.
template <class Form, class Soaker, class Texts>
void SoakWindow(const Texts& texts, std::uint32_t seed, int actions,
                const std::function<void(const Soaker&)>& after = {}) {
  EnsureApplication();
  const TempWorkDir folder("soak");
  Run run(seed);
  Form form(texts);
  form.show();
  form.activateWindow();
  QApplication::processEvents();
  Soaker soaker(run, form, texts);
  Soak(
      run, run.Actions(actions),
      [&] {
        soaker.messages.clear();
        soaker.Act();
      },
      [&] { return soaker.Problem(); });
  if (after) after(soaker);
}

}  // namespace soak
