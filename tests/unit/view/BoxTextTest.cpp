// Multi-line boxes break their lines as the desktop's box does, in one pass
// over the text, the same way on the display and on paper; the display holds
// only the lines in sight and keeps the caret's line among them.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>
#include <utility>
#include <vector>

#include "RecordingScreen.h"
#include "view/BoxText.h"
#include "view/ControlWidgets.h"
#include "view/Fonts.h"
#include "view/ScreenPainter.h"
#include "view/ScreenView.h"
#include "view/Units.h"

namespace qv {
namespace {

QStringList lineTexts(const QString& text, const QVector<TextLine>& lines) {
  QStringList shown;
  for (const TextLine& line : lines) shown << text.mid(line.start, line.length);
  return shown;
}

TEST(BoxText, LinesBreakAsTheDesktopsBoxBreaksThem) {
  const QFont font = qtFont(Font{QStringLiteral("Tahoma"), 10}, PixelsPerPoint);
  const QFontMetricsF m(font);
  struct Case {
    const char* text;
    const char* widest;  // the widest text a line takes
    QStringList lines;
    int maxLines = -1;
  };
  const Case cases[] = {
      {"AAAA BBBB", "AAAA B", {"AAAA ", "BBBB"}},                                  // after the blank
      {"AAAA      BBBB", "AAAA B", {"AAAA      ", "BBBB"}},                        // blanks hang at the edge
      {"SMITH-JONES", "SMITH-JO", {"SMITH-", "JONES"}},                            // after a hyphen
      {"XXXXXXXXXX", "XXXX", {"XXXX", "XXXX", "XX"}},                              // a word longer than a line
      {"AB XXXXXXXXXX CD", "XXXX", {"AB ", "XXXX", "XXXX", "XX ", "CD"}},          // starts its own line
      {"A\r\nB\rC\nD", "AAAA", {"A", "B", "C", "D"}},                              // every line break
      {"A\r\n", "AAAA", {"A", ""}},                                                // an empty last line
      {"", "AAAA", {""}},
      {"XXXXXXXXXX", "XXXX", {"XXXX", "XXXX"}, 2},                                 // the first lines only
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    SCOPED_TRACE(text.toStdString());
    const QVector<TextLine> lines = breakLines(text, font, m.horizontalAdvance(QString::fromUtf8(c.widest)), c.maxLines);
    EXPECT_EQ(lineTexts(text, lines), c.lines);
  }
  // A position where a line wrapped belongs to the line it starts.
  const QVector<TextLine> lines{{0, 5}, {5, 4}, {11, 3}};
  EXPECT_EQ(lineAt(lines, 4), 0);
  EXPECT_EQ(lineAt(lines, 5), 1);
  EXPECT_EQ(lineAt(lines, 9), 1);  // before the line break
  EXPECT_EQ(lineAt(lines, 14), 2);
}

const QByteArray kBox = R"({"screen": {"width": 6000, "height": 1800, "backColor": "&H00FFFFFF"},
"controls": [
{"type": "TextBox", "name": "Text1", "index": 0, "left": 150, "top": 150, "width": 3000, "height": 1200, "borderStyle": 0, "multiLine": true, "font": {"name": "Tahoma", "size": 10}, "tabIndex": 0}
]})";

// The rows of a box that hold text, as bands of rows with ink.
std::vector<std::pair<int, int>> inkBands(const QImage& image, const Control& box) {
  const QRect r = pixelRect(box.left(), box.top(), box.width(), box.height());
  std::vector<std::pair<int, int>> bands;
  bool inBand = false;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    bool ink = false;
    for (int x = r.left(); x <= r.right() && !ink; ++x) ink = qGray(image.pixel(x, y)) < 128;
    if (ink && !inBand) bands.push_back({y - r.top(), y - r.top()});
    if (ink) bands.back().second = y - r.top();
    inBand = ink;
  }
  return bands;
}

// A box of four lines on the display.
class BoxOnDisplay : public ::testing::Test {
 protected:
  Control& box() { return shown.screen.ctl(QStringLiteral("Text1"), 0); }
  test::ShownScreen shown{QStringLiteral("Long"), kBox};
  test::RecordingScreen& s = shown.screen;
  std::unique_ptr<ScreenView>& view = shown.view;
};

TEST_F(BoxOnDisplay, AWordLongerThanTheBoxGoesOnOverTheNextLinesOnScreenAndOnPaper) {
  // A word of several lines after a short one.
  box().setText(QStringLiteral("ACCT ") + QString(50, u'W'));
  const auto display = inkBands(view->grab().toImage(), box());
  const auto paper = inkBands(renderScreen(s, PaintOptions{true, true}), box());
  ASSERT_GE(display.size(), 4u) << "the short word, then the long one over three lines or more";
  ASSERT_EQ(paper.size(), display.size());
  for (size_t i = 0; i < display.size(); ++i) {
    EXPECT_NEAR(paper[i].first, display[i].first, 1) << "line " << i;
    EXPECT_NEAR(paper[i].second, display[i].second, 1) << "line " << i;
  }
}

TEST_F(BoxOnDisplay, TheCaretsLineOfALongLineIsInSightAndClicksFindTheirPlace) {
  auto* edit = qobject_cast<QTextEdit*>(view->widgetFor(box()));
  ASSERT_TRUE(edit);
  QString text;
  for (int i = 0; text.size() < 200000; ++i) text += QStringLiteral("%1 ").arg(i);
  box().setText(text);
  const QVector<TextLine> lines =
      breakLines(text, edit->font(), ScreenPainter::textBoxTextRect(box(), ScreenPainter::rectOf(box())).width() / TwipsPerPixel);
  ASSERT_GT(lines.size(), 1000);

  // The box holds a few lines, the caret's the last of them, and the caret shows.
  box().select(int(text.size()), 0);
  const QTextDocument* doc = edit->document();
  EXPECT_LE(doc->blockCount(), 10);
  EXPECT_EQ(doc->lastBlock().text(), text.mid(lines.last().start, lines.last().length));
  EXPECT_TRUE(edit->viewport()->rect().contains(edit->cursorRect())) << "the caret is out of sight";

  // A click on the first line in sight finds the text there.
  const int shownFirst = int(lines.size()) - doc->blockCount();
  EXPECT_EQ(doc->firstBlock().text(), text.mid(lines[shownFirst].start, lines[shownFirst].length));
  const QRect first = edit->cursorRect(QTextCursor(doc->firstBlock()));
  EXPECT_EQ(textPositionAt(edit, box(), first.center() + QPoint(1, 0)), lines[shownFirst].start);

  // Back at the start, the first lines are in sight again.
  box().select(0, 0);
  EXPECT_EQ(edit->document()->firstBlock().text(), text.mid(lines[0].start, lines[0].length));
}

}  // namespace
}  // namespace qv
