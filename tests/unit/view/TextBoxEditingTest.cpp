// The caret keys and the mouse through the real text box widgets: the model
// moves the caret by the lines the box shows (a line too long for the box
// wraps), and the widget shows the caret where the model has it.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <memory>

#include "RecordingScreen.h"
#include "view/ScreenView.h"

namespace qv {
namespace {

const QByteArray kBoxes = R"({"screen": {"width": 4000, "height": 2500},
"controls": [
{"type": "TextBox", "name": "Line", "left": 150, "top": 150, "width": 2500, "height": 330, "tabIndex": 0},
{"type": "TextBox", "name": "Memo", "left": 150, "top": 600, "width": 1500, "height": 1200, "multiLine": true, "tabIndex": 1}
]})";

class BoxEditing : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.load();
    view = std::make_unique<ScreenView>(screen);
    view->resize(view->sizeHint());
    view->show();
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
  }
  Control& ctl(const char* name) { return screen.ctl(QString::fromLatin1(name)); }

  test::RecordingScreen screen{QStringLiteral("Editing"), kBoxes};
  std::unique_ptr<ScreenView> view;
};

TEST_F(BoxEditing, UpDownHomeAndEndGoByTheLinesTheBoxShows) {
  Control& memo = ctl("Memo");
  auto* edit = qobject_cast<QTextEdit*>(view->widgetFor(memo));
  ASSERT_TRUE(edit);
  screen.setFocus(memo);
  memo.setText(QStringLiteral("ALPHA BETA GAMMA DELTA\r\nX"));
  const QTextBlock first = edit->document()->firstBlock();
  edit->document()->documentLayout()->blockBoundingRect(first);
  const QTextLayout* layout = first.layout();
  ASSERT_GE(layout->lineCount(), 2) << "the first line must wrap in the box";
  const int second = layout->lineAt(1).textStart();  // a position of the text, before any line break
  auto shownLine = [&] { return layout->lineForTextPosition(edit->textCursor().position()).lineNumber(); };

  QTest::keyClick(edit, Qt::Key_Down);
  EXPECT_EQ(memo.caret(), second);
  QTest::keyClick(edit, Qt::Key_Up);
  EXPECT_EQ(memo.caret(), 0);
  // End stays on the shown line: before the blank where it wraps.
  QTest::keyClick(edit, Qt::Key_End);
  EXPECT_EQ(memo.caret(), second - 1);
  EXPECT_EQ(shownLine(), 0);
  QTest::keyClick(edit, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(memo.anchor(), second - 1);
  EXPECT_EQ(shownLine(), 1);
  QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(memo.caret(), second);
  QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);  // already at the line's start
  EXPECT_EQ(memo.caret(), second);
  QTest::keyClick(edit, Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(memo.caret(), 0);
  EXPECT_EQ(memo.selText(), QStringLiteral("ALPHA BETA GAMMA DELTA").left(second - 1));
  // The widget shows the selection made upwards with its caret at the start.
  EXPECT_EQ(edit->textCursor().position(), 0);
  EXPECT_EQ(edit->textCursor().anchor(), second - 1);
  QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(memo.caret(), memo.text().size());
  EXPECT_EQ(edit->textCursor().position(), edit->document()->characterCount() - 1);
}

TEST_F(BoxEditing, ADoubleClickSelectsTheWordAndADragLeftwardsEndsAtItsStart) {
  Control& line = ctl("Line");
  auto* edit = qobject_cast<QLineEdit*>(view->widgetFor(line));
  ASSERT_TRUE(edit);
  line.setText(QStringLiteral("hello world"));
  const QPoint end(edit->width() - 4, edit->height() / 2);  // past the text: position 11
  QTest::mouseClick(edit, Qt::LeftButton, {}, end);
  QTest::mouseDClick(edit, Qt::LeftButton, {}, end);
  QTest::mouseRelease(edit, Qt::LeftButton, {}, end);
  EXPECT_EQ(line.selText(), QStringLiteral("world"));
  EXPECT_EQ(edit->selectedText(), QStringLiteral("world"));

  QTest::mousePress(edit, Qt::LeftButton, {}, end);
  QTest::mouseMove(edit, QPoint(1, edit->height() / 2));
  QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(1, edit->height() / 2));
  EXPECT_EQ(line.selText(), QStringLiteral("hello world"));
  EXPECT_EQ(line.caret(), 0);
  EXPECT_EQ(edit->cursorPosition(), 0);
  QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(edit->selectedText(), QStringLiteral("world"));
}

}  // namespace
}  // namespace qv
