#include "view/ControlWidgets.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QPainter>
#include <QPaintEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtMath>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextLayout>
#include <QWheelEvent>

#include "view/BoxText.h"
#include "view/Fonts.h"
#include "view/Mnemonics.h"
#include "view/ScreenPainter.h"
#include "view/Units.h"

namespace qv {

namespace {

constexpr int kSysHighlight = 13, kSysHighlightText = 14, kSysButtonFace = 15, kSysGrayText = 17;
// The desktop edit control's gap between its border and its text, in pixels.
constexpr double kTextMargin = 1;

Qt::Alignment alignmentOf(const Control& c) {
  switch (c.alignment()) {
    case Align::Right: return Qt::AlignRight;
    case Align::Center: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

void setColors(QPalette& pal, QPalette::ColorRole back, QPalette::ColorRole fore, const QColor& b,
               const QColor& f) {
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(group, back, b);
    pal.setColor(group, fore, group == QPalette::Disabled ? systemColor(kSysGrayText) : f);
  }
}

void applyColors(QWidget* w, const Control& c) {
  QPalette pal = w->palette();
  const QColor back = qtColor(c.backColor()), fore = qtColor(c.foreColor());
  switch (c.type()) {
    case ControlType::TextBox:
    case ControlType::Grid:
      setColors(pal, QPalette::Base, QPalette::Text, back, fore);
      break;
    case ControlType::ComboBox:
      setColors(pal, QPalette::Base, QPalette::Text, back, fore);
      setColors(pal, QPalette::Button, QPalette::ButtonText, back, fore);
      break;
    case ControlType::CheckBox:
    case ControlType::OptionButton:
      // Buttons fill their background from the Button role.
      setColors(pal, QPalette::Window, QPalette::WindowText, back, fore);
      setColors(pal, QPalette::Button, QPalette::ButtonText, back, fore);
      w->setAutoFillBackground(true);
      break;
    case ControlType::CommandButton:
      setColors(pal, QPalette::Button, QPalette::ButtonText,
                c.graphicalStyle() ? back : systemColor(kSysButtonFace), fore);
      break;
    default:
      break;
  }
  pal.setColor(QPalette::Highlight, systemColor(kSysHighlight));
  pal.setColor(QPalette::HighlightedText, systemColor(kSysHighlightText));
  w->setPalette(pal);
}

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

// A multi-line box. It holds the lines in sight only, broken where the
// painter breaks them (a box may hold a line of a million characters, which
// no text layout wraps quickly), one line to a paragraph, and keeps the
// caret's line in sight by itself, as the desktop's box scrolls.
class BoxTextEdit : public QTextEdit {
 public:
  explicit BoxTextEdit(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::NoWrap);  // the lines come broken
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUndoRedoEnabled(false);
    document()->setDocumentMargin(kTextMargin);
    viewport()->setAcceptDrops(false);
  }

  // Shows the control's text, font, size and selection.
  void showControl(const Control& c) {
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

  // Lines spaced as the painter spaces them, the first baseline one box
  // line's ascent below the text area's top; the top margin takes back Qt's
  // offset within the line. Needed again whenever the text or font is
  // replaced: new text drops the block and frame formats.
  void formatLines(const Control& c) {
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

  // The line shown that holds `pos`: its first position and the last the
  // caret takes on it (before the blank a wrapped line ends with, so that the
  // caret stays on the line).
  TextSpan shownLine(const Control& c, int pos) {
    breakText(c);
    const int i = lineAt(lines_, pos);
    const TextLine& line = lines_[i];
    const bool wrapped = i + 1 < lines_.size() && lines_[i + 1].start == line.end();
    const bool blank = line.length > 0 && text_[line.end() - 1].isSpace();
    return {line.start, wrapped && blank ? line.end() - 1 : line.end()};
  }

  // The position on the line shown `lines` below the one holding `pos` (above
  // when negative) nearest across to where `pos` shows; `pos` itself when
  // there is no such line.
  int lineAway(const Control& c, int pos, int lines) {
    breakText(c);
    const int from = lineAt(lines_, pos), to = from + lines;
    if (to < 0 || to >= lines_.size()) return pos;
    const Align align = c.alignment();
    const double x = xInLine(text_, lines_[from], pos, font(), width_, align);
    return std::min(positionAtX(text_, lines_[to], x, font(), width_, align), shownLine(c, lines_[to].start).end);
  }

  // The model's text position of a position in the lines held.
  int modelPosition(int widgetPos) const {
    if (offsets_.isEmpty()) return 0;
    const int held = std::max(0, int(std::upper_bound(offsets_.begin(), offsets_.end(), widgetPos) -
                                     offsets_.begin()) - 1);
    const TextLine& line = lines_[top_ + held];
    return line.start + std::clamp(widgetPos - offsets_[held], 0, line.length);
  }

 protected:
  // The lines in sight follow the caret alone: the wheel scrolls what holds the box.
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }

  void paintEvent(QPaintEvent* event) override {
    QTextEdit::paintEvent(event);
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) return;
    QPainter p(viewport());
    paintLeftOut(p, *this, shownLines(cursor.selectionStart(), cursor.selectionEnd()), line_);
  }

 private:
  // The lines held as Qt lays them out, with the selection [from, to).
  QVector<ShownLine> shownLines(int from, int to) const {
    QVector<ShownLine> shown;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
      const QTextLayout* lines = block.layout();
      if (!lines || lines->lineCount() == 0) continue;
      const QTextLine line = lines->lineAt(0);
      const QPointF at = lines->position() + QPointF(0, line.y());  // the document is never scrolled
      ShownLine s;
      s.text = block.text();
      s.origin = QPointF(at.x() + line.cursorToX(0), at.y() + line.ascent());
      s.rect = QRectF(at.x(), at.y(), width(), line.height()).toAlignedRect();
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

  // The control's text broken into lines for the widget's font and width,
  // again only when one of them changed; the font's key.
  QString breakText(const Control& c) {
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
  int widgetPosition(int modelPos) const {
    if (offsets_.isEmpty()) return 0;
    const int held = std::clamp(lineAt(lines_, modelPos) - top_, 0, int(offsets_.size()) - 1);
    const TextLine& line = lines_[top_ + held];
    return offsets_[held] + std::clamp(modelPos - line.start, 0, line.length);
  }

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

  void placeText(const Control& c) {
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

 protected:
  void paintEvent(QPaintEvent* event) override {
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

 private:
  int baseline_ = 0;     // where the text stands, pixels from the top
  BoxLine line_{0, 0};   // the box's line, from its font
  QString measured_;     // the text and caret whose advance was measured
  int measuredCaret_ = -1;
  double caretAdvance_ = 0;  // the text's advance up to the caret
};

void applyAppearance(QWidget* w, const Control& c) {
  if (auto* e = dynamic_cast<BoxLineEdit*>(w)) {
    e->setFrame(c.borderStyle() != 0);
    e->setAlignment(alignmentOf(c) | Qt::AlignVCenter);
    e->placeText(c);
  } else if (auto* t = dynamic_cast<BoxTextEdit*>(w)) {
    t->setFrameStyle(c.borderStyle() != 0 ? QFrame::WinPanel | QFrame::Sunken : QFrame::NoFrame);
    t->formatLines(c);
    t->showControl(c);
  }
  w->update();
}

// The selection from its anchor to the caret, so that the caret shows at the
// end the user moves (the start of a selection made leftwards).
void applySelection(QWidget* w, const Control& c) {
  if (auto* e = dynamic_cast<BoxLineEdit*>(w)) {
    if (c.selLength() > 0) {
      e->setSelection(c.anchor(), c.caret() - c.anchor());
    } else {
      e->deselect();
      e->setCursorPosition(c.selStart());
    }
  } else if (auto* t = dynamic_cast<BoxTextEdit*>(w)) {
    t->showControl(c);
  }
}

void applyText(QWidget* w, const Control& c) {
  if (auto* e = dynamic_cast<BoxLineEdit*>(w)) {
    if (e->text() != c.text()) e->setText(c.text());
    e->placeText(c);
  }
  applySelection(w, c);
}

void applyValue(QWidget* w, const Control& c) {
  if (auto* box = qobject_cast<QCheckBox*>(w)) {
    box->setTristate(c.value() == 2);
    box->setCheckState(c.value() == 1 ? Qt::Checked : c.value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
    option->setChecked(c.value() != 0);
  }
}

void applyList(QWidget* w, const Control& c) {
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    const QSignalBlocker block(combo);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    if (shown != c.items()) {
      combo->clear();
      combo->addItems(c.items());
    }
    combo->setCurrentIndex(c.listIndex());
  } else {
    w->update();
  }
}

void applyCells(QWidget* w, const Control& c) {
  auto* table = qobject_cast<QTableWidget*>(w);
  if (!table) return;
  table->setRowCount(c.rows());
  table->setColumnCount(c.cols());
  const QColor fixed = systemColor(kSysButtonFace);
  for (int row = 0; row < c.rows(); ++row)
    for (int col = 0; col < c.cols(); ++col) {
      QTableWidgetItem* item = table->item(row, col);
      if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (row == 0 || col == 0) item->setBackground(fixed);
        table->setItem(row, col, item);
      }
      item->setText(c.cell(row, col));
      item->setTextAlignment(ScreenPainter::gridColumnAlignment(c, col) | Qt::AlignVCenter);
    }
  for (int col = 0; col < c.cols(); ++col) {
    table->setColumnWidth(col, twipsToPixels(ScreenPainter::gridColumnWidth(c, col)));
  }
  table->verticalHeader()->setDefaultSectionSize(twipsToPixels(ScreenPainter::gridRowHeight(c)));
}

// The current row highlighted and in sight; the fixed first row is never one.
void applyCurrentRow(QWidget* w, const Control& c) {
  auto* table = qobject_cast<QTableWidget*>(w);
  if (!table) return;
  const int row = c.gridRow();
  if (row < 1 || row >= table->rowCount()) {
    table->clearSelection();
    return;
  }
  table->selectRow(row);
  table->scrollToItem(table->item(row, 0));
}

void applyGeometry(QWidget* w, const Control& c) {
  QRect r = ScreenPainter::rectOf(c);
  if (c.container()) r.translate(ScreenPainter::clientOffset(*c.container()));
  w->setGeometry(twipsToPixels(r.x()), twipsToPixels(r.y()), twipsToPixels(r.width()),
                 twipsToPixels(r.height()));
}

// A widget never acts on its own: no focus from clicks or Tab, no drops, no menus.
void makePassive(QWidget* w) {
  w->setFocusPolicy(Qt::NoFocus);
  w->setAcceptDrops(false);
  w->setContextMenuPolicy(Qt::NoContextMenu);
}

}  // namespace

// ---- Widgets ----

ButtonWidget::ButtonWidget(Control& c, const ScreenPainter& painter, QWidget* parent)
    : QPushButton(parent), control_(c), painter_(painter) {
  setAutoDefault(false);
  setDefault(false);
}

void ButtonWidget::paintEvent(QPaintEvent*) {
  // The classic bevel, as in pictures and on paper, rather than the style's.
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
  painter_.paintCommandButton(p, control_, QRectF(0, 0, pixelsToTwips(width()), pixelsToTwips(height())),
                              ButtonState{isDown(), hasFocus()});
}

ContainerWidget::ContainerWidget(Control& c, const ScreenPainter& painter, QWidget* parent)
    : QWidget(parent), control_(c), painter_(painter) {}

void ContainerWidget::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
  const QRectF whole(0, 0, pixelsToTwips(width()), pixelsToTwips(height()));
  painter_.paintFace(p, control_, whole);
  const QPoint offset = ScreenPainter::clientOffset(control_);
  p.setClipRect(whole.adjusted(offset.x(), offset.y(), -offset.x(), -offset.y()));
  p.translate(offset);
  const QRect dirty = event->rect();
  const QRectF area(pixelsToTwips(dirty.x()) - offset.x(), pixelsToTwips(dirty.y()) - offset.y(),
                    pixelsToTwips(dirty.width()), pixelsToTwips(dirty.height()));
  painter_.paintGraphical(p, &control_, area);
}

QWidget* createControlWidget(Control& c, const ScreenPainter& painter, QWidget* parent) {
  QWidget* w = nullptr;
  switch (c.type()) {
    case ControlType::TextBox:
      if (c.multiLine()) {
        // A QTextEdit rather than a QPlainTextEdit: only its layout keeps
        // a fixed line height.
        w = new BoxTextEdit(parent);
      } else {
        auto* e = new BoxLineEdit(parent);
        e->setTextMargins(0, 0, 0, 0);
        w = e;
      }
      break;
    case ControlType::CommandButton:
      w = new ButtonWidget(c, painter, parent);
      break;
    case ControlType::CheckBox:
      w = new QCheckBox(parent);
      break;
    case ControlType::OptionButton: {
      auto* option = new QRadioButton(parent);
      option->setAutoExclusive(false);  // the model clears the other options
      w = option;
      break;
    }
    case ControlType::ComboBox:
      w = new QComboBox(parent);
      break;
    case ControlType::Frame:
    case ControlType::PictureBox:
    case ControlType::TabControl:
      w = new ContainerWidget(c, painter, parent);
      break;
    case ControlType::Grid: {
      auto* table = new QTableWidget(parent);
      table->horizontalHeader()->hide();
      table->verticalHeader()->hide();
      table->verticalHeader()->setMinimumSectionSize(1);
      table->setEditTriggers(QAbstractItemView::NoEditTriggers);
      // The selection is the model's current row; the widget never moves it.
      table->setSelectionMode(QAbstractItemView::SingleSelection);
      table->setSelectionBehavior(QAbstractItemView::SelectRows);
      w = table;
      break;
    }
    default:
      return nullptr;
  }
  makePassive(w);
  for (Prop p : {Prop::Geometry, Prop::Font, Prop::Colors, Prop::Appearance, Prop::Caption, Prop::Text,
                 Prop::Value, Prop::List, Prop::Cells, Prop::CurrentRow, Prop::Enabled, Prop::Visible})
    updateControlWidget(w, c, p);
  return w;
}

void updateControlWidget(QWidget* w, Control& c, Prop what) {
  if (!w) return;
  switch (what) {
    case Prop::Geometry:
      applyGeometry(w, c);
      applyText(w, c);  // the text's place and lines follow the size
      return;
    case Prop::Visible:
      w->setVisible(ScreenPainter::shown(c));
      return;
    case Prop::Enabled:
      w->setEnabled(c.enabled());
      w->update();
      return;
    case Prop::Caption:
      if (auto* b = qobject_cast<QAbstractButton*>(w); b && !dynamic_cast<ButtonWidget*>(w)) {
        b->setText(qtMnemonicText(c.caption()));
        // The access key underlines only: the model handles the keys, not
        // the button's own shortcut.
        b->setShortcut(QKeySequence());
      }
      w->update();
      return;
    case Prop::Text:
      applyText(w, c);
      return;
    case Prop::Selection:
      applySelection(w, c);
      return;
    case Prop::Font:
      w->setFont(qtFont(c.font(), PixelsPerPoint));
      applyText(w, c);
      return;
    case Prop::Colors:
      applyColors(w, c);
      w->update();
      return;
    case Prop::Appearance:
      applyAppearance(w, c);
      return;
    case Prop::Value:
      applyValue(w, c);
      return;
    case Prop::List:
    case Prop::ListIndex:
      applyList(w, c);
      return;
    case Prop::Cells:
      applyCells(w, c);
      applyCurrentRow(w, c);  // rows added or gone
      return;
    case Prop::CurrentRow:
      applyCurrentRow(w, c);
      return;
    case Prop::Picture:
    case Prop::Tabs:
      w->update();
      return;
    case Prop::Focus:
      return;
  }
}

QWidget* inputSurface(QWidget* w) {
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) return area->viewport();
  return w;
}

std::optional<TextSpan> shownLineIn(QWidget* w, const Control& box, int pos) {
  if (auto* t = dynamic_cast<BoxTextEdit*>(w)) return t->shownLine(box, pos);
  return std::nullopt;
}

std::optional<int> lineAwayIn(QWidget* w, const Control& box, int pos, int lines) {
  if (auto* t = dynamic_cast<BoxTextEdit*>(w)) return t->lineAway(box, pos, lines);
  return std::nullopt;
}

int textPositionAt(QWidget* w, const Control& c, QPoint pos) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->cursorPositionAt(pos);
  if (auto* t = dynamic_cast<BoxTextEdit*>(w)) return t->modelPosition(t->cursorForPosition(pos).position());
  return 0;
}

int modelTextPosition(QWidget* w, int widgetPos) {
  if (auto* t = dynamic_cast<BoxTextEdit*>(w)) return t->modelPosition(widgetPos);
  return widgetPos;
}

}  // namespace qv
