/*
 * Splits a memo's raw text into UTF-8 strings, one for each line, blank ones included.
 */
#include "toolkit/memo_lines.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextDocument>

std::vector<std::string> MemoLines(const QPlainTextEdit& memo) {
  static const QRegularExpression kLineEnd(QStringLiteral("[\u2028\u2029\n]"));
  std::vector<std::string> lines;
  // An empty memo gives one empty string.
  for (const QString& line : memo.document()->toRawText().split(kLineEnd)) {
    lines.push_back(line.toStdString());
  }
  return lines;
}
