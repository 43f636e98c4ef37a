/*
 * Builds the Qt widgets that mirror a screen's windowed controls and keeps them in step with the
 * model. createControlWidget picks a widget class by control type, makes it passive, then calls
 * updateControlWidget once for each property in a fixed list. After that, each model change is
 * pushed by calling updateControlWidget with just that property, which hands it to one of the
 * apply helpers. The helpers cast the widget to the classes they handle, so a property that does
 * not fit the widget does nothing or only repaints. The last functions map mouse and widget text
 * positions to model text positions, answering only for widget kinds that can.
 */
#include "view/ControlWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QPainter>
#include <QPaintEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextEdit>

#include "view/Fonts.h"
#include "view/Mnemonics.h"
#include "view/ScreenPainter.h"
#include "view/TextBoxWidgets.h"
#include "view/Units.h"

namespace qv {

namespace {

// Indices passed to systemColor, named for the colours they are used as.
constexpr int kSysHighlight = 13, kSysHighlightText = 14, kSysButtonFace = 15, kSysGrayText = 17;

// Sets one background and one foreground role in all three colour groups. The disabled group's
// foreground is always the gray-text system colour rather than f, so a disabled control greys its
// text whatever its fore colour.
void setColors(QPalette& pal, QPalette::ColorRole back, QPalette::ColorRole fore, const QColor& b,
               const QColor& f) {
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(group, back, b);
    pal.setColor(group, fore, group == QPalette::Disabled ? systemColor(kSysGrayText) : f);
  }
}

// Puts the control's back and fore colours on the roles its widget type paints with; unlisted
// types keep their palette. Every type gets the highlight pair from the system colours, so
// selections look alike whatever the control's colours.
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
      // A command button shows its own back colour only when graphicalStyle() is true; otherwise
      // it takes the button-face system colour.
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

// Only the two text box classes have appearance to apply: border style 0 means no frame, any other
// value a frame (a sunken panel for the multi-line box).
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
      // The length is signed: anchor 7 and caret 3 give -4, selecting 3 to 7 with the caret at 3.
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
    // Setting the text only when it differs spares the widget a reset of its cursor and selection;
    // applySelection then restores the model's selection either way.
    if (e->text() != c.text()) e->setText(c.text());
    e->placeText(c);
  }
  applySelection(w, c);
}

void applyValue(QWidget* w, const Control& c) {
  if (auto* box = qobject_cast<QCheckBox*>(w)) {
    // Tristate is on only while the value is 2: 1 gives Checked, 2 PartiallyChecked, anything else
    // Unchecked. An option button is checked for any nonzero value.
    box->setTristate(c.value() == 2);
    box->setCheckState(c.value() == 1 ? Qt::Checked : c.value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
    option->setChecked(c.value() != 0);
  }
}

void applyList(QWidget* w, const Control& c) {
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    // Blocked so that clearing, refilling and setting the index emit no change signals. The items
    // are rebuilt only when the shown texts differ from the model's, in order.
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

// Sizes the table to the model's rows and columns. Each missing item is made once, selectable but
// not editable, and gets the button-face background only then if it is in row 0 or column 0. Every
// cell's text and alignment is rewritten on each call; column widths and the one row height go
// from twips to pixels.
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
  // A gridRow() of 0, -1 or past the last row leaves nothing selected.
  if (row < 1 || row >= table->rowCount()) {
    table->clearSelection();
    return;
  }
  table->selectRow(row);
  table->scrollToItem(table->item(row, 0));
}

void applyGeometry(QWidget* w, const Control& c) {
  QRect r = ScreenPainter::rectOf(c);
  // A control inside a container is shifted by the container's client offset, the same shift
  // ContainerWidget::paintEvent applies before painting; each coordinate is then rounded to pixels
  // on its own.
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
  // Neither default nor auto-default, the button takes no Enter press of its own.
  setAutoDefault(false);
  setDefault(false);
}

void ButtonWidget::paintEvent(QPaintEvent*) {
  // The classic bevel, as in pictures and on paper, rather than the style's.
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Scaled so that ScreenPainter works in twips; the widget's size is converted to twips to match,
  // and the pressed and focus states come from the widget itself.
  p.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
  painter_.paintCommandButton(p, control_, QRectF(0, 0, pixelsToTwips(width()), pixelsToTwips(height())),
                              ButtonState{isDown(), hasFocus()});
}

ContainerWidget::ContainerWidget(Control& c, const ScreenPainter& painter, QWidget* parent)
    : QWidget(parent), control_(c), painter_(painter) {}

// Paints the face over the whole widget, then clips to the inside (the client offset off each
// side) and translates by the offset, so graphical children paint in inside coordinates. The
// event's dirty rectangle is converted to twips and shifted the same way, giving paintGraphical
// the area to repaint.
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
        // With no margins, placeText alone decides where the line sits.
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
      // Graphical control types return before the property pass, so callers must expect nullptr.
      return nullptr;
  }
  makePassive(w);
  // Geometry comes first so later text placement has the final size. Selection and ListIndex are
  // not listed because Text applies the selection and List the current index.
  for (Prop p : {Prop::Geometry, Prop::Font, Prop::Colors, Prop::Appearance, Prop::Caption, Prop::Text,
                 Prop::Value, Prop::List, Prop::Cells, Prop::CurrentRow, Prop::Enabled, Prop::Visible})
    updateControlWidget(w, c, p);
  return w;
}

void updateControlWidget(QWidget* w, Control& c, Prop what) {
  // A graphical control has no widget; the call does nothing.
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
      // ButtonWidget is left out because it paints its caption through ScreenPainter; other
      // buttons show the caption with its access key marked.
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
      // A new font changes the line's height and baseline, so the text is placed again.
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
  // A scroll area takes the mouse on its viewport, not on its frame.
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

// A line edit answers in its own coordinates; a multi-line box's document position is mapped
// through modelPosition; any other widget gives 0.
int textPositionAt(QWidget* w, const Control& c, QPoint pos) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->cursorPositionAt(pos);
  if (auto* t = dynamic_cast<BoxTextEdit*>(w)) return t->modelPosition(t->cursorForPosition(pos).position());
  return 0;
}

int modelTextPosition(QWidget* w, int widgetPos) {
  // Only a multi-line box maps positions; a line edit's positions are already the model's.
  if (auto* t = dynamic_cast<BoxTextEdit*>(w)) return t->modelPosition(widgetPos);
  return widgetPos;
}

}  // namespace qv
