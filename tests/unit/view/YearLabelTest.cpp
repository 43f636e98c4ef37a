// Every year label shows the whole of what the program writes into it: "20",
// the last two digits of any year, and "XX" for no particular year. Measured
// as the painter draws labels (in twips, in the label's font, set by its
// alignment and clipped to it), which is how the screen, the picture and the
// page show them.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>

#include "BuiltInScreens.h"
#include "controls/Screen.h"
#include "view/Fonts.h"
#include "view/Units.h"

namespace qv {
namespace {

// Where the caption's ink lies across the label, from the label's left edge.
std::pair<double, double> inkAcross(const Control& label, const QString& caption) {
  const QFontMetricsF fm(qtFont(label.font(), TwipsPerPoint));
  const double advance = fm.horizontalAdvance(caption);
  const QRectF ink = fm.tightBoundingRect(caption);
  const double width = label.width();
  const double x = label.alignment() == Align::Right    ? width - advance
                   : label.alignment() == Align::Center ? (width - advance) / 2
                                                            : 0;
  return {x + ink.left(), x + ink.right()};
}

TEST(YearLabels, ShowEveryYearWhole) {
  QStringList captions = {QStringLiteral("XX")};
  for (char d = '0'; d <= '9'; ++d) captions << QString(2, QLatin1Char(d));
  QStringList faults;
  int labels = 0;
  for (const QString& name : test::builtInScreens()) {
    Screen screen(name);
    screen.load();
    for (Control* label : screen.array(QStringLiteral("TaxYear"))) {
      ++labels;
      // The even labels hold the century, the odd ones the year's last two characters.
      for (const QString& caption : label->index() % 2 == 0 ? QStringList{QStringLiteral("20")} : captions) {
        const auto [left, right] = inkAcross(*label, caption);
        // A label in a frame shows no more of itself than the frame does.
        const Control* frame = label->container();
        const double room = frame ? std::min<double>(label->width(), frame->width() - label->left()) : label->width();
        if (left < 0 || right > room)
          faults << QStringLiteral("%1 TaxYear(%2) \"%3\": ink from %4 to %5 twips, it shows %6")
                        .arg(name)
                        .arg(label->index())
                        .arg(caption)
                        .arg(left, 0, 'f', 0)
                        .arg(right, 0, 'f', 0)
                        .arg(room, 0, 'f', 0);
      }
    }
    screen.unload();
  }
  EXPECT_GT(labels, 40);
  EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

}  // namespace
}  // namespace qv
