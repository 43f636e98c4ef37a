/*
 * Paints a Screen and its controls with QPainter in twips, where Px is one display pixel, copying
 * the classic desktop look pixel by pixel. paintScreen clips to the screen's inside and fills its
 * back colour, then paintChildren paints the graphical controls (labels, shapes, lines, images) of
 * a level first and the windowed controls over them, unless the options leave windowed controls
 * out. paintControl recurses into picture boxes, frames and tab controls, clipping to their client
 * area and translating so that children use coordinates relative to the container. The static
 * geometry helpers (rectOf, tabAt, lineEditLine, gridRowHeight and the rest) are public, so other
 * code can find controls and text where the painting puts them. renderScreen runs the same
 * painting into a QImage scaled from twips to pixels.
 */
#include "view/ScreenPainter.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "view/BoxText.h"
#include "view/Fonts.h"
#include "view/Mnemonics.h"
#include "view/Pictures.h"
#include "view/Units.h"

namespace qv {

namespace {

// Every offset and size below is a whole multiple of this, so lines and bevels land on the pixel
// grid.
constexpr double Px = TwipsPerPixel;  // one display pixel in twips
// The display's boxes: their sunken frames, in pixels (an outline and its
// shade), which the text stays inside.
constexpr int kBoxFrame = 2;

// System colour indexes used for the classic control look.
enum Sys {
  SysWindow = 5, SysWindowFrame = 6, SysButtonFace = 15, SysButtonShadow = 16,
  SysGrayText = 17, SysButtonHighlight = 20, SysDarkShadow = 21, SysLight = 22
};
QColor sys(int index) { return systemColor(index); }

// One-pixel edge lines, top-left in one colour and bottom-right in another.
void edge(QPainter& p, const QRectF& r, const QColor& topLeft, const QColor& bottomRight) {
  // A rectangle under a pixel in either direction gets no edge. The top and left lines stop a
  // pixel short, so the bottom-right colour takes the top-right and bottom-left corner pixels.
  if (r.width() < Px || r.height() < Px) return;
  p.fillRect(QRectF(r.left(), r.top(), r.width() - Px, Px), topLeft);
  p.fillRect(QRectF(r.left(), r.top(), Px, r.height() - Px), topLeft);
  p.fillRect(QRectF(r.left(), r.bottom() - Px, r.width(), Px), bottomRight);
  p.fillRect(QRectF(r.right() - Px, r.top(), Px, r.height()), bottomRight);
}

QRectF inset(const QRectF& r, double by) { return r.adjusted(by, by, -by, -by); }

// Two nested one-pixel edges make the two-pixel frame that kBoxFrame counts; shadow on the outside
// top-left, dark shadow inside it.
void sunken(QPainter& p, const QRectF& r) {
  edge(p, r, sys(SysButtonShadow), sys(SysButtonHighlight));
  edge(p, inset(r, Px), sys(SysDarkShadow), sys(SysLight));
}

// The same two edges as sunken with the colours swapped, so the face looks lifted.
void raised(QPainter& p, const QRectF& r) {
  edge(p, r, sys(SysButtonHighlight), sys(SysDarkShadow));
  edge(p, inset(r, Px), sys(SysLight), sys(SysButtonShadow));
}

// Line breaks as the desktop shows them in multi-line text.
QString shownText(const QString& s) {
  // CRLF is replaced before a lone CR; the other order would turn "a\r\nb" into "a\n\nb", which is
  // two breaks.
  QString t = s;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(u'\r', u'\n');
  return t;
}

// A caption with its access-key marks: draw it with kMnemonic, which hides
// them and underlines the key.
QString captionText(const Control& c) { return shownText(c.caption()); }
constexpr int kMnemonic = Qt::TextShowMnemonic;

// Any alignment other than Right or Center paints left.
int horizontalFlag(Align a) {
  switch (a) {
    case Align::Right: return Qt::AlignRight;
    case Align::Center: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

QFont paintFont(const Control& c) { return qtFont(c.font(), TwipsPerPoint); }

// Disabled controls take the system grey text colour, whatever their fore colour.
QColor textColor(const Control& c) {
  return c.effectivelyEnabled() ? qtColor(c.foreColor()) : sys(SysGrayText);
}

// Values 1 and anything outside 2–5 draw solid; paintShape and paintLine skip border style 0
// before asking.
Qt::PenStyle penStyle(int borderStyle) {
  switch (borderStyle) {
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
  }
}

// Fill style 1 and any value outside 0–7 give no hatch, so only the back colour (if any) fills the
// shape.
Qt::BrushStyle hatch(int fillStyle) {
  switch (fillStyle) {
    case 0: return Qt::SolidPattern;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::BDiagPattern;
    case 5: return Qt::FDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
  }
}

// The control types whose children paintControl paints inside them, clipped and translated.
bool isContainer(const Control& c) {
  return c.type() == ControlType::PictureBox || c.type() == ControlType::Frame ||
         c.type() == ControlType::TabControl;
}

// Draws text in `rect` with Qt's text flags (alignment, Qt::TextSingleLine,
// Qt::TextWordWrap, Qt::TextDontClip, kMnemonic) and returns where it lies;
// Qt::TextDontPrint only measures. The desktop puts lines one font height
// apart where QPainter::drawText adds the font's leading, so the lines are
// laid out here; otherwise this places text as QPainter::drawText does:
// lines on whole units, each aligned by itself, no lines past a full
// rectangle, clipped to it unless the text fits.
QRectF drawText(QPainter& p, const QRectF& rect, int flags, const QString& text, const QFont& f,
                const QColor& color = {}) {
  // Nothing to draw, or no room: an empty rectangle, so callers measuring with textBounds get zero
  // size.
  if (text.isEmpty() || rect.width() <= 0 || rect.height() <= 0) return {};
  const bool print = !(flags & Qt::TextDontPrint);
  const bool clip = !(flags & Qt::TextDontClip);
  const bool singleLine = flags & Qt::TextSingleLine;
  AccessKeyCaption shown{text};
  // With kMnemonic the access-key marks are taken out and keyIndex points at the character to
  // underline; a caption made only of marks leaves nothing to draw.
  if (flags & kMnemonic) shown = accessKeyCaption(text);
  if (shown.text.isEmpty()) return {};
  // CR and tab become spaces; a newline becomes a LineSeparator, which breaks the line without
  // starting a new paragraph, or a space when the text must stay on one line.
  for (QChar& ch : shown.text) {
    if (ch == u'\r' || ch == u'\t' || (singleLine && ch == u'\n')) ch = u' ';
    else if (ch == u'\n') ch = QChar::LineSeparator;
  }

  p.setFont(f);
  const QFont font = p.font();  // as the device resolves it
  // QFontMetricsF::height() is ascent plus descent without leading, so consecutive lines sit
  // exactly one font height apart.
  const double lineHeight = QFontMetricsF(font).height();
  QTextLayout layout(shown.text, font);
  QTextOption option;
  option.setTextDirection(p.layoutDirection());
  layout.setTextOption(option);
  if (shown.keyIndex >= 0) {
    QTextLayout::FormatRange key{shown.keyIndex, 1, {}};
    key.format.setFontUnderline(true);
    layout.setFormats({key});
  }
  // Without word wrap the line width is 16777216, wide enough that lines break only at explicit
  // separators.
  const double lineWidth = (flags & Qt::TextWordWrap) ? rect.width() : double(0x01000000);
  double height = 0, width = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(lineWidth);
    // Each line starts on a whole unit: with a line height of 195.5 the lines go at 0, 196 and
    // 392.
    height = std::ceil(height);
    line.setPosition(QPointF(0, height));
    height += lineHeight;
    width = std::max(width, line.naturalTextWidth());
    // When printing clipped text, layout stops after the first line that reaches the bottom; a
    // rectangle 400 high with 195.5-high lines keeps three lines, the third cut by the clip.
    // Measuring or unclipped text lays out every line.
    if (print && clip && height >= rect.height()) break;
  }
  layout.endLayout();

  // far puts the block against the right or bottom, centre halves the spare room: extent 400 in
  // room 1000 centred gives 300; neither flag gives 0.
  auto offset = [&](double extent, double room, int far, int centre) {
    return (flags & far) ? room - extent : (flags & centre) ? (room - extent) / 2 : 0.0;
  };
  const double top = rect.top() + offset(height, rect.height(), Qt::AlignBottom, Qt::AlignVCenter);
  // The bounds are as wide as the widest line and as tall as all laid lines together.
  const QRectF bounds(rect.left() + offset(width, rect.width(), Qt::AlignRight, Qt::AlignHCenter), top, width,
                      height);
  if (!print) return bounds;
  p.save();
  // A clip is set only when the text spills out of the rectangle, so text that fits is drawn
  // without one.
  if (clip && !rect.contains(bounds)) p.setClipRect(rect, Qt::IntersectClip);
  p.setPen(color);
  const double stroke = boldStroke(font);
  QPainterPath outline;  // of a bold the font engine leaves regular at this size
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    // Each line is aligned across by its own advance, while all lines share the block's vertical
    // position.
    const double left = offset(line.horizontalAdvance(), rect.width(), Qt::AlignRight, Qt::AlignHCenter);
    const QPointF at(rect.left() + left, top);
    line.draw(&p, at);
    if (stroke <= 0) continue;
    // Each glyph's path is moved to the line's drawing point plus the glyph's position, so the
    // outline lies exactly over the drawn text.
    for (const QGlyphRun& run : line.glyphRuns()) {
      const QRawFont raw = run.rawFont();
      const QList<quint32> glyphs = run.glyphIndexes();
      const QList<QPointF> places = run.positions();
      for (qsizetype g = 0; g < glyphs.size(); ++g)
        outline.addPath(raw.pathForGlyph(glyphs[g]).translated(at + places[g]));
    }
  }
  if (!outline.isEmpty()) {
    // The text stays text (on paper too); its outline, stroked over it, thickens the stems.
    p.setRenderHint(QPainter::Antialiasing);
    p.strokePath(outline, QPen(color, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  p.restore();
  return bounds;
}

// Where drawText would put the text.
QRectF textBounds(QPainter& p, const QRectF& rect, int flags, const QString& text, const QFont& f) {
  // Measuring goes through the same layout as drawing, so the size always matches what drawText
  // paints; with TextDontPrint no line is dropped at the bottom.
  return drawText(p, rect, flags | Qt::TextDontPrint, text, f);
}

// With white set, the box is filled white instead of its back colour.
void paintTextBox(QPainter& p, const Control& c, const QRectF& r, bool white) {
  p.fillRect(r, white ? QColor(Qt::white) : qtColor(c.backColor()));
  if (c.borderStyle() != 0) sunken(p, r);
  // The lines stand where the display's box has them.
  const int flags = horizontalFlag(c.alignment()) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
  p.save();
  if (!c.multiLine()) {
    // Across, the inside cuts the line; down, the box, as the display's box
    // draws its text over its frame (the paper's letters are a little taller).
    const QRectF inside = ScreenPainter::lineEditInside(c, r);
    // The clip takes its left and right from the inside of the frame and its top and bottom from
    // the whole box.
    p.setClipRect(QRectF(inside.left(), r.top(), inside.width(), r.height()), Qt::IntersectClip);
    drawText(p, ScreenPainter::lineEditLine(c, r), flags, c.text(), paintFont(c), textColor(c));
    p.restore();
    return;
  }
  // Cut by the box's inside; broken by the paper's letters, which are a little
  // wider than the display's; those in sight only.
  p.setClipRect(c.borderStyle() != 0 ? inset(r, kBoxFrame * Px) : r, Qt::IntersectClip);
  const QRectF text = ScreenPainter::textBoxTextRect(c, r);
  const QFont font = paintFont(c);
  // The room in whole pixels decides how many lines linesInSight lets breakLines return.
  const int room = int(std::lround(text.height() / Px));
  const QVector<TextLine> lines = breakLines(c.text(), font, text.width(), linesInSight(c.font(), room));
  const BoxLine line = boxLine(c.font());
  const QFontMetricsF painted(font);
  for (int i = 0; i < lines.size(); ++i) {
    const double baseline = text.top() + (line.ascent + i * line.pitch()) * Px;
    drawText(p, QRectF(text.left(), baseline - painted.ascent(), text.width(), painted.height()), flags,
             c.text().mid(lines[i].start, lines[i].length), font, textColor(c));
  }
  p.restore();
}

void paintCheckMark(QPainter& p, const QRectF& box, const QColor& color) {
  // The classic tick: seven columns three pixels tall, down for three, then up.
  constexpr int kDrop[7] = {2, 3, 4, 3, 2, 1, 0};
  // Column 2, for example, drops 4: it fills pixels 5 across and 7 to 9 down from the box's
  // corner.
  for (int i = 0; i < 7; ++i)
    p.fillRect(QRectF(box.left() + (3 + i) * Px, box.top() + (3 + kDrop[i]) * Px, Px, 3 * Px), color);
}

void paintCheckBox(QPainter& p, const Control& c, const QRectF& r) {
  p.fillRect(r, qtColor(c.backColor()));
  const double side = 13 * Px;
  // The 13-pixel box is centred down in whole pixels: a control 18 pixels high puts it 2 pixels
  // from the top.
  const QRectF box(r.left(), r.top() + std::floor((r.height() - side) / 2 / Px) * Px, side, side);
  const bool enabled = c.effectivelyEnabled();
  // Value 2 (grey) and a disabled box get the button-face inside instead of the window colour.
  p.fillRect(inset(box, 2 * Px), enabled && c.value() != 2 ? sys(SysWindow) : sys(SysButtonFace));
  sunken(p, box);
  // Value 1 ticks in black or, when disabled, grey; value 2 always ticks in grey.
  if (c.value() == 1) paintCheckMark(p, box, enabled ? QColor(Qt::black) : sys(SysGrayText));
  if (c.value() == 2) paintCheckMark(p, box, sys(SysGrayText));
  // The caption starts 4 pixels after the box.
  const QRectF text = r.adjusted(side + 4 * Px, 0, 0, 0);
  drawText(p, text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | kMnemonic, captionText(c),
           paintFont(c), textColor(c));
}

void paintOptionButton(QPainter& p, const Control& c, const QRectF& r) {
  p.fillRect(r, qtColor(c.backColor()));
  const double side = 12 * Px;
  const QRectF box(r.left(), r.top() + std::floor((r.height() - side) / 2 / Px) * Px, side, side);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(sys(SysButtonShadow), Px));
  p.setBrush(c.effectivelyEnabled() ? sys(SysWindow) : sys(SysButtonFace));
  // The one-pixel pen is centred half a pixel in, so the ring stays inside the 12-pixel box.
  p.drawEllipse(inset(box, Px / 2));
  p.setPen(QPen(sys(SysDarkShadow), Px));
  p.setBrush(Qt::NoBrush);
  // Qt angles are in sixteenths of a degree: the dark arc runs from 45° through 180°, over the
  // upper-left half.
  p.drawArc(inset(box, 1.5 * Px), 45 * 16, 180 * 16);
  if (c.value() != 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(c.effectivelyEnabled() ? QColor(Qt::black) : sys(SysGrayText));
    // Any non-zero value shows the dot, 4 pixels in from each side.
    p.drawEllipse(inset(box, 4 * Px));
  }
  p.restore();
  const QRectF text = r.adjusted(side + 4 * Px, 0, 0, 0);
  drawText(p, text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | kMnemonic, captionText(c),
           paintFont(c), textColor(c));
}

void paintComboBox(QPainter& p, const Control& c, const QRectF& r) {
  p.fillRect(r, qtColor(c.backColor()));
  sunken(p, r);
  const double button = 16 * Px;
  const QRectF inner = inset(r, 2 * Px);
  // The drop button is 16 pixels wide, against the right of the area inside the frame.
  const QRectF drop(inner.right() - button, inner.top(), button, inner.height());
  p.fillRect(drop, sys(SysButtonFace));
  raised(p, drop);
  // The arrow: a triangle 7 pixels wide, 4 high.
  const double cx = std::floor((drop.left() + drop.width() / 2) / Px) * Px;
  const double cy = std::floor((drop.top() + drop.height() / 2) / Px) * Px - Px;
  for (int i = 0; i < 4; ++i)
    p.fillRect(QRectF(cx - (3 - i) * Px, cy + i * Px, (7 - 2 * i) * Px, Px),
               c.effectivelyEnabled() ? QColor(Qt::black) : sys(SysGrayText));
  // The selected item when listIndex is in range, otherwise the control's own text.
  const QString text = c.listIndex() >= 0 && c.listIndex() < c.items().size()
                           ? c.items().at(c.listIndex())
                           : c.text();
  // The text runs from one pixel inside the frame to one pixel before the drop button.
  drawText(p, QRectF(inner.left() + Px, inner.top(), drop.left() - inner.left() - 2 * Px, inner.height()),
           Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text, paintFont(c), textColor(c));
}

void paintFrame(QPainter& p, const Control& c, const QRectF& r) {
  p.fillRect(r, qtColor(c.backColor()));
  const QFont f = paintFont(c);
  const QFontMetricsF fm(f);
  if (c.borderStyle() != 0) {
    // Etched border: a shadow line with a highlight line inside it, its top
    // through the middle of the caption.
    const double top = r.top() + std::floor(fm.height() / 2 / Px) * Px;
    // The outer rectangle stops a pixel short on the right and bottom, so the inner one, moved a
    // pixel down and right, ends on the control's edge.
    const QRectF outer(r.left(), top, r.width() - Px, r.bottom() - top - Px);
    const QRectF inner = outer.translated(Px, Px);
    for (const auto& [rect, color] :
         {std::pair{outer, sys(SysButtonShadow)}, std::pair{inner, sys(SysButtonHighlight)}}) {
      p.fillRect(QRectF(rect.left(), rect.top(), rect.width(), Px), color);
      p.fillRect(QRectF(rect.left(), rect.bottom() - Px, rect.width(), Px), color);
      p.fillRect(QRectF(rect.left(), rect.top(), Px, rect.height()), color);
      p.fillRect(QRectF(rect.right() - Px, rect.top(), Px, rect.height()), color);
    }
  }
  const QString caption = captionText(c);
  if (caption.isEmpty()) return;
  // The caption starts at the top left and is cut off inside the right
  // border when it is too long; the border line stops two pixels short of
  // it on either side.
  const double left = r.left() + 8 * Px;
  const double right = r.right() - 2 * Px;
  // Measured single-line in an unbounded rectangle for the caption's full width, then rounded up
  // to whole pixels.
  const double advance =
      textBounds(p, QRectF(0, 0, 1e7, 1e7), Qt::TextSingleLine | kMnemonic, caption, f).width();
  const double width = std::min(std::ceil(advance / Px) * Px, right - left);
  // A frame too narrow to leave room between the caption's start and the right limit shows no
  // caption.
  if (width <= 0) return;
  const QRectF text(left, r.top(), width, fm.height());
  // The erased band runs two pixels either side of the caption but never past the right limit, so
  // the border shows as a gap around the text.
  p.fillRect(QRectF(left - 2 * Px, r.top(), std::min(width + 4 * Px, right - left + 2 * Px), fm.height()),
             qtColor(c.backColor()));
  drawText(p, text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | kMnemonic, caption, f, textColor(c));
}

void paintPictureBox(QPainter& p, const Control& c, const QRectF& r) {
  p.fillRect(r, qtColor(c.backColor()));
  if (c.borderStyle() != 0) sunken(p, r);
  const QImage image = loadPicture(c.picture());
  if (image.isNull()) return;
  const QPoint offset = ScreenPainter::clientOffset(c);
  // Bordered picture boxes keep their picture inside the two-pixel frame.
  const QRectF client = r.adjusted(offset.x(), offset.y(), -offset.x(), -offset.y());
  p.save();
  p.setClipRect(client, Qt::IntersectClip);
  if (c.stretch()) {
    // Stretched pictures keep their aspect ratio and cover the whole client area, centred, with
    // the overflow clipped.
    const QSizeF cover = QSizeF(image.size()).scaled(client.size(), Qt::KeepAspectRatioByExpanding);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(client.center() - QPointF(cover.width() / 2, cover.height() / 2), cover), image);
  } else {
    // Unstretched, each image pixel is one display pixel from the top left.
    p.drawImage(QRectF(client.topLeft(), QSizeF(image.width() * Px, image.height() * Px)), image);
  }
  p.restore();
}

void paintTabControl(QPainter& p, const Control& c, const QRectF& r) {
  const double strip = ScreenPainter::tabStripHeight(c);
  const QRectF page(r.left(), r.top() + strip, r.width(), r.height() - strip);
  p.fillRect(page, qtColor(c.backColor()));
  raised(p, page);
  const int count = int(c.items().size());
  // Without tabs, or with a strip under two pixels, only the page is painted.
  if (count == 0 || strip < 2 * Px) return;
  // Tabs share the width in whole pixels and the last takes the remainder: 100 pixels across 3
  // tabs gives 33, 33 and 34.
  const double width = std::floor(r.width() / count / Px) * Px;
  const QFont f = paintFont(c);
  auto paintTab = [&](int i) {
    const bool current = i == c.currentTab();
    // Other tabs are lowered two pixels; the current one reaches a pixel further down so it covers
    // the page's top edge.
    const double lift = current ? 0 : 2 * Px;
    QRectF tab(r.left() + i * width, r.top() + lift, i == count - 1 ? r.right() - (r.left() + i * width) : width,
               strip - lift + (current ? Px : 0));
    p.fillRect(tab, qtColor(c.backColor()));
    p.fillRect(QRectF(tab.left(), tab.top(), tab.width() - Px, Px), sys(SysButtonHighlight));
    p.fillRect(QRectF(tab.left(), tab.top(), Px, tab.height()), sys(SysButtonHighlight));
    p.fillRect(QRectF(tab.right() - 2 * Px, tab.top() + Px, Px, tab.height() - Px), sys(SysButtonShadow));
    p.fillRect(QRectF(tab.right() - Px, tab.top() + Px, Px, tab.height() - Px), sys(SysDarkShadow));
    drawText(p, inset(tab, 2 * Px), Qt::AlignCenter | Qt::TextSingleLine, shownText(c.items().at(i)), f,
             textColor(c));
  };
  for (int i = 0; i < count; ++i)
    if (i != c.currentTab()) paintTab(i);
  // The current tab is painted last, over its neighbours; an out-of-range currentTab leaves every
  // tab lowered.
  if (c.currentTab() >= 0 && c.currentTab() < count) paintTab(c.currentTab());
}

void paintGrid(QPainter& p, const Control& c, const QRectF& r) {
  p.fillRect(r, qtColor(c.backColor()));
  const bool border = c.borderStyle() != 0;
  const QRectF inner = border ? inset(r, 2 * Px) : r;
  p.save();
  p.setClipRect(inner, Qt::IntersectClip);
  const QFont f = paintFont(c);
  const double rowHeight = ScreenPainter::gridRowHeight(c);
  const QColor line(0xC0, 0xC0, 0xC0);
  double y = inner.top();
  // Rows stop once they pass the bottom of the inside and columns once they pass its right, so
  // only cells in sight are painted.
  for (int row = 0; row < c.rows() && y < inner.bottom(); ++row, y += rowHeight) {
    double x = inner.left();
    for (int col = 0; col < c.cols() && x < inner.right(); ++col) {
      const QRectF cell(x, y, snapTwips(ScreenPainter::gridColumnWidth(c, col)), rowHeight);
      // The first row and the first column get the button-face colour of fixed headers.
      if (row == 0 || col == 0) p.fillRect(cell, sys(SysButtonFace));
      p.fillRect(QRectF(cell.right() - Px, cell.top(), Px, cell.height()), line);
      p.fillRect(QRectF(cell.left(), cell.bottom() - Px, cell.width(), Px), line);
      // Cell text keeps two pixels from each side and the bottom grid line.
      drawText(p, cell.adjusted(2 * Px, 0, -2 * Px, -Px),
               int(ScreenPainter::gridColumnAlignment(c, col) | Qt::AlignVCenter) | Qt::TextSingleLine,
               c.cell(row, col), f, textColor(c));
      x += cell.width();
    }
  }
  p.restore();
  // The sunken frame is drawn after the clip is restored, over any cell that reaches the edge.
  if (border) sunken(p, r);
}

}  // namespace

ScreenPainter::ScreenPainter(const Screen& screen, PaintOptions options)
    : screen_(screen), options_(options) {}

// Only bordered picture boxes move their children in, by the two-pixel frame; frames and tab
// controls place children from their top left.
QPoint ScreenPainter::clientOffset(const Control& container) {
  if (container.type() == ControlType::PictureBox && container.borderStyle() != 0)
    return QPoint(2 * TwipsPerPixel, 2 * TwipsPerPixel);
  return QPoint(0, 0);
}

QRectF ScreenPainter::lineEditInside(const Control& box, const QRectF& rect) {
  return box.borderStyle() != 0 ? inset(rect, kBoxFrame * Px) : rect;
}

// The line rectangle's top is the baseline minus the painted font's ascent, so the painted
// baseline sits where oneLineBaseline puts the display's.
QRectF ScreenPainter::lineEditLine(const Control& box, const QRectF& rect) {
  // On the baseline the display's box has, from the font alone.
  const QRectF inside = lineEditInside(box, rect);
  const int room = int(std::lround(inside.height() / Px));
  const double baseline = inside.top() + oneLineBaseline(box.font(), room) * Px;
  // Across, the text rectangle's room: the paper's letters are a little wider.
  const QRectF across = textBoxTextRect(box, rect);
  const QFontMetricsF painted(paintFont(box));
  return QRectF(across.left(), baseline - painted.ascent(), across.width(), painted.height());
}

QRectF ScreenPainter::textBoxTextRect(const Control& box, const QRectF& rect) {
  // Inside the sunken border and a pixel's gap; without a border, a pixel in.
  const double side = (box.borderStyle() != 0 ? 3 : 1) * Px;
  const double bottom = (box.borderStyle() != 0 ? 2 : 0) * Px;
  return rect.adjusted(side, side, -side, -bottom);
}

int ScreenPainter::gridColumnWidth(const Control& grid, int col) {
  // Control offers its column widths for writing only.
  const QVector<int>& widths = const_cast<Control&>(grid).colWidths();
  // A missing or non-positive width falls back to 960 twips.
  return col >= 0 && col < widths.size() && widths[col] > 0 ? widths[col] : 960;
}

Qt::Alignment ScreenPainter::gridColumnAlignment(const Control& grid, int col) {
  // The settings run left, centre, right in threes (top, centre, bottom each).
  switch (grid.colAlignment(col) / 3) {
    case 1: return Qt::AlignHCenter;
    case 2: return Qt::AlignRight;
    default: return Qt::AlignLeft;
  }
}

int ScreenPainter::gridRowHeight(const Control& grid) {
  // An explicit row height is only snapped to the pixel grid.
  if (grid.rowHeight() > 0) return snapTwips(grid.rowHeight());
  // Otherwise the font height plus four pixels, rounded up to whole pixels, and never under 240
  // twips.
  const double line = QFontMetricsF(paintFont(grid)).height() + 4 * Px;
  return std::max(240, int(std::ceil(line / Px)) * TwipsPerPixel);
}

int ScreenPainter::tabStripHeight(const Control& tabs) {
  // A tab height that is not positive means 300 twips.
  return snapTwips(tabs.tabHeight() > 0 ? tabs.tabHeight() : 300);
}

// The point is relative to the control's top left; anything outside the strip, or any point when
// there are no tabs, gives -1.
int ScreenPainter::tabAt(const Control& tabs, QPoint point) {
  const int count = int(tabs.items().size());
  const QRect r = rectOf(tabs);
  if (count == 0 || point.y() < 0 || point.y() >= tabStripHeight(tabs) || point.x() < 0 ||
      point.x() >= r.width())
    return -1;
  // At least one twip wide, so the division below cannot be by zero; points past the last whole
  // tab width belong to the last tab.
  const int width = std::max(1, snapTwips(r.width() / count));
  return std::min(count - 1, point.x() / width);
}

bool ScreenPainter::shown(const Control& c) {
  if (!c.visible()) return false;
  const Control* box = c.container();
  // A control with a tab page inside a tab control shows only while that page is current; a
  // negative page or any other container ignores the page.
  return c.tabPage() < 0 || !box || box->type() != ControlType::TabControl ||
         box->currentTab() == c.tabPage();
}

// Lines: the box around both snapped ends, widened right and down by the pen, since a QRect from
// two corners includes both.
QRect ScreenPainter::rectOf(const Control& c) {
  if (c.type() == ControlType::Line) {
    const int x1 = snapTwips(c.x1()), x2 = snapTwips(c.x2());
    const int y1 = snapTwips(c.y1()), y2 = snapTwips(c.y2());
    const int pen = std::max(1, c.borderWidth()) * TwipsPerPixel;
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2) + pen - 1, std::max(y1, y2) + pen - 1));
  }
  // Left and right edges are snapped separately, so controls that meet in twips still meet after
  // snapping.
  const int x = snapTwips(c.left()), y = snapTwips(c.top());
  return QRect(x, y, snapTwips(c.left() + c.width()) - x, snapTwips(c.top() + c.height()) - y);
}

// Children are searched from last to first, so the label or image painted on top is found first;
// hidden and disabled ones are passed over, and no hit gives null.
Control* ScreenPainter::graphicalAt(const Control* container, QPoint point) const {
  const std::vector<Control*> kids = screen_.children(container);
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    Control* c = *it;
    if (c->type() != ControlType::Label && c->type() != ControlType::Image) continue;
    if (!shown(*c) || !c->enabled()) continue;
    if (rectOf(*c).contains(point)) return c;
  }
  return nullptr;
}

void ScreenPainter::paintScreen(QPainter& p) const {
  // Only the window's inside: a screen cut to its document for paper or a
  // picture keeps what lies below the cut (the status line, notes) off it.
  // What lies wholly outside is not drawn at all (a PDF would keep clipped
  // text as text); what crosses the edge is clipped there.
  const QRectF inside(0, 0, screen_.scaleWidth(), screen_.scaleHeight());
  p.save();
  p.setClipRect(inside, Qt::IntersectClip);
  p.fillRect(inside, qtColor(screen_.backColor()));
  paintChildren(p, nullptr, inside);
  p.restore();
}

// A null area paints every child; otherwise windowed children that miss the area are skipped, and
// shown() is left to paintControl.
void ScreenPainter::paintChildren(QPainter& p, const Control* container, const QRectF& area) const {
  paintGraphical(p, container, area);
  if (!options_.windowedControls) return;
  for (Control* c : screen_.children(container))
    if (!c->isGraphical() && (area.isNull() || area.intersects(rectOf(*c)))) paintControl(p, *c);
}

void ScreenPainter::paintGraphical(QPainter& p, const Control* container, const QRectF& area) const {
  for (Control* c : screen_.children(container)) {
    if (!c->isGraphical() || !shown(*c)) continue;
    if (!area.isNull() && !area.intersects(rectOf(*c))) continue;
    paintControl(p, *c);
  }
}

// Graphical types paint straight at their rectOf and return; only windowed controls get a save and
// restore around face, clip and translation.
void ScreenPainter::paintControl(QPainter& p, const Control& c) const {
  if (!shown(c)) return;
  switch (c.type()) {
    case ControlType::Label: paintLabel(p, c); return;
    case ControlType::Shape: paintShape(p, c); return;
    case ControlType::Line: paintLine(p, c); return;
    case ControlType::Image: paintImage(p, c); return;
    default: break;
  }
  const QRect r = rectOf(c);
  if (r.isEmpty()) return;
  p.save();
  paintFace(p, c, r);
  if (isContainer(c)) {
    // Children show only inside the container's border.
    const QPoint offset = clientOffset(c);
    // The clip and translation stay until the restore, so every descendant is cut to this client
    // area and placed relative to it.
    p.setClipRect(r.adjusted(offset.x(), offset.y(), -offset.x(), -offset.y()), Qt::IntersectClip);
    p.translate(r.topLeft() + offset);
    paintChildren(p, &c);
  }
  p.restore();
}

// Types with no case here (lines of other kinds, unknown types) paint no face.
void ScreenPainter::paintFace(QPainter& p, const Control& c, const QRectF& r) const {
  switch (c.type()) {
    case ControlType::TextBox:
      paintTextBox(p, c, r, options_.whiteEditColors);
      return;
    case ControlType::CommandButton: paintCommandButton(p, c, r); return;
    case ControlType::CheckBox: paintCheckBox(p, c, r); return;
    case ControlType::OptionButton: paintOptionButton(p, c, r); return;
    case ControlType::ComboBox: paintComboBox(p, c, r); return;
    case ControlType::Frame: paintFrame(p, c, r); return;
    case ControlType::PictureBox: paintPictureBox(p, c, r); return;
    case ControlType::TabControl: paintTabControl(p, c, r); return;
    case ControlType::Grid: paintGrid(p, c, r); return;
    default: return;
  }
}

void ScreenPainter::paintCommandButton(QPainter& p, const Control& c, const QRectF& rect,
                                       ButtonState state) const {
  // Too small for its bevel (the message box's focus holder is a pixel wide):
  // there to hold the focus, not to be seen.
  if (rect.width() < 4 * Px || rect.height() < 4 * Px) return;
  p.fillRect(rect, c.graphicalStyle() ? qtColor(c.backColor()) : sys(SysButtonFace));
  QRectF bevel = rect;
  // Focused or pressed buttons get a one-pixel frame-colour border and the bevel moves a pixel
  // inside it.
  if (state.focused || state.pressed) {
    edge(p, bevel, sys(SysWindowFrame), sys(SysWindowFrame));
    bevel = inset(bevel, Px);
  }
  if (state.pressed) edge(p, bevel, sys(SysButtonShadow), sys(SysButtonShadow));
  else raised(p, bevel);
  // Pressed contents move one pixel right and down.
  const double shift = state.pressed ? Px : 0;
  paintButtonContent(p, c, inset(rect, 2 * Px).translated(shift, shift));
  if (state.focused) {
    // The dotted rectangle: every other pixel, starting at the corner.
    const QRectF f = inset(rect, 4 * Px);
    if (f.width() < 2 * Px || f.height() < 2 * Px) return;
    const QColor color = qtColor(c.foreColor());
    // Dots every other pixel along a rectangle four pixels in; a rectangle under two pixels gets
    // none.
    for (double x = f.left(); x < f.right(); x += 2 * Px) {
      p.fillRect(QRectF(x, f.top(), Px, Px), color);
      p.fillRect(QRectF(x, f.bottom() - Px, Px, Px), color);
    }
    for (double y = f.top(); y < f.bottom(); y += 2 * Px) {
      p.fillRect(QRectF(f.left(), y, Px, Px), color);
      p.fillRect(QRectF(f.right() - Px, y, Px, Px), color);
    }
  }
}

void ScreenPainter::paintButtonContent(QPainter& p, const Control& c, const QRectF& rect) const {
  const QFont f = paintFont(c);
  const QColor color = textColor(c);
  const QRectF area = rect.adjusted(Px, Px, -Px, -Px);
  const QString caption = captionText(c);
  const QImage image = c.graphicalStyle() ? loadPicture(c.picture()) : QImage();
  // With no picture, or when not graphical style, the caption is centred and wrapped in the whole
  // area.
  if (image.isNull()) {
    drawText(p, area, Qt::AlignCenter | Qt::TextWordWrap | kMnemonic, caption, f, color);
    return;
  }
  // The picture centred above the caption, which sits at the bottom.
  const double textHeight =
      textBounds(p, area, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap | kMnemonic, caption, f).height();
  const double textTop = area.bottom() - textHeight;
  // The picture gets what lies above the caption: an area 40 pixels high with 13 pixels of text
  // leaves 27.
  const QRectF picArea(area.left(), area.top(), area.width(), std::max(0.0, textTop - area.top()));
  QSizeF size(image.width() * Px, image.height() * Px);
  // Pictures are only scaled down, keeping their aspect ratio, never up.
  if (size.width() > picArea.width() || size.height() > picArea.height())
    size.scale(picArea.size(), Qt::KeepAspectRatio);
  const QRectF target(picArea.left() + std::round((picArea.width() - size.width()) / 2 / Px) * Px,
                      picArea.top() + std::round((picArea.height() - size.height()) / 2 / Px) * Px,
                      size.width(), size.height());
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // Disabled buttons show their picture at 40% opacity.
  if (!c.effectivelyEnabled()) p.setOpacity(0.4);
  p.drawImage(target, image);
  p.restore();
  // One pixel taller than measured, so rounding cannot cut the caption's last line.
  drawText(p, QRectF(area.left(), textTop, area.width(), textHeight + Px),
           Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | kMnemonic, caption, f, color);
}

void ScreenPainter::paintLabel(QPainter& p, const Control& c) const {
  const QRectF r = rectOf(c);
  if (r.isEmpty()) return;
  // Back style 0 leaves the label transparent.
  if (c.backStyle() != 0) p.fillRect(r, qtColor(c.backColor()));
  const bool border = c.borderStyle() != 0;
  if (border) edge(p, r, sys(SysWindowFrame), sys(SysWindowFrame));
  // Labels wrap their caption at word boundaries whenever it is wider than
  // they are. A label that sizes itself to its caption is never cut: with
  // other font metrics its caption may need a little more room than laid out.
  const bool grows = c.autoSize();
  // Autosized labels without word wrap stay on one line, and autosized labels are never clipped.
  const int flags = horizontalFlag(c.alignment()) | Qt::AlignTop |
                    (grows && !c.wordWrap() ? 0 : int(Qt::TextWordWrap)) |
                    (grows ? int(Qt::TextDontClip) : 0) | kMnemonic;
  drawText(p, border ? inset(r, Px) : r, flags, captionText(c), paintFont(c), textColor(c));
}

void ScreenPainter::paintShape(QPainter& p, const Control& c) const {
  QRectF r = rectOf(c);
  if (r.isEmpty()) return;
  const int kind = c.shape();
  // For 60 by 90 pixels the square is 60 on a side, moved 15 pixels down.
  if (kind == 1 || kind == 3 || kind == 5) {  // square shapes: the largest square, centred
    const double side = std::min(r.width(), r.height());
    r = QRectF(r.left() + std::floor((r.width() - side) / 2 / Px) * Px,
               r.top() + std::floor((r.height() - side) / 2 / Px) * Px, side, side);
  }
  const bool oval = kind == 2 || kind == 3;
  const bool rounded = kind == 4 || kind == 5;
  // The corner radius is a sixth of the smaller side in whole pixels: 60 by 90 pixels gives 10.
  const double radius = std::floor(std::min(r.width(), r.height()) / 6 / Px) * Px;
  // Border style 0 draws no outline at all.
  const double pen = c.borderStyle() == 0 ? 0 : std::max(1, c.borderWidth()) * Px;
  QPainterPath outline;
  // Inset by half the pen so the stroke stays inside the control's rectangle.
  const QRectF body = inset(r, pen / 2);
  if (oval) outline.addEllipse(body);
  else if (rounded) outline.addRoundedRect(body, radius, radius);
  else outline.addRect(body);

  p.save();
  p.setRenderHint(QPainter::Antialiasing, oval || rounded);
  if (c.backStyle() != 0) p.fillPath(outline, qtColor(c.backColor()));
  const Qt::BrushStyle fill = hatch(c.fillStyle());
  if (fill != Qt::NoBrush) p.fillPath(outline, QBrush(qtColor(c.fillColor()), fill));
  if (pen > 0) {
    const QColor color = qtColor(c.borderColor());
    const Qt::PenStyle style = penStyle(c.borderStyle());
    // Anything other than a solid rectangle is stroked along the outline path with flat caps and
    // mitred corners.
    if (!oval && !rounded && style == Qt::SolidLine) {
      // Solid rectangles as filled edges: exactly on the pixel grid.
      p.fillRect(QRectF(r.left(), r.top(), r.width(), pen), color);
      p.fillRect(QRectF(r.left(), r.bottom() - pen, r.width(), pen), color);
      p.fillRect(QRectF(r.left(), r.top(), pen, r.height()), color);
      p.fillRect(QRectF(r.right() - pen, r.top(), pen, r.height()), color);
    } else {
      QPen outlinePen(color, pen, style, Qt::FlatCap, Qt::MiterJoin);
      p.strokePath(outline, outlinePen);
    }
  }
  p.restore();
}

void ScreenPainter::paintLine(QPainter& p, const Control& c) const {
  // Border style 0 hides the line, and a line whose snapped ends coincide draws nothing.
  if (c.borderStyle() == 0) return;
  const int x1 = snapTwips(c.x1()), x2 = snapTwips(c.x2());
  const int y1 = snapTwips(c.y1()), y2 = snapTwips(c.y2());
  if (x1 == x2 && y1 == y2) return;
  const int width = std::max(1, c.borderWidth());
  const double pen = width * Px;
  // Wide pens are centred on the line, as the desktop draws them.
  const double shift = ((width - 1) / 2) * Px;
  const QColor color = qtColor(c.borderColor());
  const Qt::PenStyle style = penStyle(c.borderStyle());
  // The end point itself is not drawn.
  if (style == Qt::SolidLine && y1 == y2) {
    // The length is the distance between the ends, so the end pixel is left out.
    p.fillRect(QRectF(std::min(x1, x2), y1 - shift, std::abs(x2 - x1), pen), color);
    return;
  }
  if (style == Qt::SolidLine && x1 == x2) {
    p.fillRect(QRectF(x1 - shift, std::min(y1, y2), pen, std::abs(y2 - y1)), color);
    return;
  }
  p.save();
  // Antialiasing only for diagonals; the pen is offset so a one-pixel line runs through pixel
  // centres.
  p.setRenderHint(QPainter::Antialiasing, x1 != x2 && y1 != y2);
  p.setPen(QPen(color, pen, style, Qt::FlatCap));
  const QPointF centre(pen / 2 - shift, pen / 2 - shift);
  p.drawLine(QPointF(x1, y1) + centre, QPointF(x2, y2) + centre);
  p.restore();
}

void ScreenPainter::paintImage(QPainter& p, const Control& c) const {
  const QImage image = loadPicture(c.picture());
  if (image.isNull()) return;
  const QRectF r = rectOf(c);
  p.save();
  // Stretched images fill the control's rectangle without keeping their aspect ratio.
  if (c.stretch()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(r, image);
  } else {
    p.drawImage(QRectF(r.topLeft(), QSizeF(image.width() * Px, image.height() * Px)), image);
  }
  p.restore();
}

QImage renderScreen(const Screen& screen, PaintOptions options) {
  // A screen with no pixels gives a null image, which callers can test.
  const QSize size(twipsToPixels(screen.scaleWidth()), twipsToPixels(screen.scaleHeight()));
  if (size.isEmpty()) return {};
  QImage image(size, QImage::Format_RGB32);
  image.fill(qtColor(screen.backColor()));
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Scaled so the painter works in twips like every painting routine here.
  p.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
  ScreenPainter(screen, options).paintScreen(p);
  return image;
}

}  // namespace qv
