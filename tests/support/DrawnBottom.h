#pragma once
// Where a control's ink ends, for checks that a picture or a page ends at
// its last drawn line.
#include <algorithm>

#include "controls/Control.h"

namespace qvtest {

// The lowest row a control inks, in twips from its container's top: a
// horizontal rule of n pixels runs from its line down (a wide pen is centred
// on it), a vertical rule ends at its end point, a box or a label at its bottom.
inline int drawnBottom(const qv::Control& c) {
  constexpr int kPixel = 15;  // twips
  if (c.type() != qv::ControlType::Line) return c.top() + c.height();
  if (c.y1() != c.y2()) return std::max(c.y1(), c.y2());
  const int pen = std::max(1, c.borderWidth());
  return c.y1() + (pen - (pen - 1) / 2) * kPixel;
}

}  // namespace qvtest
