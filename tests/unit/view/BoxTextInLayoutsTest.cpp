// The text of every box of every layout shows whole: marks over capitals
// and descenders inside the box, clear of the form's rules, the same on the
// display, in the picture and on paper. Text ink is what differs from the
// same picture with the box empty.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "BuiltInScreens.h"
#include "RecordingScreen.h"
#include "view/BoxText.h"
#include "view/Fonts.h"
#include "view/ScreenPainter.h"
#include "view/ScreenView.h"
#include "view/Units.h"

namespace qv {
namespace {

// Where the text is looked at: the display, the clipboard picture, paper.
enum class Surface { Display, Picture, Paper };
constexpr int kPaperScale = 2;
int scaleOf(Surface s) { return s == Surface::Paper ? kPaperScale : 1; }
const char* nameOf(Surface s) { return s == Surface::Display ? "display" : s == Surface::Picture ? "picture" : "paper"; }

// A screen with its view on the display.
struct Shown {
  explicit Shown(Screen& s) : screen(s), view(s) {
    view.resize(view.sizeHint());
    view.show();
  }
  Screen& screen;
  ScreenView view;
};

// The part `region` (pixels) of the screen's client area as the display shows
// it, or as painted (the picture at scale 1, paper at a printer's finer scale).
QImage draw(Shown& shown, Surface surface, const QRect& region) {
  if (surface == Surface::Display) return shown.view.grab(region).toImage().convertToFormat(QImage::Format_RGB32);
  Screen& screen = shown.screen;
  const int scale = scaleOf(surface);
  QImage image(region.size() * scale, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.translate(-region.left() * scale, -region.top() * scale);
  p.scale(double(scale) / TwipsPerPixel, double(scale) / TwipsPerPixel);
  ScreenPainter(screen, PaintOptions{true, true}).paintScreen(p);
  return image;
}

// A control's rectangle on the screen's client area, in pixels.
QRect screenPixels(const Control& c) {
  QRect r = ScreenPainter::rectOf(c);
  for (const Control* box = c.container(); box; box = box->container())
    r.translate(ScreenPainter::rectOf(*box).topLeft() + ScreenPainter::clientOffset(*box));
  return QRect(QPoint(twipsToPixels(r.left()), twipsToPixels(r.top())),
               QPoint(twipsToPixels(r.right() + 1) - 1, twipsToPixels(r.bottom() + 1) - 1));
}

QRect scaled(const QRect& r, int scale) {
  return QRect(r.left() * scale, r.top() * scale, r.width() * scale, r.height() * scale);
}

// The pictures are RGB32: a pixel's grey, read from its row.
int greyAt(const QImage& image, int x, int y) {
  return qGray(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]);
}
bool differs(const QImage& a, const QImage& b, int x, int y) { return std::abs(greyAt(a, x, y) - greyAt(b, x, y)) > 60; }

// What the text inked in `r`: its first and last rows with ink (from r's
// top), how many pixels it inked, and which.
struct Ink {
  int top = -1, bottom = -1, pixels = 0;
  std::vector<bool> inked;  // r's pixels, row by row
  bool overlaps(const Ink& other) const {
    for (size_t i = 0; i < inked.size() && i < other.inked.size(); ++i)
      if (inked[i] && other.inked[i]) return true;
    return false;
  }
};
Ink inkIn(const QImage& full, const QImage& empty, const QRect& r) {
  Ink ink;
  ink.inked.assign(size_t(r.width()) * r.height(), false);
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      if (!differs(full, empty, x, y)) continue;
      ++ink.pixels;
      ink.inked[size_t(y - r.top()) * r.width() + (x - r.left())] = true;
      if (ink.top < 0) ink.top = y - r.top();
      ink.bottom = y - r.top();
    }
  return ink;
}

QString colorText(Color c) { return QStringLiteral("&H%1").arg(c, 8, 16, QLatin1Char('0')).toUpper(); }

// A layout of one text box like `c`, at the same place on the pixel grid,
// `times` as high.
QByteArray aloneLayout(const Control& c, const QRect& pixels, int times) {
  const QRect r = ScreenPainter::rectOf(c);
  QJsonObject font{{"name", c.font().name}, {"size", c.font().size}, {"bold", c.font().bold},
                   {"italic", c.font().italic}};
  const char* align = c.alignment() == Align::Right ? "right" : c.alignment() == Align::Center ? "center" : "left";
  QJsonObject box{{"type", "TextBox"}, {"name", "Text1"}, {"index", 0}, {"left", pixels.left() * TwipsPerPixel},
                  {"top", pixels.top() * TwipsPerPixel}, {"width", r.width()}, {"height", r.height() * times},
                  {"borderStyle", c.borderStyle()}, {"multiLine", c.multiLine()}, {"alignment", align},
                  {"font", font}, {"backColor", colorText(c.backColor())}, {"foreColor", colorText(c.foreColor())}};
  QJsonObject screen{{"width", (pixels.right() + 10) * TwipsPerPixel},
                     {"height", (pixels.top() + pixels.height() * times + 10) * TwipsPerPixel},
                     {"backColor", "&H00FFFFFF"}};
  return QJsonDocument(QJsonObject{{"screen", screen}, {"controls", QJsonArray{box}}}).toJson();
}

// A box on `surface`, with the text and without it, and a few pixels round
// it; `box` is where the box lies in the pictures.
struct Drawn {
  QImage full, empty;
  QRect box;
};
constexpr int kAround = 3;
Drawn drawBox(Shown& screen, Control& box, const QString& text, Surface surface) {
  const QRect pixels = screenPixels(box);
  const QRect region = pixels.adjusted(-kAround, -kAround, kAround, kAround);
  box.setText(QString());
  Drawn d;
  d.empty = draw(screen, surface, region);
  box.setText(text);
  d.full = draw(screen, surface, region);
  d.box = scaled(pixels.translated(-region.topLeft()), scaleOf(surface));
  return d;
}

// Shows the tab page a control sits on.
void bringForward(Control& c) {
  for (Control* inner = &c; inner->container(); inner = inner->container())
    if (inner->container()->type() == ControlType::TabControl && inner->tabPage() >= 0)
      inner->container()->setCurrentTab(inner->tabPage());
}

class BoxTextInLayouts : public test::BuiltInScreenTest {
 protected:
  // The screen loaded with its appearance, or nothing when it has no text box.
  std::unique_ptr<Screen> loaded(const QString& name) {
    auto screen = std::make_unique<Screen>(name);
    screen->load();
    const auto& all = screen->controls();
    if (std::none_of(all.begin(), all.end(), [](Control* c) { return c->type() == ControlType::TextBox; }))
      return nullptr;
    if (hasFields(*screen)) resetAppearance(*screen);
    return screen;
  }
  QStringList faults;
};

// ---- One-line boxes ----

// Every height, font and border a one-line box has on some screen.
struct OneLineBox {
  Font font;
  int height;  // twips, on the pixel grid
  int border;
  QString example;
};

TEST_F(BoxTextInLayouts, OneLineBoxesShowMarksAndDescendersOnTheDisplayAndOnPaperAlike) {
  std::map<QString, OneLineBox> kinds;
  for (const QString& name : test::builtInScreens()) {
    const auto screen = loaded(name);
    if (!screen) continue;
    for (Control* c : screen->controls()) {
      if (c->type() != ControlType::TextBox || c->multiLine()) continue;
      const Font& f = c->font();
      const int height = ScreenPainter::rectOf(*c).height();
      const QString key = QStringLiteral("%1 %2%3 %4 twips%5")
                              .arg(f.name)
                              .arg(f.size)
                              .arg(f.bold ? QStringLiteral(" bold") : QString())
                              .arg(height)
                              .arg(c->borderStyle() ? QStringLiteral(", border") : QString());
      kinds.emplace(key, OneLineBox{f, height, c->borderStyle(), name + u' ' + c->displayName()});
    }
  }
  ASSERT_GT(kinds.size(), 10u);
  for (const auto& [key, kind] : kinds) {
    const QString what = key + QStringLiteral(" (as ") + kind.example + u')';
    // A box of this kind, and one four times as high that cuts nothing.
    QJsonObject font{{"name", kind.font.name}, {"size", kind.font.size}, {"bold", kind.font.bold}};
    auto layout = [&](int times) {
      QJsonObject box{{"type", "TextBox"}, {"name", "Text1"}, {"index", 0}, {"left", 150}, {"top", 150},
                      {"width", 3000}, {"height", kind.height * times}, {"borderStyle", kind.border}, {"font", font}};
      QJsonObject screen{{"width", 3300}, {"height", 300 + kind.height * times}, {"backColor", "&H00FFFFFF"}};
      return QJsonDocument(QJsonObject{{"screen", screen}, {"controls", QJsonArray{box}}}).toJson();
    };
    test::RecordingScreen box(QStringLiteral("Box"), layout(1)), high(QStringLiteral("High"), layout(4));
    box.load();
    high.load();
    Shown boxShown(box), highShown(high);
    Control& field = box.ctl(QStringLiteral("Text1"), 0);
    const QRectF inside = ScreenPainter::lineEditInside(field, ScreenPainter::rectOf(field));
    // In a box too low for the font's line, the marks stay whole.
    const BoxLine line = boxLine(kind.font);
    const bool tooLow = twipsToPixels(int(inside.height())) < line.ascent + line.descent;
    const QString text = tooLow ? QStringLiteral("ÉÑÔ") : QStringLiteral("ÉJÑ(Qy)");
    std::optional<Ink> display;
    for (Surface surface : {Surface::Display, Surface::Paper}) {
      const int scale = scaleOf(surface);
      const Drawn in = drawBox(boxShown, field, text, surface);
      const Drawn whole = drawBox(highShown, high.ctl(QStringLiteral("Text1"), 0), text, surface);
      const Ink ink = inkIn(in.full, in.empty, in.box);
      const Ink all = inkIn(whole.full, whole.empty, whole.box);
      if (ink.bottom - ink.top != all.bottom - all.top || ink.pixels < 0.97 * all.pixels)
        faults << what + QStringLiteral(": %1 cuts the text (%2 of %3 rows)")
                             .arg(QLatin1String(nameOf(surface)))
                             .arg(ink.bottom - ink.top + 1)
                             .arg(all.bottom - all.top + 1);
      if (surface == Surface::Display) {
        display = ink;
      } else if (std::abs(ink.bottom - display->bottom * scale) > scale) {
        // On one baseline: the feet of the descenders meet (the marks' tops
        // differ by the display's hinting).
        faults << what + QStringLiteral(": paper has the text down to row %1, the display to %2")
                             .arg(double(ink.bottom) / scale)
                             .arg(display->bottom);
      }
    }
  }
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

// ---- Multi-line boxes ----

// The boxes grown since lines stood one font height apart, with the heights
// they had then (twips): what they showed then is what they must show now.
struct HeightBefore {
  const char* screen;
  std::vector<const char*> boxes;
  int height;
};
const std::vector<HeightBefore> kHeightsBefore = {
    {"F2_SS_ITIN", {"Text1(1)", "Text1(3)", "Text1(5)", "Text1(7)", "Text1(9)", "Text1(11)", "Text1(13)", "Text1(15)", "Text1(17)"}, 690},
    {"F4_CHK", {"Text1(0)"}, 990},
    {"F4_CHK", {"Text1(3)"}, 780},
    {"TF_1098", {"Text1(4)"}, 1410},
    {"TF_1098", {"Text1(7)", "Text1(13)"}, 795},
    {"TF_1098E", {"Text1(0)"}, 810},
    {"TF_1098T", {"Text1(0)"}, 990},
    {"TF_1099A", {"Text1(0)"}, 1020},
    {"TF_1099A", {"Text1(3)"}, 1200},
    {"TF_1099A", {"Text1(8)"}, 1125},
    {"TF_1099B", {"Text1(0)", "Text1(3)"}, 1080},
    {"TF_1099C", {"Text1(0)", "Text1(3)"}, 1200},
    {"TF_1099DIV", {"Text1(0)"}, 1695},
    {"TF_1099DIV", {"Text1(9)"}, 1815},
    {"TF_1099G", {"Text1(0)"}, 1020},
    {"TF_1099G", {"Text1(7)"}, 1200},
    {"TF_1099INT", {"Text1(0)"}, 1200},
    {"TF_1099INT", {"Text1(7)"}, 1440},
    {"TF_1099K", {"Text1(0)"}, 960},
    {"TF_1099LTC", {"Text1(0)"}, 1020},
    {"TF_1099LTC", {"Text1(6)", "Text1(7)"}, 1200},
    {"TF_1099MISC", {"Text1(0)"}, 1200},
    {"TF_1099MISC", {"Text1(9)"}, 2175},
    {"TF_1099NEC", {"Text1(0)"}, 1200},
    {"TF_1099Q", {"Text1(0)", "Text1(3)"}, 1020},
    {"TF_1099R", {"Text1(0)"}, 1200},
    {"TF_1099R", {"Text1(7)"}, 1830},
    {"TF_1099SA", {"Text1(0)"}, 870},
    {"TF_1099SA", {"Text1(3)"}, 765},
    {"TF_K11041", {"Text1(4)", "Text1(7)"}, 1035},
    {"TF_K11065", {"Text1(3)", "Text1(6)"}, 1230},
    {"TF_K11120S", {"Text1(3)"}, 1200},
    {"TF_K11120S", {"Text1(8)"}, 1080},
    {"TF_RRB1099", {"Text1(3)"}, 1500},
    {"TF_SSA1099", {"Text1(12)"}, 2220},
    {"TF_W2", {"Text1(13)"}, 1890},
    {"TF_W2G", {"Text1(0)"}, 1200},
    {"TF_W2G", {"Text1(13)"}, 2280},
};

int heightBefore(const QString& screen, const Control& box) {
  for (const HeightBefore& h : kHeightsBefore)
    if (screen == QLatin1String(h.screen))
      for (const char* name : h.boxes)
        if (box.displayName() == QLatin1String(name)) return h.height;
  return ScreenPainter::rectOf(box).height();
}

// How many lines a box must show whole: as many as it showed when its lines
// were one font height apart, and four in every box for a name and address
// (a card's name boxes hold names alone).
int linesRequired(const QString& screen, const Control& box) {
  QRectF before = ScreenPainter::rectOf(box);
  before.setHeight(heightBefore(screen, box));
  const QRectF area = ScreenPainter::textBoxTextRect(box, before);
  const int lines = twipsToPixels(int(area.height())) / QFontMetrics(qtFont(box.font(), PixelsPerPoint)).height();
  const QString kind = box.tag().toUpper();
  const bool nameAndAddress = (kind == u"TPNAME" || kind == u"ISSUER") && screen != u"F2_SS_ITIN";
  return std::max(lines, nameAndAddress ? 4 : 0);
}

// Lines of capitals with marks over them, the last with descenders and
// brackets; `only` keeps that line's text alone, the others empty.
QString linesOfMarks(int lines, int only = -1) {
  QStringList text;
  for (int i = 0; i < lines; ++i)
    text << (only >= 0 && i != only ? QString()
             : i + 1 < lines        ? QStringLiteral("ÔÉÑÜ ÀÅ")
                                    : QStringLiteral("ÉJÑ (QÔ),"));
  return text.join(QStringLiteral("\r\n"));
}

// Whether text ink in `r` lies next to anything else drawn outside it.
bool touchesAround(const Drawn& d, int scale) {
  const QRect& r = d.box;
  const QRect around = r.adjusted(-scale, -scale, scale, scale);
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      if (!differs(d.full, d.empty, x, y)) continue;
      for (int dy = -scale; dy <= scale; ++dy)
        for (int dx = -scale; dx <= scale; ++dx) {
          const QPoint q(x + dx, y + dy);
          if (around.contains(q) && !r.contains(q) && greyAt(d.empty, q.x(), q.y()) < 128) return true;
        }
    }
  return false;
}

TEST_F(BoxTextInLayouts, MultiLineBoxesShowTheirLinesWholeClearOfTheFormsRules) {
  int boxes = 0;
  for (const QString& name : test::builtInScreens()) {
    const auto screen = loaded(name);
    if (!screen) continue;
    Shown form(*screen);
    for (Control* c : screen->controls()) {
      if (c->type() != ControlType::TextBox || !c->multiLine()) continue;
      ++boxes;
      bringForward(*c);
      const int lines = linesRequired(name, *c);
      const QString what = QStringLiteral("%1 %2 (%3 lines)").arg(name, c->displayName()).arg(lines);
      const QRect box = screenPixels(*c);
      // The same box alone, twice as high: the text as it is when nothing cuts it.
      test::RecordingScreen alone(QStringLiteral("Alone"), aloneLayout(*c, box, 2));
      alone.load();
      Shown aloneShown(alone);
      Control& high = alone.ctl(QStringLiteral("Text1"), 0);
      for (Surface surface : {Surface::Display, Surface::Picture, Surface::Paper}) {
        const int scale = scaleOf(surface);
        const QString where = what + QStringLiteral(", ") + QLatin1String(nameOf(surface));
        // Each line by itself: inside the box, its marks clear of the line above.
        std::vector<Ink> each;
        for (int i = 0; i < lines; ++i) {
          const Drawn one = drawBox(aloneShown, high, linesOfMarks(lines, i), surface);
          each.push_back(inkIn(one.full, one.empty, one.box));
          if (each[i].top < 0 || each[i].bottom >= box.height() * scale)
            faults << where + QStringLiteral(": line %1 takes rows %2 to %3 of a box %4 high")
                                  .arg(i + 1)
                                  .arg(double(each[i].top) / scale)
                                  .arg(double(each[i].bottom) / scale)
                                  .arg(box.height());
          if (i > 0 && each[i].overlaps(each[i - 1]))
            faults << where + QStringLiteral(": line %1 runs into line %2").arg(i + 1).arg(i);
        }
        // All of them on the form: nothing cut, nothing touching the form's rules.
        const QString text = linesOfMarks(lines);
        const Drawn whole = drawBox(aloneShown, high, text, surface);
        const Drawn in = drawBox(form, *c, text, surface);
        if (inkIn(in.full, in.empty, in.box).pixels < 0.97 * inkIn(whole.full, whole.empty, whole.box).pixels)
          faults << where + QStringLiteral(": the text is cut");
        if (touchesAround(in, scale)) faults << where + QStringLiteral(": the text touches the form's rules");
      }
      c->setText(QString());
    }
  }
  EXPECT_GT(boxes, 60);
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

}  // namespace
}  // namespace qv
