// The workbench's pictures: painted from descriptions that the form keeps, so
// that the context menu can save or copy exactly what g, tab and tabid show.
#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>

#include "toolkit/message_box.h"
#include "toolkit/widgets.h"
#include "try/drawing.h"
#include "try/picture_files.h"
#include "try/workbench_window.h"

void TForm1::ShowTree(const TVertexSet& present, const TEdgeTable& edges) {
  // TNumbers{} passes 0, no number, for each vertex; ShowEdgeMarks later adds its marks to this
  // same description.
  shownTree_ = DescribeTree(State, present, edges, TNumbers{});
  PaintTree(g->GetCanvas(), shownTree_);
}

void TForm1::ShowEdgeMarks(const TNumbers& numbers) {
  // Every edge's mark lands on the same spot, so new marks replace the old.
  shownTree_.marks.clear();
  AddEdgeMarks(shownTree_, ComputeEdgeMarks(State, numbers));
  PaintEdgeMarks(g->GetCanvas(), shownTree_);
}

void TForm1::ShowBoard(Picture* board, const TEdgeTable& edges, const TNumbers& numbers) {
  // The reference picks the member that is overwritten, so PictureSvg later writes the board as
  // last painted. Any board other than tab counts as tabid.
  BoardPicture& shown = board == tab ? shownTab_ : shownTabid_;
  shown = DescribeBoard(State.n(), edges, numbers);
  PaintBoard(board->GetCanvas(), shown);
}

void TForm1::OfferPictureMenu(Picture* area) {
  area->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(area, &QWidget::customContextMenuRequested, this, [this, area](const QPoint& at) {
    // The menu is built anew for each request and lives until exec returns; null means that
    // nothing is offered at the moment.
    if (std::unique_ptr<QMenu> menu = PictureMenu(area)) menu->exec(area->mapToGlobal(at));
  });
}

std::unique_ptr<QMenu> TForm1::PictureMenu(Picture* area) {
  if (Searching() || !area->HasPicture()) return nullptr;
  auto menu = std::make_unique<QMenu>(this);
  const PictureTexts& texts = texts_.pictures;
  connect(menu->addAction(FromUtf8(texts.savePng)), &QAction::triggered, this,
          [this, area] { SavePictureAs(area, false); });
  connect(menu->addAction(FromUtf8(texts.saveSvg)), &QAction::triggered, this,
          [this, area] { SavePictureAs(area, true); });
  connect(menu->addAction(FromUtf8(texts.copy)), &QAction::triggered, this,
          [this, area] { CopyPicture(area); });
  return menu;
}

QImage TForm1::PictureImage(Picture* area) {
  // The form is grabbed, not the area, because the boxes and labels over the picture are siblings
  // of the area and would be absent from its own image.
  return grab(area->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

QByteArray TForm1::PictureSvg(Picture* area) const {
  if (area != g) return BoardSvg(area == tab ? shownTab_ : shownTabid_);
  // The numbers go into a copy, so shownTree_ stays as painted. They are the texts now in the
  // boxes, whether or not they have been checked.
  TreePicture picture = shownTree_;
  for (TreePicture::Vertex& vertex : picture.vertices)
    vertex.number = e[vertex.v]->text().toStdString();
  return TreeSvg(picture);
}

void TForm1::SavePictureAs(Picture* area, bool svg) {
  const QString path = QFileDialog::getSaveFileName(this, FromUtf8(texts_.pictures.saveTitle),
                                                    QString(), svg ? "SVG (*.svg)" : "PNG (*.png)");
  // Cancelling the dialog gives an empty path, and nothing is written or reported.
  if (path.isEmpty()) return;
  if (svg) {
    SavePictureSvg(area, path);
  } else {
    SavePicturePng(area, path);
  }
}

bool TForm1::SavePicturePng(Picture* area, const QString& path) {
  return WritePicture(path, PngBytes(PictureImage(area)));
}

bool TForm1::SavePictureSvg(Picture* area, const QString& path) {
  return WritePicture(path, PictureSvg(area));
}

bool TForm1::WritePicture(const QString& path, const QByteArray& bytes) {
  // The reason doubles as the result: empty means that the file was written, any other text goes
  // into the message.
  const std::string reason = WriteBytes(path, bytes);
  if (reason.empty()) return true;
  ShowMessage(this, texts_.pictures.NotSaved(path.toStdString(), reason));
  return false;
}

void TForm1::CopyPicture(Picture* area) {
  QGuiApplication::clipboard()->setImage(PictureImage(area));
}
