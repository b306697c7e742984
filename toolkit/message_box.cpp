#include "toolkit/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {
MessageBoxSeam& Seam() {
  static MessageBoxSeam seam;
  return seam;
}

void Show(QWidget* parent, BoxKind kind, const std::string& text) {
  if (Seam()) {
    Seam()(kind, text);
    return;
  }
  QMessageBox box(kind == BoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                  QCoreApplication::applicationName(), QString::fromStdString(text),
                  QMessageBox::Ok, parent);
  // The text may hold what the user typed; it is shown as it is, never as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
}  // namespace

void ShowMessage(QWidget* parent, const std::string& text) { Show(parent, BoxKind::Message, text); }

void ShowErrorReport(QWidget* parent, const std::string& text) {
  Show(parent, BoxKind::Error, text);
}

MessageBoxSeam SetMessageBoxSeam(MessageBoxSeam seam) {
  MessageBoxSeam previous = std::move(Seam());
  Seam() = std::move(seam);
  return previous;
}
