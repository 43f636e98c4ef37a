#include "view/BoxText.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "view/Fonts.h"
#include "view/Units.h"

namespace qv {

namespace {

// What a box's line must hold whole: the capitals of Windows-1252 that carry
// a mark above, and below the baseline the descenders of capitals, brackets
// and commas (names and addresses are written in capitals) and of "y".
constexpr char16_t kMarkedCapitals[] = u"ÀÁÂÃÄÅÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝŠŽŸ";
constexpr char16_t kDescenders[] = u"JQÇ(),;y";

QString fontKey(const Font& f) {
  return QStringLiteral("%1|%2|%3|%4").arg(f.name).arg(f.size).arg(f.bold).arg(f.italic);
}

// Character advances of one font, each measured once.
class Advances {
 public:
  explicit Advances(const QFont& font) : metrics_(font) { latin_.fill(-1); }
  double of(const QString& text, int i, int n) {
    const char16_t u = text[i].unicode();
    if (n == 1 && u < latin_.size()) {
      if (latin_[u] < 0) latin_[u] = metrics_.horizontalAdvance(text[i]);
      return latin_[u];
    }
    const QString unit = text.mid(i, n);
    auto it = other_.constFind(unit);
    if (it == other_.cend()) it = other_.insert(unit, metrics_.horizontalAdvance(unit));
    return *it;
  }

 private:
  QFontMetricsF metrics_;
  std::array<double, 256> latin_;
  QHash<QString, double> other_;
};

// How many characters the unit of text starting at `i` takes: a surrogate
// pair, or a character with the marks that combine with it, is never split.
int unitLength(const QString& text, int i, int end) {
  int n = text[i].isHighSurrogate() && i + 1 < end && text[i + 1].isLowSurrogate() ? 2 : 1;
  while (i + n < end && text[i + n].isMark()) ++n;
  return n;
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Breaks one paragraph [from, to) of `text` into lines, appending them.
void breakParagraph(const QString& text, int from, int to, const std::vector<bool>& mayBreak,
                    Advances& advances, double width, int maxLines, QVector<TextLine>& lines) {
  int start = from;
  do {
    double x = 0;
    int lastBreak = -1;
    int end = start;
    while (end < to) {
      if (end > start && mayBreak[end]) lastBreak = end;
      const int n = unitLength(text, end, to);
      const double advance = advances.of(text, end, n);
      // Blanks hang past the edge; anything else that does not fit starts
      // the next line (a line takes at least one unit).
      if (!isBlank(text[end]) && end > start && x + advance > width) break;
      x += advance;
      end += n;
    }
    if (end < to && lastBreak > start) end = lastBreak;
    lines.append(TextLine{start, end - start});
    start = end;
  } while (start < to && (maxLines < 0 || lines.size() < maxLines));
}

}  // namespace

BoxLine boxLine(const Font& font) {
  static QHash<QString, BoxLine> known;  // measured once per font
  const QString key = fontKey(font);
  if (auto it = known.constFind(key); it != known.cend()) return *it;
  const QFontMetrics m(qtFont(font, PixelsPerPoint));
  const QString marked = QString::fromUtf16(kMarkedCapitals), low = QString::fromUtf16(kDescenders);
  const BoxLine line{std::max(m.ascent(), -m.boundingRect(marked).top()),
                     std::max(m.descent(), m.boundingRect(low).bottom() + 1)};
  return known[key] = line;
}

int oneLineBaseline(const Font& font, int room) {
  const BoxLine line = boxLine(font);
  const QFontMetrics m(qtFont(font, PixelsPerPoint));
  // Too low for the font: the marks stay whole, the descenders lose.
  if (room < line.ascent + line.descent) return line.ascent;
  return std::clamp((room - m.height() + 1) / 2 + m.ascent(), line.ascent, room - line.descent);
}

int wholeLines(const Font& font, int room) {
  const BoxLine line = boxLine(font);
  return room < line.ascent + line.descent ? 0 : (room - line.ascent - line.descent) / line.pitch() + 1;
}

int linesInSight(const Font& font, int room) {
  const int pitch = boxLine(font).pitch();
  return std::max(1, (room + pitch - 1) / pitch);
}

QVector<TextLine> breakLines(const QString& text, const QFont& font, double width, int maxLines) {
  QVector<TextLine> lines;
  if (maxLines == 0) return lines;
  // Where the line may break, as the desktop's text layout finds it.
  std::vector<bool> mayBreak(text.size() + 1, false);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
  for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
    if (finder.boundaryReasons() & QTextBoundaryFinder::BreakOpportunity) mayBreak[at] = true;
  Advances advances(font);
  int from = 0;
  const int size = int(text.size());
  while (maxLines < 0 || lines.size() < maxLines) {
    int to = from;
    while (to < size && text[to] != u'\r' && text[to] != u'\n') ++to;
    breakParagraph(text, from, to, mayBreak, advances, width, maxLines, lines);
    if (to >= size) break;
    from = to + (text[to] == u'\r' && to + 1 < size && text[to + 1] == u'\n' ? 2 : 1);
  }
  return lines;
}

namespace {
// Where an aligned line starts: its blanks at a break stand past its end.
double lineLeft(const QString& text, const TextLine& line, const QFontMetricsF& m, double width, Align align) {
  if (align == Align::Left) return 0;
  int end = line.end();
  while (end > line.start && isBlank(text[end - 1])) --end;
  const double room = width - m.horizontalAdvance(text.mid(line.start, end - line.start));
  return align == Align::Right ? room : room / 2;
}
}  // namespace

double xInLine(const QString& text, const TextLine& line, int pos, const QFont& font, double width, Align align) {
  const QFontMetricsF m(font);
  const int n = std::clamp(pos - line.start, 0, line.length);
  return lineLeft(text, line, m, width, align) + m.horizontalAdvance(text.mid(line.start, n));
}

int positionAtX(const QString& text, const TextLine& line, double x, const QFont& font, double width, Align align) {
  const QFontMetricsF m(font);
  double at = lineLeft(text, line, m, width, align);
  for (int i = line.start; i < line.end();) {
    const int n = unitLength(text, i, line.end());
    const double advance = m.horizontalAdvance(text.mid(i, n));
    if (x < at + advance / 2) return i;
    at += advance;
    i += n;
  }
  return line.end();
}

int lineAt(const QVector<TextLine>& lines, int pos) {
  const auto after = std::upper_bound(lines.begin(), lines.end(), pos,
                                      [](int p, const TextLine& line) { return p < line.start; });
  return std::max(0, int(after - lines.begin()) - 1);
}

}  // namespace qv
