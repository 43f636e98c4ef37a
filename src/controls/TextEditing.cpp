#include "controls/TextEditing.h"

#include <QStringView>
#include <algorithm>
#include <cstdlib>

#include "controls/Control.h"
#include "controls/Screen.h"

namespace qv {

namespace {

bool isBreak(QChar c) { return c == u'\r' || c == u'\n'; }

// The line of the text that holds `pos`, without its line break. Costs the
// length of that line only.
TextSpan storedLine(const QString& t, int pos) {
  int start = pos, end = pos;
  while (start > 0 && !isBreak(t[start - 1])) --start;
  while (end < t.size() && !isBreak(t[end])) ++end;
  return {start, end};
}

QStringView lineText(const QString& t, TextSpan line) {
  return QStringView(t).mid(line.start, line.end - line.start);
}

// One step of the caret; a CR LF is one step.
int charRight(const QString& t, int pos) {
  if (pos >= t.size()) return int(t.size());
  return pos + (t[pos] == u'\r' && pos + 1 < t.size() && t[pos + 1] == u'\n' ? 2 : 1);
}
int charLeft(const QString& t, int pos) {
  if (pos <= 0) return 0;
  return pos - (pos >= 2 && t[pos - 2] == u'\r' && t[pos - 1] == u'\n' ? 2 : 1);
}

// A line's end and the next line's start are a word break of their own.
int wordRight(const QString& t, int pos) {
  const TextSpan line = storedLine(t, pos);
  if (pos == line.end) return charRight(t, pos);
  return line.start + nextWordStart(lineText(t, line).toString(), pos - line.start);
}
int wordLeft(const QString& t, int pos) {
  const TextSpan line = storedLine(t, pos);
  if (pos == line.start) return charLeft(t, pos);
  return line.start + wordStartBefore(lineText(t, line).toString(), pos - line.start);
}

class StoredLines final : public LineGeometry {
 public:
  TextSpan shownLine(const Control& box, int pos) const override { return storedLine(box.text(), pos); }

  int lineAway(const Control& box, int pos, int lines) const override {
    const QString& t = box.text();
    TextSpan line = storedLine(t, pos);
    const int column = pos - line.start;
    for (int k = 0; k < std::abs(lines); ++k) {
      if (lines > 0 ? line.end >= t.size() : line.start == 0) return pos;
      line = storedLine(t, lines > 0 ? charRight(t, line.end) : charLeft(t, line.start));
    }
    return line.start + std::min(column, line.end - line.start);
  }
};

}  // namespace

const LineGeometry& storedLines() {
  static const StoredLines lines;
  return lines;
}

int wordStartBefore(const QString& line, int pos) {
  if (line.isEmpty()) return 0;
  int i = std::clamp(pos - 1, 0, int(line.size()) - 1);
  if (line[i] == u' ') {
    while (i > 0 && line[i] == u' ') --i;
    if (i == 0) return 0;
  }
  while (i > 0 && line[i] != u' ') --i;
  return line[i] == u' ' ? i + 1 : i;
}

int nextWordStart(const QString& line, int pos) {
  const int n = int(line.size());
  int i = std::clamp(pos, 0, n);
  while (i < n && line[i] != u' ') ++i;
  while (i < n && line[i] == u' ') ++i;
  return i;
}

bool editKey(Control& box, int keyCode, int shift, const LineGeometry& lines) {
  if (shift & keys::AltMask) return false;  // the menus' keys
  const QString& t = box.text();
  if (keyCode == keys::Delete) {
    if (box.locked()) return true;
    if (box.selLength() == 0) {
      if (box.selStart() >= t.size()) return true;
      box.select(box.selStart(), charRight(t, box.selStart()) - box.selStart());
    }
    box.replaceSelection(QString());
    return true;
  }
  const bool extend = shift & keys::ShiftMask, ctrl = shift & keys::CtrlMask, multi = box.multiLine();
  int key = keyCode;
  // A box of one line takes Up and Down as Left and Right.
  if (!multi && key == keys::Up) key = keys::Left;
  if (!multi && key == keys::Down) key = keys::Right;
  const int caret = box.caret();
  // Left and Right without Shift end a selection at its start or its end.
  const bool collapse = !extend && !ctrl && box.selLength() > 0;
  int to;
  switch (key) {
    case keys::Left:
      to = ctrl ? wordLeft(t, caret) : collapse ? box.selStart() : charLeft(t, caret);
      break;
    case keys::Right:
      to = ctrl ? wordRight(t, caret) : collapse ? box.selStart() + box.selLength() : charRight(t, caret);
      break;
    case keys::Up:
    case keys::Down:
      to = lines.lineAway(box, caret, key == keys::Up ? -1 : 1);
      break;
    case keys::Home:
      to = ctrl || !multi ? 0 : lines.shownLine(box, caret).start;
      break;
    case keys::End:
      to = ctrl || !multi ? int(t.size()) : lines.shownLine(box, caret).end;
      break;
    default:
      return false;
  }
  box.selectSpan(extend ? box.anchor() : to, to);
  return true;
}

void selectWordAt(Control& box, int pos) {
  const QString& t = box.text();
  pos = std::clamp(pos, 0, int(t.size()));
  const TextSpan line = storedLine(t, pos);
  const QString text = lineText(t, line).toString();
  const int at = pos - line.start;
  // The word before the caret the click put down, and the blanks after it.
  const int start = wordStartBefore(text, at);
  const int end = text.isEmpty() ? 0 : nextWordStart(text, std::max(0, at - 1));
  box.select(line.start + start, end - start);
}

}  // namespace qv
