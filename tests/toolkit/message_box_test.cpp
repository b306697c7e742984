#include "toolkit/message_box.h"

#include <gtest/gtest.h>

#include "tests/support/qt_application.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

namespace {

struct Shown {
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  bool seen = false;
};

// Reads the real modal box once it is up, then presses its OK button.
Shown ShowAndAnswer(void (*show)(QWidget*, const std::string&), const std::string& text) {
  EnsureApplication();
  Shown shown;
  QTimer::singleShot(0, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    shown.seen = true;
    shown.text = box->text();
    shown.format = box->textFormat();
    box->button(QMessageBox::Ok)->click();
  });
  show(nullptr, text);
  return shown;
}

// The boxes show their text letter for letter, even a text typed by the user
// that looks like markup (a token such as <b>1</b> in the conversion report).
TEST(MessageBox, ShowsTheTextAsPlainText) {
  const std::string texts[] = {"'<b>1</b>' is not a valid integer value.",
                               "'&lt;' is not a valid integer value."};
  for (const std::string& text : texts) {
    for (auto show : {&ShowMessage, &ShowErrorReport}) {
      const Shown shown = ShowAndAnswer(show, text);
      ASSERT_TRUE(shown.seen) << text;
      EXPECT_EQ(shown.text.toStdString(), text);
      EXPECT_EQ(shown.format, Qt::PlainText) << text;
    }
  }
}

}  // namespace
