#include "view/TextBoxWidgets.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QWheelEvent>
#include <QtMath>
#include <algorithm>

#include "view/ScreenPainter.h"
#include "view/Units.h"

namespace qv {

Qt::Alignment alignmentOf(const Control& c) {
  switch (c.alignment()) {
    case Align::Right: return Qt::AlignRight;
    case Align::Center: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

namespace {

// The desktop edit control's gap between its border and its text, in pixels.
constexpr double kTextMargin = 1;

// How far down Qt puts a line of `font` within a line of fixed height
// (it sets the baseline four fifths down, less the leading), measured on a
// document of its own: the widget's lays nothing out before it is shown.
double fixedHeightLineOffset(const QFont& font, double lineHeight) {
  QTextDocument scratch;
  scratch.setDefaultFont(font);
  QTextBlockFormat format;
  format.setLineHeight(lineHeight, QTextBlockFormat::FixedHeight);
  QTextCursor(&scratch).setBlockFormat(format);
  scratch.documentLayout()->blockBoundingRect(scratch.firstBlock());  // lays it out
  const QTextLayout* layout = scratch.firstBlock().layout();
  return layout && layout->lineCount() > 0 ? layout->lineAt(0).y() : 0.0;
}

// The box's text area in display pixels, as the painter has it.
QRect textArea(const Control& c) {
  const QRectF area = ScreenPainter::textBoxTextRect(c, ScreenPainter::rectOf(c));
  return QRect(twipsToPixels(int(area.x())), twipsToPixels(int(area.y())), twipsToPixels(int(area.width())),
               twipsToPixels(int(area.height())));
}

// A line of text as a box's widget shows it.
struct ShownLine {
  QString text;
  QPointF origin;  // the start of its baseline
  QRect rect;      // its rectangle in Qt's layout, which a selection fills
  double selLeft = 0, selRight = 0;  // its selected part across; none when they meet
  bool cut = false;  // Qt drew it cut to its rectangle: its paragraph holds a selection
};

// Qt's text layout draws a paragraph that holds a selection cut to its lines'
// rectangles, the font's ascent and descent, past which the marks over
// capitals and the descenders reach. This draws what it left out, in the
// selection's text colour where a neighbour's selection fills the place.
void paintLeftOut(QPainter& p, const QWidget& w, const QVector<ShownLine>& lines, const BoxLine& box) {
  const QPalette::ColorGroup group = !w.isEnabled() ? QPalette::Disabled
                                     : w.isActiveWindow() ? QPalette::Active
                                                          : QPalette::Inactive;
  p.setFont(w.font());
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const ShownLine& line = lines[i];
    if (!line.cut) continue;
    const int baseline = qRound(line.origin.y());
    const int top = baseline - box.ascent, bottom = baseline + box.descent;
    const QRegion left = QRegion(0, top, w.width(), line.rect.top() - top) +
                         QRegion(0, line.rect.bottom() + 1, w.width(), bottom - line.rect.bottom() - 1);
    QRegion onSelection;
    for (qsizetype j : {i - 1, i + 1}) {
      if (j < 0 || j >= lines.size() || lines[j].selRight <= lines[j].selLeft) continue;
      const QRect& r = lines[j].rect;
      onSelection += left & QRect(QPoint(qFloor(lines[j].selLeft), r.top()), QPoint(qCeil(lines[j].selRight), r.bottom()));
    }
    for (const auto& [region, role] : {std::pair{left - onSelection, QPalette::Text},
                                       std::pair{onSelection, QPalette::HighlightedText}}) {
      if (region.isEmpty()) continue;
      p.save();
      p.setClipRegion(region, Qt::IntersectClip);
      p.setPen(w.palette().color(group, role));
      p.drawText(line.origin, line.text);
      p.restore();
    }
  }
}

// The lines a multi-line box's widget holds as Qt lays them out, with the
// selection [from, to).
QVector<ShownLine> heldLines(const QTextEdit& edit, int from, int to) {
  QVector<ShownLine> shown;
  for (QTextBlock block = edit.document()->firstBlock(); block.isValid(); block = block.next()) {
    const QTextLayout* lines = block.layout();
    if (!lines || lines->lineCount() == 0) continue;
    const QTextLine line = lines->lineAt(0);
    const QPointF at = lines->position() + QPointF(0, line.y());  // the document is never scrolled
    ShownLine s;
    s.text = block.text();
    s.origin = QPointF(at.x() + line.cursorToX(0), at.y() + line.ascent());
    s.rect = QRectF(at.x(), at.y(), edit.width(), line.height()).toAlignedRect();
    const int start = block.position(), end = start + block.length() - 1;
    s.cut = from <= end && to > start;
    if (from < end && to > start) {
      s.selLeft = at.x() + line.cursorToX(std::max(from, start) - start);
      s.selRight = at.x() + line.cursorToX(std::min(to, end) - start);
    }
    shown.append(s);
  }
  return shown;
}

}  // namespace

BoxTextEdit::BoxTextEdit(QWidget* parent) : QTextEdit(parent) {
  setAcceptRichText(false);
  setLineWrapMode(QTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::NoWrap);  // the lines come broken
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setUndoRedoEnabled(false);
  document()->setDocumentMargin(kTextMargin);
  viewport()->setAcceptDrops(false);
}


void BoxTextEdit::showControl(const Control& c) {
  const QRect area = textArea(c);
  const QString font = breakText(c);
  line_ = boxLine(c.font());
  const int caretLine = lineAt(lines_, c.caret());
  const int whole = std::max(1, wholeLines(c.font(), area.height()));
  top_ = std::clamp(top_, 0, std::max(0, int(lines_.size()) - whole));
  top_ = std::clamp(top_, caretLine - whole + 1, caretLine);
  const int last = std::min(int(lines_.size()), top_ + linesInSight(c.font(), area.height()) + 1);
  QString shown;
  offsets_.clear();
  for (int i = top_; i < last; ++i) {
    if (i > top_) shown += u'\n';
    offsets_.append(int(shown.size()));
    shown += QStringView(text_).mid(lines_[i].start, lines_[i].length);
  }
  if (shown != shown_ || font != formattedFont_) {
    shown_ = shown;
    formattedFont_ = font;
    setPlainText(shown);
    formatLines(c);
  }
  QTextCursor cursor(document());
  cursor.setPosition(widgetPosition(c.anchor()));
  cursor.setPosition(widgetPosition(c.caret()), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  verticalScrollBar()->setValue(0);  // the lines held are the lines in sight
}


// The first baseline one box line's ascent below the text area's top; the
// top margin takes back Qt's offset within the line.
void BoxTextEdit::formatLines(const Control& c) {
  QTextDocument* doc = document();
  const BoxLine line = boxLine(c.font());
  QTextBlockFormat format;
  format.setAlignment(alignmentOf(c));
  format.setLineHeight(line.pitch(), QTextBlockFormat::FixedHeight);
  QTextCursor all(doc);
  all.select(QTextCursor::Document);
  all.mergeBlockFormat(format);
  QTextFrameFormat frame = doc->rootFrame()->frameFormat();
  frame.setTopMargin(kTextMargin + line.ascent - QFontMetricsF(font()).ascent() -
                     fixedHeightLineOffset(font(), line.pitch()));
  doc->rootFrame()->setFrameFormat(frame);
}


TextSpan BoxTextEdit::shownLine(const Control& c, int pos) {
  breakText(c);
  const int i = lineAt(lines_, pos);
  const TextLine& line = lines_[i];
  const bool wrapped = i + 1 < lines_.size() && lines_[i + 1].start == line.end();
  const bool blank = line.length > 0 && text_[line.end() - 1].isSpace();
  return {line.start, wrapped && blank ? line.end() - 1 : line.end()};
}


int BoxTextEdit::lineAway(const Control& c, int pos, int lines) {
  breakText(c);
  const int from = lineAt(lines_, pos), to = from + lines;
  if (to < 0 || to >= lines_.size()) return pos;
  const Align align = c.alignment();
  const double x = xInLine(text_, lines_[from], pos, font(), width_, align);
  return std::min(positionAtX(text_, lines_[to], x, font(), width_, align), shownLine(c, lines_[to].start).end);
}


int BoxTextEdit::modelPosition(int widgetPos) const {
  if (offsets_.isEmpty()) return 0;
  const int held = std::max(0, int(std::upper_bound(offsets_.begin(), offsets_.end(), widgetPos) -
                                   offsets_.begin()) - 1);
  const TextLine& line = lines_[top_ + held];
  return line.start + std::clamp(widgetPos - offsets_[held], 0, line.length);
}


// The lines in sight follow the caret alone: the wheel scrolls what holds the box.
void BoxTextEdit::wheelEvent(QWheelEvent* event) { event->ignore(); }

void BoxTextEdit::paintEvent(QPaintEvent* event) {
  QTextEdit::paintEvent(event);
  const QTextCursor cursor = textCursor();
  if (!cursor.hasSelection()) return;
  QPainter p(viewport());
  paintLeftOut(p, *this, heldLines(*this, cursor.selectionStart(), cursor.selectionEnd()), line_);
}


// The control's text broken into lines for the widget's font and width,
// again only when one of them changed; the font's key.
QString BoxTextEdit::breakText(const Control& c) {
  const int width = textArea(c).width();
  const QString font = this->font().key();
  if (c.text() != text_ || width != width_ || font != fontKey_) {
    text_ = c.text();
    width_ = width;
    fontKey_ = font;
    lines_ = breakLines(text_, this->font(), width_);
  }
  return font;
}


// Where a model text position shows in the lines held (their ends for
// positions outside them).
int BoxTextEdit::widgetPosition(int modelPos) const {
  if (offsets_.isEmpty()) return 0;
  const int held = std::clamp(lineAt(lines_, modelPos) - top_, 0, int(offsets_.size()) - 1);
  const TextLine& line = lines_[top_ + held];
  return offsets_[held] + std::clamp(modelPos - line.start, 0, line.length);
}


void BoxLineEdit::placeText(const Control& c) {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  const QRectF inside =
      ScreenPainter::lineEditInside(c, QRectF(0, 0, pixelsToTwips(width()), pixelsToTwips(height())));
  const int top = twipsToPixels(int(inside.top()));
  const int baseline = top + oneLineBaseline(c.font(), twipsToPixels(int(inside.bottom())) - top);
  // Qt puts the line's top at r.y + (r.height - ink + 1) / 2, r being the
  // contents less the margins: above the contents by `above`, below by
  // `below`, chosen so that top lands one ascent above the baseline.
  const QFontMetrics m(font());
  const int ink = std::max(m.boundingRect(text()).height(), m.height());
  const int above = contents.height() + ink;
  const int offset = baseline - m.ascent() - contents.y() + above;
  const int below = 2 * offset - contents.height() - above + ink - 1;
  const QMargins margins(0, -above, 0, -below);
  if (textMargins() != margins) setTextMargins(margins);
  baseline_ = baseline;
  line_ = boxLine(c.font());
}


void BoxLineEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!hasSelectedText()) return;
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  QPainter p(this);
  p.setClipRect(QRect(contents.left(), 0, contents.width(), height()));
  // Qt's cursor rectangle starts five pixels before the caret's place,
  // rounded to a whole pixel. The caret is in sight: the text drawn runs
  // from it to the edges (a box may hold a line of a million characters).
  const QFontMetricsF m(font());
  const QString shown = text();
  const int caret = cursorPosition();
  if (caret != measuredCaret_ || shown != measured_) {
    measured_ = shown;
    measuredCaret_ = caret;
    caretAdvance_ = m.horizontalAdvance(shown.left(caret));
  }
  const int middle = height() / 2;
  const int first = std::min(cursorPositionAt(QPoint(contents.left(), middle)), caret);
  const int last = std::max(cursorPositionAt(QPoint(contents.right(), middle)), caret);
  ShownLine line;
  line.text = shown.mid(first, last + 1 - first);
  line.origin = QPointF(cursorRect().x() + 5 - qRound(caretAdvance_) + caretAdvance_ -
                            m.horizontalAdvance(shown.mid(first, caret - first)),
                        baseline_);
  line.rect = QRect(0, baseline_ - QFontMetrics(font()).ascent(), width(), qCeil(m.ascent() + m.descent()));
  line.cut = true;
  paintLeftOut(p, *this, {line}, line_);
}


}  // namespace qv
