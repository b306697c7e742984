#include "cli/draw_command.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdio>
#include <string>

#include "cli/labeled_input.h"
#include "cli/output.h"
#include "try/picture.h"
#include "try/picture_files.h"
#include "try/tikz_writer.h"

namespace {

// Qt's notes on its environment (no runtime folder and the like) are no
// concern of a user who asked for a picture; its errors still show.
void QuietNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  }
}

// The pictures are painted with the window's fonts, which need a Qt
// application; the offscreen platform keeps it off any display.
QByteArray QtPicture(const DrawOptions& options, const LabeledTree& read) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietNotes);
  int argc = 1;
  char name[] = "graceful";
  char* argv[] = {name, nullptr};
  const QGuiApplication application(argc, argv);
  const bool png = options.format == PictureFormat::Png;
  if (options.board) {
    const BoardPicture board = DescribeLabeledBoard(read.tree, read.numbers);
    return png ? PngBytes(BoardImage(board)) : BoardSvg(board);
  }
  const TreePicture tree = DescribeLabeledTree(read.tree, read.numbers, read.labeled);
  return png ? PngBytes(TreeImage(tree)) : TreeSvg(tree);
}

std::string Picture(const DrawOptions& options, const LabeledTree& read) {
  if (options.format == PictureFormat::Tikz) {
    return TikzDocument(TreeTikz(DescribeLabeledTree(read.tree, read.numbers, read.labeled)));
  }
  const QByteArray bytes = QtPicture(options, read);
  return bytes.toStdString();
}

}  // namespace

int RunDraw(const DrawOptions& options, const Edition& edition) {
  const LabeledTree read = ReadLabeledTree(options.input, edition, false);
  if (!read.accepted) {
    std::fprintf(stderr, "%s\n", read.message.c_str());
    return kBadInput;
  }
  const std::string picture = Picture(options, read);
  Output out(options.output);
  out.Write(picture);
  out.Close();
  return 0;
}
