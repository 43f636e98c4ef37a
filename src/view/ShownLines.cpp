/*
 * Answers where a multi-line box's shown lines run by asking the widget that shows the box first,
 * and falls back to storedLines() whenever that widget's answer holds no value.
 */
#include "view/ShownLines.h"

#include "controls/Control.h"
#include "view/ControlWidgets.h"

namespace qv {

TextSpan ShownLines::shownLine(const Control& box, int pos) const {
  if (const std::optional<TextSpan> line = shownLineIn(widgetOf_(box), box, pos)) return *line;
  return storedLines().shownLine(box, pos);
}

int ShownLines::lineAway(const Control& box, int pos, int lines) const {
  if (const std::optional<int> to = lineAwayIn(widgetOf_(box), box, pos, lines)) return *to;
  return storedLines().lineAway(box, pos, lines);
}

}  // namespace qv
