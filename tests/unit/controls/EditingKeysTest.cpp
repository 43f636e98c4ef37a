// The caret keys and the mouse in text boxes, on the model: a box's state is
// written with its caret "|" and, when something is selected, its anchor "^"
// ("ab|c^": "c" selected leftwards, the caret before it).
#include <ostream>

#include "TestScreen.h"
#include "controls/TextEditing.h"
#include "support/CaseNames.h"

namespace {

using namespace qv::keys;
using qv::Control;

// Reads a state string into the box. The caret mark is removed first, then the anchor mark is
// looked for in what remains. When "^" stands before "|", removing it moves the caret one place
// left. So "^ab|" gives text "ab" with anchor 0 and caret 2, and "ab|c^" gives text "abc" with
// caret 2 and anchor 3. Every state string holds one "|".
void setMarked(Control& box, const QString& marked) {
  QString text = marked;
  const int caretMark = text.indexOf(u'|');
  text.remove(caretMark, 1);
  int anchor = text.indexOf(u'^');
  int caret = caretMark;
  // No "^" means an empty selection, with the anchor on the caret.
  if (anchor < 0) {
    anchor = caret;
  } else {
    text.remove(anchor, 1);
    if (anchor < caret) --caret;
  }
  box.setText(text);
  // Anchor first and caret second, so the direction of a selection survives, as "ab|c^" selecting
  // leftwards needs.
  box.selectSpan(anchor, caret);
}

// The inverse of setMarked, so a case's "after" string can be compared as text. For example, text
// "abcd" with anchor 1 and caret 3 reads back as "a^bc|d".
QString marked(const Control& box) {
  QString s = box.text();
  const int anchor = box.anchor(), caret = box.caret();
  // Anchor on the caret: only "|" is written.
  if (anchor == caret) return s.insert(caret, u'|');
  // The later mark first, so the earlier one's place holds.
  if (anchor > caret) return s.insert(anchor, u'^').insert(caret, u'|');
  // The caret is later here, so "|" goes in first. With anchor 1 and caret 3 in "abcd" this gives
  // "abc|d", then "a^bc|d".
  return s.insert(caret, u'|').insert(anchor, u'^');
}

// The fixture for the caret tests: the TextBoxes screen `s`, with its "Box", "Memo" and locked
// "Fixed".
class Editing : public qvtest::TextBoxes {
 protected:
  // Focuses the named box before writing the marked state into it. Whatever focusing selected, the
  // case starts from its own state.
  Control& edit(const char* name, const QString& state) {
    Control& c = s(name);
    c.SetFocus();
    setMarked(c, state);
    return c;
  }
};

// One caret-key case. `what` names it, `box` is the control, `before` and `after` are marked
// states, `key` is a key code from qv::keys and `shift` is a mask of CtrlMask and ShiftMask bits.
struct KeyCase {
  const char* what;
  const char* box;
  const char* before;
  int key, shift;
  const char* after;
};
// gtest prints a parameter through PrintTo, so a failing case shows only its description.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

class CaretKey : public Editing, public ::testing::WithParamInterface<KeyCase> {};

// One key press from the `before` state; the box's marked state must then read `after`.
TEST_P(CaretKey, MovesTheCaretAndSelection) {
  const KeyCase& c = GetParam();
  Control& box = edit(c.box, QString::fromLatin1(c.before));
  s.pressKey(c.key, c.shift);
  EXPECT_EQ(marked(box), QString::fromLatin1(c.after));
}

// Short names for the masks the tables combine; Ctrl | Sh gives both.
constexpr int Ctrl = CtrlMask, Sh = ShiftMask;

// Cases on the single-line "Box". Shift keeps the anchor and moves the caret, and plain Left or
// Right collapses a selection at its start or end. Ctrl Left goes to a word's start, crossing
// blanks to the word before. Ctrl Right goes past the word and its blanks, or to the text's end;
// "o|ne  two" goes over "ne" and both blanks to caret 5. Up and Down act as Left and Right.
INSTANTIATE_TEST_SUITE_P(
    OneLine, CaretKey,
    ::testing::Values(
        KeyCase{"shift left selects leftwards", "Box", "abc|", Left, Sh, "ab|c^"},
        KeyCase{"shift right takes back a leftward selection", "Box", "a|bc^", Right, Sh, "ab|c^"},
        KeyCase{"shift end goes past the anchor", "Box", "a|b^cd", End, Sh, "ab^cd|"},
        KeyCase{"shift home from the anchor", "Box", "ab^cd|", Home, Sh, "|ab^cd"},
        KeyCase{"left ends a selection at its start", "Box", "a^bc|d", Left, 0, "a|bcd"},
        KeyCase{"right ends a selection at its end", "Box", "a|bc^d", Right, 0, "abc|d"},
        KeyCase{"ctrl left to the word's start", "Box", "one tw|o three", Left, Ctrl, "one |two three"},
        KeyCase{"ctrl left over blanks to the word before", "Box", "one two  |three", Left, Ctrl, "one |two  three"},
        KeyCase{"ctrl left at the start stays", "Box", "|one", Left, Ctrl, "|one"},
        KeyCase{"ctrl right to the next word", "Box", "o|ne  two", Right, Ctrl, "one  |two"},
        KeyCase{"ctrl right from a blank", "Box", "one| two", Right, Ctrl, "one |two"},
        KeyCase{"ctrl right in the last word ends the text", "Box", "one tw|o", Right, Ctrl, "one two|"},
        KeyCase{"ctrl right goes from the caret, not the selection", "Box", "o|ne^ two", Right, Ctrl, "one |two"},
        KeyCase{"ctrl shift left selects a word", "Box", "one two|", Left, Ctrl | Sh, "one |two^"},
        KeyCase{"ctrl shift right extends by a word", "Box", "^one |two three", Right, Ctrl | Sh,
                "^one two |three"},
        KeyCase{"up in a one line box is left", "Box", "ab|c", Up, 0, "a|bc"},
        KeyCase{"shift down in a one line box is shift right", "Box", "a|bc", Down, Sh, "a^b|c"},
        KeyCase{"ctrl end", "Box", "a|bc", End, Ctrl, "abc|"}),
    qv::test::ByWhat());

// Cases on the multi-line "Memo", whose "\r\n" breaks the caret crosses, selects and deletes as
// one unit. Up and Down keep the column and stop at the end of a shorter line: in "ab\r\ncde|f"
// the caret is at column 3, "ab" has 2, so it stops after "b". Home and End act on the caret's
// line, and with ctrl on the whole text. Ctrl Right stops at a line's end before crossing to the
// next line.
INSTANTIATE_TEST_SUITE_P(
    Lines, CaretKey,
    ::testing::Values(
        KeyCase{"up keeps the column", "Memo", "abc\r\nd|ef", Up, 0, "a|bc\r\ndef"},
        KeyCase{"up to a shorter line ends it", "Memo", "ab\r\ncde|f", Up, 0, "ab|\r\ncdef"},
        KeyCase{"down to the next line", "Memo", "a|b\r\ncd\r\ne", Down, 0, "ab\r\nc|d\r\ne"},
        KeyCase{"down from a selection goes from the caret", "Memo", "|ab^\r\ncd", Down, 0, "ab\r\n|cd"},
        KeyCase{"up on the first line stays", "Memo", "a|b\r\ncd", Up, 0, "a|b\r\ncd"},
        KeyCase{"down on the last line stays", "Memo", "ab\r\nc|d", Down, 0, "ab\r\nc|d"},
        KeyCase{"down over an empty line", "Memo", "a|b\r\n\r\ncd", Down, 0, "ab\r\n|\r\ncd"},
        KeyCase{"shift down selects the line and its break", "Memo", "|ab\r\ncd", Down, Sh, "^ab\r\n|cd"},
        KeyCase{"shift up from the anchor", "Memo", "ab\r\n^cd|", Up, Sh, "ab|\r\n^cd"},
        KeyCase{"home goes to the line's start", "Memo", "ab\r\ncd|ef", Home, 0, "ab\r\n|cdef"},
        KeyCase{"end goes to the line's end", "Memo", "ab\r\nc|d\r\nef", End, 0, "ab\r\ncd|\r\nef"},
        KeyCase{"shift end selects to the line's end", "Memo", "ab\r\n|cd\r\nef", End, Sh, "ab\r\n^cd|\r\nef"},
        KeyCase{"ctrl home goes to the text's start", "Memo", "ab\r\ncd|", Home, Ctrl, "|ab\r\ncd"},
        KeyCase{"ctrl shift end selects to the text's end", "Memo", "a|b\r\ncd", End, Ctrl | Sh, "a^b\r\ncd|"},
        KeyCase{"left steps over a line break", "Memo", "ab\r\n|cd", Left, 0, "ab|\r\ncd"},
        KeyCase{"shift right selects a line break whole", "Memo", "ab|\r\ncd", Right, Sh, "ab^\r\n|cd"},
        KeyCase{"ctrl right at a line's end goes to the next line", "Memo", "ab|\r\ncd", Right, Ctrl, "ab\r\n|cd"},
        KeyCase{"ctrl left at a line's start goes to the line before", "Memo", "ab cd\r\n|ef", Left, Ctrl,
                "ab cd|\r\nef"},
        KeyCase{"ctrl right stops at the line's end", "Memo", "a|b\r\ncd", Right, Ctrl, "ab|\r\ncd"},
        KeyCase{"delete takes a line break whole", "Memo", "ab|\r\ncd", Delete, 0, "ab|cd"},
        KeyCase{"delete takes the selection", "Memo", "a^b\r\nc|d", Delete, 0, "a|d"}),
    qv::test::ByWhat());

// A double-click case: `before` puts the caret where the clicks land, and `after` is the selection
// they make.
struct WordCase {
  const char* what;
  const char* box;
  const char* before;  // the caret where the double click is
  const char* after;
};
void PrintTo(const WordCase& c, std::ostream* os) { *os << c.what; }

class DoubleClick : public Editing, public ::testing::WithParamInterface<WordCase> {};

// The desktop's double click takes the word before the caret the click put
// down, with the blanks after it.
TEST_P(DoubleClick, SelectsTheWordWithItsBlanks) {
  const WordCase& c = GetParam();
  Control& box = edit(c.box, QString::fromLatin1(c.before));
  // The click position is the caret the case's state put down, read before either press.
  const int at = box.caret();
  // Two presses at the same place, each followed by a release; the second is flagged as the second
  // click of a pair.
  for (const bool second : {false, true}) {
    s.pressInText(box, [at] { return at; }, second);
    s.releaseMouse();
  }
  EXPECT_EQ(marked(box), QString::fromLatin1(c.after));
}

// The selection runs from the word's start (the anchor) to just after its trailing blanks (the
// caret), so "jo|hn smith" gives "^john |smith". A last word has no blanks and ends at the text's
// end. Among leading blanks, only the blanks are taken. On an empty line, nothing is selected.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoubleClick,
    ::testing::Values(WordCase{"inside a word", "Box", "jo|hn smith", "^john |smith"},
                      WordCase{"the last word", "Box", "john sm|ith", "john ^smith|"},
                      WordCase{"at the start", "Box", "|john smith", "^john |smith"},
                      WordCase{"after a blank takes the word before", "Box", "john |smith", "^john |smith"},
                      WordCase{"among leading blanks", "Box", " | john", "^  |john"},
                      WordCase{"on the second line", "Memo", "ab cd\r\nef g|h", "ab cd\r\nef ^gh|"},
                      WordCase{"an empty line", "Memo", "ab\r\n|\r\ncd", "ab\r\n|\r\ncd"}),
    qv::test::ByWhat());

// Pressing at 7, after "two", fixes the anchor there. Each drag moves only the caret, first to 4
// and then to 9, so the selection flips from leftwards to rightwards around the same anchor.
TEST_F(Editing, ADragSelectsFromWhereTheButtonWentDown) {
  Control& box = edit("Box", "one two three|");
  s.pressInText(box, [] { return 7; });
  s.dragInText(box, 4);
  EXPECT_EQ(marked(box), "one |two^ three");
  s.dragInText(box, 9);
  EXPECT_EQ(marked(box), "one two^ t|hree");
  s.releaseMouse();
  s.dragInText(box, 0);  // the button is up: moving selects nothing
  EXPECT_EQ(marked(box), "one two^ t|hree");
  // The press and release make one Click; the drags make none.
  EXPECT_EQ(s.log.filter("Click").size(), 1);
}

// A click that brings the focus in keeps what GotFocus selected for typing
// over, and dragging from there changes nothing.
TEST_F(Editing, AClickThatBringsTheFocusKeepsItsSelection) {
  // The box is not focused first. The press brings the focus, and the hook selects 0 to 99, which
  // ends at the text's end, 9.
  Control& box = s("Box");
  box.setText("some text");
  s.whenGotFocus = [](Control& c) { c.select(0, 99); };
  s.pressInText(box, [] { return 3; });
  s.dragInText(box, 6);
  // The press at 3 and the drag to 6 leave the GotFocus selection as it was.
  EXPECT_EQ(marked(box), "^some text|");
  s.releaseMouse();
  // With the focus already in the box, a press puts the caret down and drops the selection.
  s.pressInText(box, [] { return 3; });
  EXPECT_EQ(marked(box), "som|e text");
}

// The hook zeroes each key code after it is logged, so neither Shift+Left nor Home moves anything.
// The log still shows the codes as pressed: 37 with shift 1, and 36 with 0.
TEST_F(Editing, AKeyDownHandlerThatCancelsAKeyCancelsItsMove) {
  Control& box = edit("Box", "abc|");
  s.whenKeyDown = [](Control&, int& key, int) { key = 0; };
  s.pressKey(Left, ShiftMask);
  s.pressKey(Home, 0);
  EXPECT_EQ(marked(box), "abc|");
  EXPECT_EQ(s.log.filter("KeyDown"), QStringList({"KeyDown 37 1", "KeyDown 36 0"}));
}

// "Fixed" is locked: ctrl+shift Left still selects the word leftwards, but Delete removes nothing.
TEST_F(Editing, ALockedBoxSelectsButKeepsItsText) {
  Control& box = edit("Fixed", "locked|");
  s.pressKey(Left, CtrlMask | ShiftMask);
  EXPECT_EQ(marked(box), "|locked^");
  s.pressKey(Delete);
  EXPECT_EQ(box.text(), "locked");
}

// select takes a start and a length. It puts the anchor at the start and the caret at the end,
// whichever way the old selection ran, so select(1, 2) covers "bc" rightwards.
TEST_F(Editing, SettingTheSelectionPutsTheCaretAtItsEnd) {
  Control& box = edit("Box", "ab|cd^");
  box.select(1, 2);
  EXPECT_EQ(marked(box), "a^bc|d");
  // Replacing a leftward "bc" with "X" leaves the caret after the X.
  setMarked(box, "a|bc^d");
  box.replaceSelection("X");
  EXPECT_EQ(marked(box), "aX|d");
}

}  // namespace
