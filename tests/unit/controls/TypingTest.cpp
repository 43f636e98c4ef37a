// Typing into text boxes: KeyDown, KeyPress and KeyUp, what a box takes, the
// clipboard keys and Enter.
#include <ostream>
#include "support/CaseNames.h"
#include "TestScreen.h"

namespace {

using namespace qv::keys;
using qv::Control;
using qvtest::TestScreen;

// The typing fixture: the TextBoxes screen, whose "Short" box takes at most 4 characters and whose
// "OK" is the default button.
class Typing : public qvtest::TextBoxes {
 protected:
  // Focuses the box, gives it a text and puts the caret (or a selection) in it.
  Control& edit(const char* name, const QString& text, int selStart, int selLength = 0) {
    Control& c = s(name);
    c.SetFocus();
    c.setText(text);
    // Start and length; a length of 0 leaves a bare caret at selStart.
    c.select(selStart, selLength);
    // The log is cleared last, so the events of focusing and setting up stay out of what a test
    // checks.
    s.log.clear();
    return c;
  }
  // A ctrl letter is sent as the capital's key code, such as 'V' for paste.
  void ctrl(char letter) { s.pressKey(letter, CtrlMask); }
};

// The key code is the capital's, 65, while KeyPress carries the character typed, 97. The caret
// ends after the inserted "a".
TEST_F(Typing, ACharacterRaisesKeyDownKeyPressKeyUpAndIsInserted) {
  Control& box = edit("Box", "", 0);
  s.typeText("a");
  EXPECT_EQ(s.log, QStringList({"KeyDown 65 0", "KeyPress 97", "KeyUp 65"}));
  EXPECT_EQ(box.text(), "a");
  EXPECT_EQ(box.selStart(), 1);
}

TEST_F(Typing, KeyPressMayChangeOrCancelTheCharacter) {
  Control& box = edit("Box", "", 0);
  // Subtracting 32 turns 'a' (97) into 'A' (65). A digit becomes 0, which cancels it, so "a1b"
  // leaves "AB".
  s.whenKeyPress = [](Control&, int& key) {
    if (key >= 'a' && key <= 'z') key -= 32;
    if (key >= '0' && key <= '9') key = 0;
  };
  s.typeText("a1b");
  EXPECT_EQ(box.text(), "AB");
  EXPECT_EQ(s.log.filter("KeyUp").size(), 3) << "a cancelled key still comes up";
}

// Punctuation shares its character codes with the arrow and editing keys
// ("." is 46 like Delete, "$" 36 like Home, "%" 37 like Left); typed, each
// must only insert itself.
TEST_F(Typing, PunctuationInsertsItselfAtTheCaret) {
  // The caret is at 2 in "1234". Each character goes in there and moves the caret on, so "34"
  // stays after all eight.
  Control& box = edit("Box", "1234", 2);
  s.typeText(".$%'(#&-");
  EXPECT_EQ(box.text(), "12.$%'(#&-34");
}

TEST_F(Typing, ALockedBoxTakesNoTypingButCopies) {
  // "Fixed" is locked, and its first six characters, "locked", are selected.
  Control& box = edit("Fixed", "locked text", 0, 6);
  host_.clipboard = "pasted";
  s.typeText("x");
  s.pressKey(Back);
  s.pressKey(Delete);
  ctrl('V');
  ctrl('X');
  EXPECT_EQ(box.text(), "locked text");
  // The clipboard is emptied, so the copy alone can fill it.
  host_.clipboard.clear();
  box.select(0, 6);
  ctrl('C');
  EXPECT_EQ(host_.clipboard, "locked");
}

// `act` drives the screen for the case. `name` becomes the test's name, so it must be unique and a
// valid identifier.
struct LimitCase {
  const char* name;
  const char* text;
  int selStart, selLength;
  std::function<void(TestScreen&)> act;
  const char* expected;
};
// Failures name the case rather than dump its bytes.
inline void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class MaxLength : public Typing, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(MaxLength, KeepsTheTextWithinTheLimit) {
  const LimitCase& c = GetParam();
  Control& box = edit("Short", c.text, c.selStart, c.selLength);
  // The paste case takes "xyz" from here.
  host_.clipboard = "xyz";
  c.act(s);
  EXPECT_EQ(box.text(), c.expected);
}

// On "Short", limited to 4: typing "abcdef" keeps "abcd", and pasting "xyz" after "ab" keeps "xy".
// Typing over the two selected characters of "abcd" leaves three.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaxLength,
    ::testing::Values(
        LimitCase{"TypingStopsAtTheLimit", "", 0, 0, [](TestScreen& s) { s.typeText("abcdef"); }, "abcd"},
        LimitCase{"PasteIsCut", "ab", 2, 0, [](TestScreen& s) { s.pressKey('V', CtrlMask); }, "abxy"},
        LimitCase{"TypingOverASelection", "abcd", 1, 2, [](TestScreen& s) { s.typeText("Z"); }, "aZd"},
        // Code may put in a longer text; the user can still shorten it.
        LimitCase{"BackspaceInATooLongText", "abcdef", 6, 0, [](TestScreen& s) { s.pressKey(Back); }, "abcde"},
        LimitCase{"DeleteInATooLongText", "abcdef", 0, 0, [](TestScreen& s) { s.pressKey(Delete); }, "bcdef"}),
    [](const auto& info) { return std::string(info.param.name); });

// The text, the caret's place before Backspace, and the text expected after it.
struct BackCase {
  const char* text;
  int caret;
  const char* expected;
};

class MemoBackspace : public Typing, public ::testing::WithParamInterface<BackCase> {};

// At caret 4, right after "\r\n", one Backspace takes both characters; at caret 0 nothing goes.
TEST_P(MemoBackspace, RemovesALineBreakWhole) {
  Control& memo = edit("Memo", GetParam().text, GetParam().caret);
  s.pressKey(Back);
  EXPECT_EQ(memo.text(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MemoBackspace,
                         ::testing::Values(BackCase{"ab\r\ncd", 4, "abcd"}, BackCase{"ab\r\n", 4, "ab"},
                                           BackCase{"abc", 2, "ac"}, BackCase{"abc", 0, "abc"}),
                         [](const auto& info) {
                           // CRLF is spelled out as a word so the name reads from words. "At" and
                           // the caret follow, which tells apart the two cases on "abc".
                           return qv::test::wordsName(QString::fromLatin1(info.param.text).replace("\r\n", " CRLF ")) +
                                  "At" + std::to_string(info.param.caret);
                         });

// "Memo" takes Return as "\r\n".
TEST_F(Typing, EnterInAMultiLineBoxAddsALineBreak) {
  Control& memo = edit("Memo", "ab", 2);
  s.pressKey(Return);
  EXPECT_EQ(memo.text(), "ab\r\n");
  EXPECT_EQ(s.log.filter("Click").size(), 0) << "the default button stays out of it";
}

// In a one-line box, Return clicks "OK", the layout's default button. It raises no KeyPress and
// leaves the text alone.
TEST_F(Typing, EnterInASingleLineBoxClicksTheDefaultButton) {
  Control& box = edit("Box", "ab", 2);
  s.pressKey(Return);
  EXPECT_EQ(s.log.filter("Click"), QStringList{"Click OK"});
  EXPECT_EQ(s.log.filter("KeyPress").size(), 0);
  EXPECT_EQ(box.text(), "ab");
}

// The clipboard holds two lines. "Box" keeps only what stands before the first "\r\n", while
// "Memo" takes it whole.
TEST_F(Typing, PasteIntoASingleLineBoxKeepsTheFirstLine) {
  host_.clipboard = "first\r\nsecond";
  Control& box = edit("Box", "", 0);
  ctrl('V');
  EXPECT_EQ(box.text(), "first");
  Control& memo = edit("Memo", "", 0);
  ctrl('V');
  EXPECT_EQ(memo.text(), "first\r\nsecond");
}

}  // namespace
