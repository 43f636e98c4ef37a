// Input goes into the model first and the widgets show what the model says.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

#include "RecordingScreen.h"
#include "view/KeyMap.h"
#include "view/ScreenView.h"
#include "view/Units.h"

namespace qv {
namespace {

using test::RecordingScreen;

// Three Text1 boxes share a name and differ by index, with tab indices 1, 0 and 2, so Tab order
// runs 1, 0, 2. The Shape CheckBox sits 15 units outside the Label Check on every side and comes
// later in the list. Over shares Under's top-left corner but is half as wide and comes later.
const QByteArray kInput = R"({"screen": {"width": 4000, "height": 2500},
"controls": [
{"type": "TextBox", "name": "Text1", "index": 0, "left": 150, "top": 150, "width": 1500, "height": 330, "tabIndex": 1},
{"type": "TextBox", "name": "Text1", "index": 1, "left": 150, "top": 600, "width": 1500, "height": 330, "tabIndex": 0},
{"type": "TextBox", "name": "Text1", "index": 2, "left": 150, "top": 1050, "width": 1500, "height": 600, "tabIndex": 2, "multiLine": true},
{"type": "Label", "name": "Check", "left": 1800, "top": 150, "width": 240, "height": 240, "borderStyle": 1, "tabIndex": 3},
{"type": "Shape", "name": "CheckBox", "left": 1785, "top": 135, "width": 270, "height": 270},
{"type": "Label", "name": "Under", "left": 1800, "top": 600, "width": 600, "height": 300},
{"type": "Label", "name": "Over", "left": 1800, "top": 600, "width": 300, "height": 300},
{"type": "CheckBox", "name": "chkKeep", "left": 1800, "top": 1050, "width": 1500, "height": 300, "caption": "Keep", "tabIndex": 4},
{"type": "ComboBox", "name": "cbo", "left": 1800, "top": 1500, "width": 1500, "height": 330, "items": ["A", "B", "C"], "tabIndex": 5},
{"type": "CommandButton", "name": "cmdGo", "left": 150, "top": 1950, "width": 1200, "height": 400, "caption": "Go", "tabIndex": 6}
]})";

// Halves in layout units and then converts to pixels. For Check: 1800 + 240 / 2 = 1920 and 150 +
// 240 / 2 = 270.
QPoint pixelCentre(const Control& c) {
  return QPoint(twipsToPixels(c.left() + c.width() / 2), twipsToPixels(c.top() + c.height() / 2));
}

// Each test gets a fresh RecordingScreen built from kInput and a view of it.
class ViewInput : public ::testing::Test {
 protected:
  // The screen is loaded before the view is made from it, as ShownScreen does. The window must
  // become active before keys are sent to its widgets; the assert ends the test if it never does.
  void SetUp() override {
    screen.load();
    view = std::make_unique<ScreenView>(screen);
    view->resize(view->sizeHint());
    view->show();
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
  }

  // An index of -1 picks a control that has no index; any other index picks that element of the
  // control array.
  Control& ctl(const char* name, int index = -1) {
    return index < 0 ? screen.ctl(QString::fromLatin1(name)) : screen.ctl(QString::fromLatin1(name), index);
  }
  // Returns null and records a failure naming the control when the view shows it with no widget of
  // class W.
  template <class W>
  W* widget(const char* name, int index = -1) {
    auto* w = qobject_cast<W*>(view->widgetFor(ctl(name, index)));
    EXPECT_TRUE(w) << name;
    return w;
  }
  // Only indices 0 and 1 are single-line; index 2 is multiLine and is shown as a QTextEdit.
  QLineEdit* text(int index) { return widget<QLineEdit>("Text1", index); }

  RecordingScreen screen{QStringLiteral("Input"), kInput};
  std::unique_ptr<ScreenView> view;
};

// Each case sets a keyPress handler that may change the key or set it to 0. The typed 'a' is then
// checked in the model, in the widget and by the caret position, which is 0 for the cancelled
// case.
TEST_F(ViewInput, TypedKeysGoThroughKeyPress) {
  struct Case {
    const char* what;
    std::function<void(int&)> handler;
    QString shown;
  };
  const Case cases[] = {
      {"passed on", [](int&) {}, QStringLiteral("a")},
      {"changed to a capital", [](int& k) { if (k == 'a') k = 'A'; }, QStringLiteral("A")},
      {"cancelled", [](int& k) { k = 0; }, QString()},
  };
  // Focus is set once; the text is cleared at the start of each case so that one case's result
  // does not carry into the next.
  screen.setFocus(ctl("Text1", 0));
  for (const Case& c : cases) {
    ctl("Text1", 0).setText(QString());
    screen.keyPress = [&](Control&, int& key) { c.handler(key); };
    QTest::keyClick(text(0), Qt::Key_A);
    EXPECT_EQ(ctl("Text1", 0).text(), c.shown) << c.what;
    EXPECT_EQ(text(0)->text(), c.shown) << c.what;
    EXPECT_EQ(text(0)->cursorPosition(), c.shown.size()) << c.what;
  }
}

TEST_F(ViewInput, TabFollowsTabIndexAndValidateCanKeepTheFocus) {
  // Text1(1) has the lowest tab index, so the first Tab goes to Text1(0), which has tab index 1.
  screen.setFocus(ctl("Text1", 1));  // TabIndex 0
  EXPECT_EQ(QApplication::focusWidget(), text(1));

  QTest::keyClick(text(1), Qt::Key_Tab);
  EXPECT_EQ(screen.activeControl(), &ctl("Text1", 0));
  EXPECT_EQ(QApplication::focusWidget(), text(0));

  // The handler cancels only when Text1(0) is being left. Tab, Shift+Tab and a click on Text1(1)
  // must all leave the focus on Text1(0).
  screen.validate = [](Control& c, bool& cancel) { cancel = c.displayName() == QLatin1String("Text1(0)"); };
  QTest::keyClick(text(0), Qt::Key_Tab);
  QTest::keyClick(text(0), Qt::Key_Tab, Qt::ShiftModifier);
  QTest::mouseClick(text(1), Qt::LeftButton);
  EXPECT_EQ(screen.activeControl(), &ctl("Text1", 0));
  EXPECT_EQ(QApplication::focusWidget(), text(0));

  screen.validate = nullptr;
  // Once validation is cleared, Tab reaches tab index 2, the multi-line box.
  QTest::keyClick(text(0), Qt::Key_Tab);
  EXPECT_EQ(screen.activeControl(), &ctl("Text1", 2));
  EXPECT_EQ(QApplication::focusWidget(), widget<QTextEdit>("Text1", 2));
}

TEST_F(ViewInput, ClicksReachTheTopmostLabelAndTheControls) {
  // The point (1920, 270) lies inside the shape too, which spans 1785 to 2055 across and 135 to
  // 405 down, yet only the label reports a click.
  QTest::mouseClick(view.get(), Qt::LeftButton, {}, pixelCentre(ctl("Check")));
  EXPECT_EQ(screen.events.filter("Click:"), QStringList{"Click:Check"}) << "a shape over a label takes no click";

  screen.events.clear();
  // The first click is inside both labels and must reach Over, the later one. The second, at x
  // 2300, is inside Under (1800 to 2400) but past Over (1800 to 2100). The third, at (3500, 300),
  // is on no control, so it adds no event.
  QTest::mouseClick(view.get(), Qt::LeftButton, {}, pixelCentre(ctl("Over")));
  QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(twipsToPixels(2300), twipsToPixels(750)));
  QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(twipsToPixels(3500), twipsToPixels(300)));
  EXPECT_EQ(screen.events.filter("Click:"), (QStringList{"Click:Over", "Click:Under"}));

  screen.events.clear();
  auto* keep = widget<QCheckBox>("chkKeep");
  // A click on the check box sets the model's value, the focus and the Click event all at once.
  QTest::mouseClick(keep, Qt::LeftButton);
  EXPECT_EQ(ctl("chkKeep").value(), 1);
  EXPECT_TRUE(keep->isChecked());
  EXPECT_EQ(screen.activeControl(), &ctl("chkKeep"));
  EXPECT_EQ(QApplication::focusWidget(), keep);
  EXPECT_EQ(screen.events.filter("Click:"), QStringList{"Click:chkKeep"});
}

// A double click presses a button once: its second press (which the desktop
// reports as the double click) repeats no command, so a Print prints one page.
TEST_F(ViewInput, ADoubleClickPressesAButtonOnce) {
  QWidget* go = view->widgetFor(ctl("cmdGo"));
  ASSERT_TRUE(go);
  // Click, then double-click, then release: the double-click's press must raise no second Click
  // event.
  QTest::mouseClick(go, Qt::LeftButton);
  QTest::mouseDClick(go, Qt::LeftButton);
  QTest::mouseRelease(go, Qt::LeftButton);
  EXPECT_EQ(screen.events.filter("Click:"), QStringList{"Click:cmdGo"});
  // The 600 ms delay makes this press a separate click rather than part of a double-click.
  QTest::mouseClick(go, Qt::LeftButton, {}, {}, 600);  // a press of its own, later
  EXPECT_EQ(screen.events.filter("Click:").size(), 2);
}

TEST_F(ViewInput, ClickAndDragInATextBoxSetTheCaretAndSelection) {
  ctl("Text1", 0).setText(QStringLiteral("hello world"));
  // The focus starts on another box, so the click must also move the focus to Text1(0).
  screen.setFocus(ctl("Text1", 1));
  QLineEdit* edit = text(0);
  const QPoint start(2, edit->height() / 2), end(edit->width() - 4, edit->height() / 2);

  // The point lies past the 11 characters of text, so the caret lands at 11.
  QTest::mouseClick(edit, Qt::LeftButton, {}, end);
  EXPECT_EQ(screen.activeControl(), &ctl("Text1", 0));
  EXPECT_EQ(ctl("Text1", 0).selStart(), 11);
  EXPECT_TRUE(screen.events.contains("Click:Text1(0)"));

  QTest::mousePress(edit, Qt::LeftButton, {}, start);
  // A raw move event with the left button held drags the selection from the start to the end of
  // the text.
  QMouseEvent drag(QEvent::MouseMove, QPointF(end), edit->mapToGlobal(QPointF(end)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &drag);
  QTest::mouseRelease(edit, Qt::LeftButton, {}, end);
  EXPECT_EQ(ctl("Text1", 0).selStart(), 0);
  EXPECT_EQ(ctl("Text1", 0).selLength(), 11);
  EXPECT_EQ(edit->selectedText(), QStringLiteral("hello world"));
}

// The model moves the caret by the lines the box shows, a line too long for
// the box wrapped, and the widget shows the caret where the model has it.
TEST_F(ViewInput, UpDownHomeAndEndGoByTheLinesTheBoxShows) {
  Control& memo = ctl("Text1", 2);
  auto* edit = widget<QTextEdit>("Text1", 2);
  ASSERT_TRUE(edit);
  screen.setFocus(memo);
  // The text has two lines in the model, and the first line must wrap in the box.
  memo.setText(QStringLiteral("ALPHA BETA GAMMA DELTA\r\nX"));
  // The box shows each of its lines as a paragraph of its own.
  ASSERT_GE(edit->document()->blockCount(), 3) << "the first line must wrap in the box";
  // block().length() counts the paragraph separator, so subtracting 1 gives the model position
  // where the second shown line begins.
  const int second = edit->document()->firstBlock().length() - 1;  // where the second line starts
  auto shownLine = [&] { return edit->textCursor().block().blockNumber(); };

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
  // Shift+Up from the second line's start selects the first shown line, without its wrapping
  // blank.
  QTest::keyClick(edit, Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(memo.caret(), 0);
  EXPECT_EQ(memo.selText(), QStringLiteral("ALPHA BETA GAMMA DELTA").left(second - 1));
  // The widget shows the selection made upwards with its caret at the start.
  EXPECT_EQ(edit->textCursor().position(), 0);
  EXPECT_EQ(edit->textCursor().anchor(), second - 1);
  // Ctrl+End puts the caret at the model's full length, with "\r\n" counted as two characters. The
  // widget's position is characterCount() - 1, because the document counts a final paragraph
  // separator.
  QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(memo.caret(), memo.text().size());
  EXPECT_EQ(edit->textCursor().position(), edit->document()->characterCount() - 1);
}

TEST_F(ViewInput, ADoubleClickSelectsTheWordAndADragLeftwardsEndsAtItsStart) {
  Control& line = ctl("Text1", 0);
  QLineEdit* edit = text(0);
  ASSERT_TRUE(edit);
  line.setText(QStringLiteral("hello world"));
  const QPoint end(edit->width() - 4, edit->height() / 2);  // past the text: position 11
  QTest::mouseClick(edit, Qt::LeftButton, {}, end);
  QTest::mouseDClick(edit, Qt::LeftButton, {}, end);
  QTest::mouseRelease(edit, Qt::LeftButton, {}, end);
  // The double-click's press lands at position 11, after "world", and selects that word.
  EXPECT_EQ(line.selText(), QStringLiteral("world"));
  EXPECT_EQ(edit->selectedText(), QStringLiteral("world"));

  // Dragging leftwards from 11 to the start leaves the anchor at 11 and the caret at 0.
  QTest::mousePress(edit, Qt::LeftButton, {}, end);
  QTest::mouseMove(edit, QPoint(1, edit->height() / 2));
  QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(1, edit->height() / 2));
  EXPECT_EQ(line.selText(), QStringLiteral("hello world"));
  EXPECT_EQ(line.caret(), 0);
  EXPECT_EQ(edit->cursorPosition(), 0);
  // Ctrl+Shift+Right from caret 0 moves to the start of "world". That it selects "world" shows
  // that the widget kept the anchor at 11.
  QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(edit->selectedText(), QStringLiteral("world"));
}

TEST_F(ViewInput, ModelChangesShowInTheWidgets) {
  ctl("Text1", 0).setText(QStringLiteral("abc"));
  EXPECT_EQ(text(0)->text(), QStringLiteral("abc"));
  ctl("Text1", 0).setVisible(false);
  EXPECT_FALSE(text(0)->isVisible());
  ctl("Text1", 0).setVisible(true);
  EXPECT_TRUE(text(0)->isVisible());
  ctl("Text1", 0).setEnabled(false);
  EXPECT_FALSE(text(0)->isEnabled());

  auto* multi = widget<QTextEdit>("Text1", 2);
  ctl("Text1", 2).setText(QStringLiteral("one\r\ntwo"));
  // "one\r\n" is 5 characters in the model, so position 5 is the start of "two", even though the
  // widget shows a single "\n".
  ctl("Text1", 2).select(5, 3);  // "two", after the line break
  EXPECT_EQ(multi->toPlainText(), QStringLiteral("one\ntwo"));
  EXPECT_EQ(multi->textCursor().selectedText(), QStringLiteral("two"));

  ctl("chkKeep").setCaption(QStringLiteral("Keep && send"));
  ctl("chkKeep").setValue(1);
  EXPECT_EQ(widget<QCheckBox>("chkKeep")->text(), QStringLiteral("Keep && send"));  // one ampersand, as Qt writes it
  EXPECT_TRUE(widget<QCheckBox>("chkKeep")->isChecked());

  ctl("cbo").setListIndex(2);
  EXPECT_EQ(widget<QComboBox>("cbo")->currentIndex(), 2);

  ctl("Text1", 1).SetFocus();
  EXPECT_EQ(QApplication::focusWidget(), text(1));
}

// Validation refuses to let the focus leave Text1(0), so a choice made in the list must not stick.
TEST_F(ViewInput, ListChoiceGoesThroughTheModel) {
  auto* combo = widget<QComboBox>("cbo");
  screen.setFocus(ctl("Text1", 0));
  screen.validate = [](Control&, bool& cancel) { cancel = true; };
  // Setting the index first mimics the popup. After the refused choice the widget must go back to
  // the model's index of -1.
  combo->setCurrentIndex(1);  // what the popup does before it reports the choice
  emit combo->activated(1);
  EXPECT_EQ(ctl("cbo").listIndex(), -1);
  EXPECT_EQ(combo->currentIndex(), -1) << "the widget follows the model, not the popup";

  screen.validate = nullptr;
  // With nothing refusing, the same choice reaches the model, the widget and a Click event.
  emit combo->activated(1);
  EXPECT_EQ(ctl("cbo").listIndex(), 1);
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_TRUE(screen.events.contains("Click:cbo"));
}

// The K-1 code list: the model's current row is the highlighted one, kept in
// sight; the keys reach the model through the list widget.
TEST(ViewGrid, TheCurrentRowShowsHighlightedAndTheKeysMoveIt) {
  // The JSON is empty, so buildControls falls back to the screen's own layout resource.
  RecordingScreen list(QStringLiteral("F6_K1Help"), {});
  list.load();
  Control& grid = list.ctl(QStringLiteral("FG"));
  grid.setGridSize(1, 4);
  // Adds 60 rows, with cells split by a tab. The checks below show that they fill rows 1 to 60:
  // End reaches 60, and Home then Down reaches 2.
  for (int i = 0; i < 60; ++i) grid.addGridRow(QStringLiteral("C%1\tPurpose %1").arg(i));
  ScreenView view(list);
  view.resize(view.sizeHint());
  view.show();
  view.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  auto* table = qobject_cast<QTableWidget*>(view.widgetFor(grid));
  ASSERT_TRUE(table);
  // The widget's row height must match the model's row height, converted to pixels.
  EXPECT_EQ(table->rowHeight(5), twipsToPixels(grid.rowHeight())) << "the rows the model pages by";
  EXPECT_TRUE(table->selectedItems().isEmpty());

  auto shownRow = [&] {
    const QList<QTableWidgetItem*> picked = table->selectedItems();
    return picked.isEmpty() ? -1 : picked.first()->row();
  };
  // Grabs the viewport and compares one pixel near the right end of the row's column-1 cell with
  // the palette's highlight colour. A cell out of sight counts as not highlighted.
  auto highlighted = [&](int row) {
    const QRect cell = table->visualItemRect(table->item(row, 1));
    if (!table->viewport()->rect().contains(cell)) return false;  // out of sight
    const QImage picture = table->viewport()->grab().toImage();
    return picture.pixelColor(cell.right() - 2, cell.center().y()) == table->palette().color(QPalette::Highlight);
  };
  // A row set in the model shows selected and highlighted, and the next row does not.
  grid.setGridRow(3);
  EXPECT_EQ(shownRow(), 3);
  EXPECT_TRUE(highlighted(3));
  EXPECT_FALSE(highlighted(4));

  list.setFocus(grid);
  // End moves the model to the last row, and the table must scroll that row into sight.
  QTest::keyClick(table, Qt::Key_End);
  EXPECT_EQ(grid.gridRow(), 60);
  EXPECT_EQ(shownRow(), 60);
  EXPECT_TRUE(highlighted(60)) << "the last row is scrolled into sight";
  QTest::keyClick(table, Qt::Key_Home);
  QTest::keyClick(table, Qt::Key_Down);
  EXPECT_EQ(grid.gridRow(), 2);
  EXPECT_TRUE(highlighted(2));
  // Setting the row to -1 in the model clears the widget's selection.
  grid.setGridRow(-1);
  EXPECT_EQ(shownRow(), -1);
}

// Each case gives a key, its modifiers and its text, and the expected key code, modifier mask and
// character. In the mask, Shift is 1, Control 2 and Alt 4. With Control, the character for C is 3
// whether the text is the letter or a control code. Alt and Delete give a character of 0. Keypad 5
// gets a code different from the letter keys' codes.
TEST(KeyMap, QtKeysInTheProgramsCodes) {
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    const char* text;
    KeyStroke expected;
  };
  const Case cases[] = {
      {Qt::Key_A, Qt::NoModifier, "a", {'A', 0, 'a'}},
      {Qt::Key_A, Qt::ShiftModifier, "A", {'A', 1, 'A'}},
      {Qt::Key_C, Qt::ControlModifier, "c", {'C', 2, 3}},  // test tools send the letter
      {Qt::Key_V, Qt::ControlModifier, "\x16", {'V', 2, 22}},
      {Qt::Key_F, Qt::AltModifier, "f", {'F', 4, 0}},
      {Qt::Key_Exclam, Qt::ShiftModifier, "!", {'1', 1, '!'}},
      {Qt::Key_5, Qt::KeypadModifier, "5", {101, 0, '5'}},
      {Qt::Key_F1, Qt::NoModifier, "", {112, 0, 0}},
      {Qt::Key_Backtab, Qt::ShiftModifier, "", {9, 1, 0}},
      {Qt::Key_Return, Qt::NoModifier, "\r", {13, 0, 13}},
      {Qt::Key_Enter, Qt::KeypadModifier, "\r", {13, 0, 13}},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", {8, 0, 8}},
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", {27, 0, 27}},
      {Qt::Key_Delete, Qt::NoModifier, "\x7f", {46, 0, 0}},
      {Qt::Key_Left, Qt::NoModifier, "", {37, 0, 0}},
      {Qt::Key_End, Qt::NoModifier, "", {35, 0, 0}},
      {Qt::Key_Minus, Qt::NoModifier, "-", {189, 0, '-'}},
  };
  for (const Case& c : cases) {
    const KeyStroke k = keyStroke(c.key, c.mods, QString::fromLatin1(c.text));
    // std::hex prints the Qt key in hexadecimal in the failure message.
    EXPECT_EQ(k.keyCode, c.expected.keyCode) << std::hex << c.key;
    EXPECT_EQ(k.shift, c.expected.shift) << std::hex << c.key;
    EXPECT_EQ(k.ch, c.expected.ch) << std::hex << c.key;
  }
}

}  // namespace
}  // namespace qv
