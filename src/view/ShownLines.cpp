#include "view/ShownLines.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include "controls/Control.h"
#include "view/ControlWidgets.h"

namespace qv {

namespace {

// A shown line: the paragraph (a line of the box's text) and its line there.
struct Place {
  QTextBlock block;
  QTextLine line;
};

// The document lays out lazily: a block asked about is laid out first.
QTextLayout* laidOut(const QTextBlock& block) {
  block.document()->documentLayout()->blockBoundingRect(block);
  return block.layout();
}

// The shown line at widget position `at`; a position where a line wraps is
// the next line's start, where the caret shows it.
Place placeOf(const QTextDocument* doc, int at) {
  const QTextBlock block = doc->findBlock(at);
  QTextLayout* layout = block.isValid() ? laidOut(block) : nullptr;
  if (!layout || layout->lineCount() == 0) return {block, QTextLine()};
  return {block, layout->lineForTextPosition(at - block.position())};
}

// The last position the caret takes on a shown line, in its paragraph: before
// the blank a wrapped line ends with, so that it stays on that line.
int lastOnLine(const Place& p) {
  const QTextLayout* layout = p.block.layout();
  if (!p.line.isValid() || p.line.lineNumber() == layout->lineCount() - 1) return p.block.length() - 1;
  const int end = p.line.textStart() + p.line.textLength();
  return end > p.line.textStart() && p.block.text().at(end - 1).isSpace() ? end - 1 : end;
}

const QTextEdit* editOf(const std::function<QWidget*(const Control&)>& widgetOf, const Control& box) {
  return qobject_cast<const QTextEdit*>(widgetOf(box));
}

}  // namespace

TextSpan ShownLines::shownLine(const Control& box, int pos) const {
  const QTextEdit* edit = editOf(widgetOf_, box);
  if (!edit) return storedLines().shownLine(box, pos);
  const Place p = placeOf(edit->document(), widgetTextPosition(box.text(), pos));
  const int start = p.block.position() + (p.line.isValid() ? p.line.textStart() : 0);
  return {modelTextPosition(box.text(), start), modelTextPosition(box.text(), p.block.position() + lastOnLine(p))};
}

int ShownLines::lineAway(const Control& box, int pos, int lines) const {
  const QTextEdit* edit = editOf(widgetOf_, box);
  if (!edit) return storedLines().lineAway(box, pos, lines);
  const int at = widgetTextPosition(box.text(), pos);
  const Place from = placeOf(edit->document(), at);
  if (!from.line.isValid()) return pos;
  const qreal x = from.line.cursorToX(at - from.block.position());
  // Count the lines across paragraphs.
  QTextBlock block = from.block;
  int n = from.line.lineNumber() + lines;
  while (n < 0 && block.previous().isValid()) {
    block = block.previous();
    n += laidOut(block)->lineCount();
  }
  while (n >= block.layout()->lineCount() && block.next().isValid()) {
    n -= block.layout()->lineCount();
    block = block.next();
    laidOut(block);
  }
  if (n < 0 || n >= block.layout()->lineCount()) return pos;
  const Place to{block, block.layout()->lineAt(n)};
  const int rel = std::min(to.line.xToCursor(x), lastOnLine(to));
  return modelTextPosition(box.text(), block.position() + rel);
}

}  // namespace qv
