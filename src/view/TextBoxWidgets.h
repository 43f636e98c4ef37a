#pragma once
// The widgets of text boxes. Their text stands where the painter puts it on
// paper: one-line boxes on the font's baseline, multi-line boxes on the
// painter's lines, broken as the painter breaks them.
#include <QLineEdit>
#include <QTextEdit>
#include <QVector>

#include "controls/Control.h"
#include "controls/TextEditing.h"
#include "view/BoxText.h"

namespace qv {

Qt::Alignment alignmentOf(const Control& c);

// A multi-line box. It holds the lines in sight only, broken where the
// painter breaks them (a box may hold a line of a million characters, which
// no text layout wraps quickly), one line to a paragraph, and keeps the
// caret's line in sight by itself, as the desktop's box scrolls.
class BoxTextEdit : public QTextEdit {
 public:
  explicit BoxTextEdit(QWidget* parent);

  // Shows the control's text, font, size and selection.
  void showControl(const Control& c);
  // Lines spaced as the painter spaces them. Needed again whenever the text
  // or font is replaced: new text drops the block and frame formats.
  void formatLines(const Control& c);
  // The line shown that holds `pos`: its first position and the last the
  // caret takes on it (before the blank a wrapped line ends with, so that the
  // caret stays on the line).
  TextSpan shownLine(const Control& c, int pos);
  // The position on the line shown `lines` below the one holding `pos` (above
  // when negative) nearest across to where `pos` shows; `pos` itself when
  // there is no such line.
  int lineAway(const Control& c, int pos, int lines);
  // The model's text position of a position in the lines held.
  int modelPosition(int widgetPos) const;

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString breakText(const Control& c);
  int widgetPosition(int modelPos) const;

  QString text_;            // the control's text, broken into lines_
  int width_ = -1;          // the line's width, pixels
  QString fontKey_;         // the font the lines were broken in
  QString formattedFont_;   // the font the lines held were formatted for
  QVector<TextLine> lines_;
  int top_ = 0;             // the first line in sight, the first held
  QVector<int> offsets_;    // where each line held starts in the widget's text
  QString shown_;           // the lines held
  BoxLine line_{0, 0};      // the box's line, from its font
};

// A one-line box. Qt's line edit centres the ink of its text in its inside,
// so marks over capitals with a descender move a line up and lose their
// marks; text margins that reach outside the widget take that back, and the
// text stands on the baseline the painter uses, whatever it holds.
class BoxLineEdit : public QLineEdit {
 public:
  explicit BoxLineEdit(QWidget* parent) : QLineEdit(parent) {}
  // Puts the text on the box's baseline; again whenever text, font or size change.
  void placeText(const Control& c);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int baseline_ = 0;     // where the text stands, pixels from the top
  BoxLine line_{0, 0};   // the box's line, from its font
  QString measured_;     // the text and caret whose advance was measured
  int measuredCaret_ = -1;
  double caretAdvance_ = 0;  // the text's advance up to the caret
};

}  // namespace qv
