/*
 * Checks the pictures a user can take out of the window as PNG, SVG or clipboard image, and the
 * same drawings made without a window. The window tests start from one checked path of seven
 * vertices and compare the exported data with the image on screen, with the layout's points and
 * with the number boxes lying over the picture. Widget positions are in window coordinates, so
 * they are moved by the picture's own position before they are compared with pixels. The window
 * tests run once per language, the windowless one once.
 */
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>
#include <QXmlStreamReader>

#include "tests/support/in_temp_dir.h"
#include "tests/try/workbench_fixture.h"
#include "tests/try/workbench_window_fixture.h"
#include "try/drawing.h"
#include "try/layout.h"
#include "try/picture_files.h"

namespace {
// The path 1-2-..-7 numbered 1 7 2 6 3 5 4 and checked: every mark green.
void ConfirmNumberedPath(TForm1& form) {
  // The differences are 6, 5, 4, 3, 2, 1, each once, which is what makes the marks green.
  form.Memo1->setPlainText("1 2\n2 3\n3 4\n4 5\n5 6\n6 7");
  form.Button1Click();
  const char* numbers[] = {"1", "7", "2", "6", "3", "5", "4"};
  for (int v = 1; v <= 7; ++v) form.e[v]->setText(numbers[v - 1]);
  // Numbers typed into the boxes reach the state and the picture only through this check, which
  // also makes the first history entry.
  form.Button2Click();
}

class TryPictures : public TryEachEdition {
 protected:
  // The window has to exist and be active before the path is typed in. The tests rely on what this
  // leaves: green marks, HistoryPos 1 and a drawn board.
  void SetUp() override {
    TryEachEdition::SetUp();
    Activate();
    ConfirmNumberedPath(*form);
  }
  // The children of the window drawn over the area, in its coordinates.
  // Without the number boxes when `withBoxes` is false.
  std::vector<QRect> Covers(QWidget* area, bool withBoxes = true) const {
    std::vector<QRect> covers;
    // Only direct children, because their geometry is in the window's coordinates just like that
    // of the area. A deeper child's would be relative to its own parent.
    for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child == area || !child->isVisible()) continue;
      if (!withBoxes && qobject_cast<QLineEdit*>(child) != nullptr) continue;
      const QRect over = child->geometry().intersected(area->geometry());
      if (!over.isEmpty()) covers.push_back(over.translated(-area->pos()));
    }
    return covers;
  }
  // The process id in the name keeps test processes that run at the same time from writing the
  // same file. No file or folder is created here.
  static std::string Temp(const char* name) {
    return (fs::temp_directory_path() / (std::to_string(::getpid()) + name)).string();
  }
};

TEST_P(TryPictures, ThePngIsWhatTheWindowShowsThere) {
  const std::string path = Temp("tree.png");
  ASSERT_TRUE(form->SavePicturePng(form->g, QString::fromStdString(path)));
  // The loader picks its own pixel format; RGB32 makes the raw pixel values comparable with those
  // of the window's image.
  const QImage saved = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
  // Removed before the checks, so a failed ASSERT leaves no file behind.
  fs::remove(path);
  ASSERT_EQ(saved.size(), QSize(500, 500));
  // The number boxes are painted into the PNG but are separate widgets on screen, so their areas
  // are left out of the comparison as well.
  const std::vector<QRect> covers = Covers(form->g);
  int compared = 0;
  for (int y = 0; y < 500; ++y) {
    for (int x = 0; x < 500; ++x) {
      const bool covered = std::any_of(covers.begin(), covers.end(),
                                       [&](const QRect& r) { return r.contains(x, y); });
      if (covered) continue;
      ++compared;
      ASSERT_EQ(saved.pixel(x, y), form->g->Image().pixel(x, y)) << x << ", " << y;
    }
  }
  // Of 250,000 pixels at least four fifths must have been compared; otherwise large covers could
  // make the loop pass without testing much.
  EXPECT_GT(compared, 200000);
  // The yellow boxes are in the picture, on their vertices.
  const QPoint box = form->e[4]->geometry().bottomRight() - form->g->pos() - QPoint(1, 1);
  // A point just inside the lower right corner of box 4, clear of its border.
  EXPECT_EQ(FromQColor(saved.pixelColor(box)), clYellow);

  // Nothing lies over the board: its PNG is the board's own image.
  ASSERT_TRUE(form->SavePicturePng(form->tab, QString::fromStdString(path)));
  // A whole-image comparison works here, as there is no covered area to leave out.
  EXPECT_EQ(QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32),
            form->tab->Image());
  fs::remove(path);
}

TEST_P(TryPictures, TheSvgHoldsTheTreeAtTheLayoutsPointsAndLooksLikeThePng) {
  const QByteArray svg = form->PictureSvg(form->g);
  QXmlStreamReader xml(svg);
  int discs = 0, edges = 0;
  std::vector<std::pair<std::string, QPointF>> drawn;
  while (!xml.atEnd()) {
    // Only opening tags matter; without this test closing tags would be counted as well.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes a = xml.attributes();
    if (xml.name() == u"circle") {
      ++discs;
      const QPointF centre(a.value("cx").toDouble(), a.value("cy").toDouble());
      bool atAVertex = false;
      for (int v = 1; v <= 7; ++v) {
        const TPoint p = GridPoint(form->State, v);
        // The coordinates come back from decimal text, so a small distance is allowed instead of
        // exact equality.
        atAVertex |= QLineF(centre, QPointF(p.x, p.y)).length() < 0.01;
      }
      EXPECT_TRUE(atAVertex) << centre.x() << ", " << centre.y();
      EXPECT_EQ(a.value("r").toDouble(), 15);
    } else if (xml.name() == u"polyline") {
      ++edges;
    } else if (xml.name() == u"text") {
      // The position has to be taken before readElementText, which moves the reader on to the
      // closing tag.
      const QPointF at(a.value("x").toDouble(), a.value("y").toDouble());
      drawn.emplace_back(xml.readElementText().trimmed().toStdString(), at);
    }
  }
  // atEnd is also true after a parse error, so a broken document would just end the loop early.
  // This check tells the two apart.
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(discs, 7);
  EXPECT_EQ(edges, 6);
  // Each vertex's number inside its box; the marks' differences 6..1 besides.
  for (int v = 1; v <= 7; ++v) {
    const QRectF box = QRectF(form->e[v]->geometry()).translated(-form->g->pos());
    const std::string number = form->e[v]->text().toStdString();
    // Looks for the number and its place together: the marks' differences 1 to 6 are texts too, so
    // the value alone could be found in the wrong spot.
    EXPECT_TRUE(
        std::any_of(drawn.begin(), drawn.end(),
                    [&](const auto& t) { return t.first == number && box.contains(t.second); }))
        << "vertex " << v;
  }
  // Seven vertex numbers and six differences, 13 in all, so no text is missing or drawn twice.
  EXPECT_EQ(drawn.size(), 7u + 6u);

  // Rendered, it matches the window's pixels where no label or button lies
  // over the picture, but for the antialiased rims of discs, lines and text
  // (the window draws them without antialiasing, the SVG renderer with it,
  // and the text's glyphs are hinted differently) and the box's text cursor.
  QImage rendered(500, 500, QImage::Format_RGB32);
  // A new QImage has undefined content, and the SVG need not paint each pixel.
  rendered.fill(Qt::white);
  {
    // The inner block ends the painter before the image is read.
    QPainter painter(&rendered);
    QSvgRenderer(svg).render(&painter);
  }
  const QImage shown = form->PictureImage(form->g);
  // Number boxes are not left out this time: both the SVG and PictureImage contain them, so they
  // can be compared.
  const std::vector<QRect> covers = Covers(form->g, false);
  int differing = 0;
  for (int y = 0; y < 500; ++y) {
    for (int x = 0; x < 500; ++x) {
      if (std::any_of(covers.begin(), covers.end(),
                      [&](const QRect& r) { return r.contains(x, y); }))
        continue;
      const QColor a = rendered.pixelColor(x, y), b = shown.pixelColor(x, y);
      // The largest gap in one colour channel decides. Up to 64 passes as a slight shade at an
      // edge; a wrong colour, such as red for green, goes far beyond it.
      const int d = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                              std::abs(a.blue() - b.blue())});
      if (d > 64) ++differing;
    }
  }
  EXPECT_LT(differing, 2000) << differing;  // twice the 991 measured, 0.8% of the picture
}

TEST_P(TryPictures, TheBoardsSvgHasItsDiscsAndNumbers) {
  QXmlStreamReader xml(form->PictureSvg(form->tab));
  int discs = 0, numbers = 0;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"circle") ++discs;
    if (xml.name() == u"text") ++numbers;
  }
  // Without this a document cut short by an error would show up only as wrong counts.
  ASSERT_FALSE(xml.hasError());
  EXPECT_EQ(discs, 12);    // two per edge
  EXPECT_EQ(numbers, 14);  // 1..7 beside the rows and under the columns
}

// Two ways to fail: the PNG can't even be opened because its folder is missing, while /dev/full
// opens but refuses the written data. The second catches code that checks only the opening.
TEST_P(TryPictures, AFileThatCannotBeWrittenIsReportedAndNothingChanges) {
  const QImage before = form->g->Image();
  const std::string missing = Temp("_missing_folder/tree.png");
  // The boxes are cleared in each round, so the count of 1 belongs to one failed save.
  for (const std::string& path : {missing, std::string("/dev/full")}) {
    SCOPED_TRACE(path);
    boxes.clear();
    const bool svg = path == "/dev/full";
    const QString file = QString::fromStdString(path);
    EXPECT_FALSE(svg ? form->SavePictureSvg(form->g, file) : form->SavePicturePng(form->g, file));
    ASSERT_EQ(boxes.size(), 1u);
    const std::string expected = std::string(texts->pictures.notSavedBefore) + path +
                                 std::string(texts->pictures.notSavedMiddle);
    EXPECT_EQ(boxes[0].kind, BoxKind::Message);
    // rfind with position 0 tests whether the text starts with the expected part. The reason after
    // it comes from the system and is not fixed.
    EXPECT_EQ(boxes[0].text.rfind(expected, 0), 0u) << boxes[0].text;
    EXPECT_GT(boxes[0].text.size(), expected.size() + 1);  // a reason follows
  }
  EXPECT_FALSE(fs::exists(missing));
  // A failed save must leave the picture, the history and the typed numbers as SetUp made them.
  EXPECT_EQ(form->g->Image(), before);
  EXPECT_EQ(form->State.HistoryPos, 1);
  EXPECT_EQ(form->e[2]->text(), "7");
}

TEST_P(TryPictures, TheMenuOffersSaveAndCopyButNotDuringASearch) {
  const std::unique_ptr<QMenu> menu = form->PictureMenu(form->g);
  ASSERT_NE(menu, nullptr);
  std::vector<std::string> entries;
  for (QAction* action : menu->actions()) entries.push_back(action->text().toStdString());
  EXPECT_EQ(entries, (std::vector<std::string>{std::string(texts->pictures.savePng),
                                               std::string(texts->pictures.saveSvg),
                                               std::string(texts->pictures.copy)}));
  // An area without a picture gets no menu at all, so callers have to expect null.
  EXPECT_EQ(form->PictureMenu(form->tabid), nullptr);  // no recommendation drawn yet

  // Entry 2 is the copy action, as the list above has just confirmed.
  menu->actions()[2]->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            form->PictureImage(form->g));

  // A tree of 10 vertices keeps the search going long enough to look.
  form->Memo1->setPlainText("1 2\n2 3\n3 4\n4 5\n5 6\n6 7\n7 8\n8 9\n9 10");
  form->Button1Click();
  bool ran = false;
  // A zero timer fires as soon as events are handled, and Button3Click handles them while it
  // searches. The checks therefore run in the middle of the search.
  QTimer::singleShot(0, form, [&] {
    ran = true;
    EXPECT_TRUE(form->Searching());
    EXPECT_EQ(form->PictureMenu(form->g), nullptr);
    EXPECT_EQ(form->PictureMenu(form->tab), nullptr);
    // Closing asks the search to stop, so that Button3Click returns soon.
    form->close();
  });
  form->Button3Click();
  // If the timer had not fired, the checks inside it would have been skipped without a failure.
  EXPECT_TRUE(ran);
}

// Without a window, as the command line draws: the boxes are painted in.
TEST(TryPictureImages, TheTreeImageHasTheWindowsPictureWithTheBoxesPaintedIn) {
  EnsureApplication();
  TGraphDef path;
  // Edges are filled from index 1, six of them for seven vertices, the same path the window tests
  // type in.
  path.VertexCount = 7;
  for (int j = 1; j < 7; ++j) path.Edges[j] = {std::uint8_t(j), std::uint8_t(j + 1)};
  const TNumbers numbers = Numbers({1, 7, 2, 6, 3, 5, 4});
  const TreePicture picture = DescribeLabeledTree(path, numbers, true);
  const QImage image = TreeImage(picture);
  ASSERT_EQ(picture.marks.size(), 6u);
  for (const TreePicture::Mark& mark : picture.marks) {
    EXPECT_EQ(FromQColor(image.pixelColor(mark.centre.x - 8, mark.centre.y + 7)), clGreen);
  }
  const TPoint v1 = picture.vertices[0].centre;
  // Vertex 1 lies 200 pixels to the right of the middle (250, 250) of the 500-pixel picture.
  EXPECT_EQ(v1, (TPoint{450, 250}));
  EXPECT_EQ(FromQColor(image.pixelColor(v1.x + 9, v1.y + 9)), clYellow);  // the box
  // 12 pixels from the centre is outside the box, which reaches about 10, but still inside the
  // disc of radius 15.
  EXPECT_EQ(FromQColor(image.pixelColor(v1.x + 12, v1.y)), clBlack);      // the disc's ring
  EXPECT_EQ(FromQColor(image.pixelColor(10, 10)), clAqua);
  // Some of the box's pixels are the number's.
  int ink = 0;
  // Counts black pixels within the box's area. The exact number depends on the font, so only a few
  // are asked for.
  for (int y = v1.y - 10; y < v1.y + 10; ++y)
    for (int x = v1.x - 10; x < v1.x + 10; ++x)
      ink += FromQColor(image.pixelColor(x, y)) == clBlack;
  EXPECT_GT(ink, 3);

  const QImage board = BoardImage(DescribeLabeledBoard(path, numbers));
  QImage drawn(250, 250, QImage::Format_RGB32);
  drawn.fill(Qt::white);
  Canvas canvas(drawn);
  DrawChessboard(canvas, 7, path.Edges, numbers);
  // The described board and the one drawn directly by DrawChessboard must agree in each pixel, so
  // a change to one way of drawing has to be made in the other.
  EXPECT_EQ(board, drawn);
}

// The values pick the language edition; each TEST_P above runs once with either.
INSTANTIATE_TEST_SUITE_P(Editions, TryPictures, ::testing::Values("en", "sk"));
}  // namespace
