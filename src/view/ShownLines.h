#pragma once
// The lines of a multi-line box as its widget shows them, wrapped at the
// box's width in its font: where the model's Home, End, Up and Down go.
#include <functional>

#include "controls/TextEditing.h"

class QWidget;

namespace qv {

class ShownLines final : public LineGeometry {
 public:
  // `widgetOf` gives the widget that shows a box.
  explicit ShownLines(std::function<QWidget*(const Control&)> widgetOf) : widgetOf_(std::move(widgetOf)) {}

  TextSpan shownLine(const Control& box, int pos) const override;
  int lineAway(const Control& box, int pos, int lines) const override;

 private:
  std::function<QWidget*(const Control&)> widgetOf_;
};

}  // namespace qv
