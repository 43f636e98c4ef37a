#pragma once
// Where the text of a text box stands, on the display and on paper alike:
// the baseline of a one-line box, the baselines of a multi-line box, and
// where a multi-line box breaks its lines. Heights come from the font alone,
// never from the ink of the text a box holds, in display pixels, so the
// painter puts a box's text where the display puts it.
#include <QFont>
#include <QString>
#include <QVector>

#include "controls/Control.h"

namespace qv {

// A line of box text in display pixels, from the font the display shows it in.
struct BoxLine {
  int ascent;   // from the baseline up to the top of the marks over capitals ("É", "Ô")
  int descent;  // from the baseline down to the foot of descenders and brackets ("J", "(")
  // From one baseline to the next in a multi-line box: the marks over a
  // line's capitals stand a pixel clear of the capitals above.
  int pitch() const { return ascent + 1; }
};
BoxLine boxLine(const Font& font);

// A one-line box `room` pixels high inside: its baseline, in pixels below the
// top of the inside. Where the desktop's box centres a line of the font, moved
// only as far as the marks and the descenders need to stay inside.
int oneLineBaseline(const Font& font, int room);

// A multi-line box whose text area is `room` pixels high: how many lines it
// shows whole, marks and descenders included, and how many it shows at all.
int wholeLines(const Font& font, int room);
int linesInSight(const Font& font, int room);

// One line of a multi-line box's text: where it starts in the text and how
// many characters it shows (a line break ending it is not counted).
struct TextLine {
  int start = 0;
  int length = 0;
  int end() const { return start + length; }
};

// The lines of a multi-line box's text ("\r\n", "\r" or "\n" ends a line)
// in a line `width` wide (in the font's units), as the desktop's box breaks
// them: after the last place the line may break (a blank, a hyphen) that
// fits, or within a word too long for a line; blanks at a break stay on the
// line they end. The first `maxLines` only, when that is not negative. Takes
// time in proportion to the text's length.
QVector<TextLine> breakLines(const QString& text, const QFont& font, double width, int maxLines = -1);

// The line holding text position `pos`: a position where a line wrapped
// belongs to the line it starts.
int lineAt(const QVector<TextLine>& lines, int pos);

// Across a line of a box `width` wide, aligned as `align` says (in the
// font's units from the text area's left): where text position `pos` shows,
// and the position nearest to `x`.
double xInLine(const QString& text, const TextLine& line, int pos, const QFont& font, double width, Align align);
int positionAtX(const QString& text, const TextLine& line, double x, const QFont& font, double width, Align align);

}  // namespace qv
