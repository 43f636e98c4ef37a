#pragma once
// The caret keys and the mouse selection of a text box, as the desktop's edit
// control has them: the caret moves by characters, words, lines and the
// whole text; with Shift it carries the selection along from its anchor. A
// line break (CR LF) is one step for the caret, never split.
#include <QString>

namespace qv {

class Control;

// A stretch of a box's text, by positions.
struct TextSpan {
  int start = 0;
  int end = 0;
};

// The lines of a multi-line box as it shows them. Only the view knows where
// a line too long for the box wraps (the font's widths); without a view a
// box's lines are those of its text, between its line breaks, and a column
// is a character.
class LineGeometry {
 public:
  virtual ~LineGeometry() = default;
  // The shown line that holds the caret at `pos`: its first position and the
  // last one the caret takes on it (End goes there).
  virtual TextSpan shownLine(const Control& box, int pos) const = 0;
  // The position on the shown line `lines` below `pos` (above when
  // negative), as near as that line allows to the place across the box
  // where `pos` is; `pos` itself when the box has no such line.
  virtual int lineAway(const Control& box, int pos, int lines) const = 0;
};

// A box's lines as its text holds them.
const LineGeometry& storedLines();

// Words as the desktop's edit control finds them in one line of text: a word
// runs to the next blank and takes the blanks after it.
// Where Ctrl+Left goes from `pos`: the start of the word before it.
int wordStartBefore(const QString& line, int pos);
// Where Ctrl+Right goes from `pos` (< the line's length): the next word's start.
int nextWordStart(const QString& line, int pos);

// A caret key (Left, Right, Up, Down, Home, End with Shift and Ctrl as the
// desktop takes them) or Delete on a text box; false for any other key.
bool editKey(Control& box, int keyCode, int shift, const LineGeometry& lines);
// What a double click at `pos` selects: the word there with its blanks.
void selectWordAt(Control& box, int pos);

}  // namespace qv
