/*
 * Show_MBX copies the box's title, buttons, message and flags into the shared program state, loads
 * the single F9_MBX screen and shows it modally. On its first activation the screen reads those
 * fields to caption the buttons, size itself to the message, colour the default button and show or
 * hide the input box. A button click writes its caption, and for buttons 1 and 2 the input text,
 * back into state and unloads the box, so callers read MbxAnswer once Show_MBX returns.
 */
#include "frame/MessageBox.h"

#include "frame/ErrorTrap.h"
#include "frame/ProgramState.h"
#include "platform/Host.h"

namespace qv {

namespace {
constexpr int kMaxLine = 50;
constexpr Color kDefaultGreen = 0x00C000;
constexpr Color kOtherGreen = 0xC0FFC0;
const char* const kButtons[] = {"cmd1", "cmd2", "cmd3", "cmd4"};

// The digit a button's name ends in; 0 when it ends in none.
int trailingDigit(const QString& name) {
  // "cmd3" gives 3; "cmdDummy" gives 0.
  return !name.isEmpty() && name.back().isDigit() ? name.back().digitValue() : 0;
}
}  // namespace

F9_MBX& messageBoxScreen() {
  static F9_MBX box;
  return box;
}

QString mbxCaption(const QString& message, bool table) {
  QString text = message;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
  QString joined;
  for (QString line : text.split(u'\r')) {
    if (table) {
      joined += line + u'\r';
      continue;
    }
    line = line.trimmed();
    if (line.size() > kMaxLine) {
      // The search runs backwards from index 49. A 60-character line with its last such blank at
      // index 40 keeps 40 characters, then a CR, then the remaining 19.
      const int p = line.lastIndexOf(u' ', kMaxLine - 1);  // 0-based; position p + 1
      if (p >= 0) line = line.left(p) + u'\r' + line.mid(p + 1) + u'\r';
      // A line with no blank in its first 50 characters stays whole.
    }
    joined += line + u'\r';
  }
  QString caption;
  // joined always ends in CR, so the split's last piece is empty and the caption ends with one
  // more CR.
  for (const QString& piece : joined.split(u'\r')) caption += piece + u'\r';
  return caption;
}

void Show_MBX(const QString& title, int messageNumber, const QString& message,
              const QString& button1, bool input, const QString& button2,
              const QString& button3, const QString& button4, int defaultButton,
              bool table) {
  ProgramState& s = state();
  try {
    s.MbxButtons = {QString(), button1, button2, button3, button4};
    // Number 800 shows the message without the "Message Number" heading.
    s.MbxMessage = messageNumber == 800
                       ? message
                       : QStringLiteral("Message Number: %1\r\n").arg(messageNumber) + message;
    s.MbxInput = input;
    s.MbxTable = table;
    s.MbxDefault = defaultButton;
    F9_MBX& box = messageBoxScreen();
    // Loading runs onLoad, which clears laidOut_, so the next activation lays the box out afresh.
    box.load();
    box.setCaption(title);
    host().showModal(box);
  } catch (const ProgramError& e) {
    // The box reports nothing itself: the caller goes on with the old answer.
    if (s.DebugMode) debugHalt(QStringLiteral("MA_MBX:Show_MBX"), e);
  }
}

void F9_MBX::onLoad() {
  loadedLabelHeight_ = ctl(QStringLiteral("lblMessage")).height();
  laidOut_ = false;
}

void F9_MBX::onActivate() {
  if (laidOut_) return;
  laidOut_ = true;
  const ProgramState& s = state();
  for (int i = 1; i <= 4; ++i) {
    Control& b = ctl(QLatin1String(kButtons[i - 1]));
    b.setVisible(!s.MbxButtons[i].isEmpty());
    if (!s.MbxButtons[i].isEmpty()) b.setCaption(s.MbxButtons[i]);
  }
  Control& input = ctl(QStringLiteral("Text1"));
  Control& label = ctl(QStringLiteral("lblMessage"));
  const QString caption = mbxCaption(s.MbxMessage, s.MbxTable);
  const int n = caption.count(u'\r') + 1;
  const int grow = n * label.height() + 100;
  // With a label 200 high at load and four pieces, grow is 4*200+100 = 900 and delta 700. The
  // window and every button move down 700, and the input sits 1000 below the label's top.
  const int delta = grow - loadedLabelHeight_;
  setHeight(height() + delta);
  for (const char* name : kButtons) {
    Control& b = ctl(QLatin1String(name));
    b.setTop(b.top() + delta);
  }
  input.setTop(label.top() + grow + 100);
  label.setCaption(caption);
  // The label grows with its text, one line per piece.
  label.setHeight(n * loadedLabelHeight_);
  for (Control* c : controls()) {
    if (c->type() != ControlType::CommandButton || !c->visible()) continue;
    // Only the button whose name ends in MbxDefault turns the darker green.
    c->setBackColor(trailingDigit(c->name()) == s.MbxDefault ? kDefaultGreen : kOtherGreen);
  }
  if (s.MbxInput) {
    input.setVisible(true);
    input.setText(s.MbxInputText);
    // At most the first 99 characters are selected, so typing replaces the old answer.
    input.select(0, std::min<int>(99, input.text().size()));
    input.SetFocus();
  } else {
    input.setVisible(false);
    // The invisible button holds the focus so that no visible one looks chosen.
    setFocus(ctl(QStringLiteral("cmdDummy")));
  }
}

void F9_MBX::onKeyDown(Control& c, int& keyCode, int) {
  // Enter on the invisible focus holder is Enter on the default button.
  if (c.name() == u"cmdDummy" && keyCode == keys::Return) {
    // Zeroing the key stops any further handling of that Enter.
    keyCode = 0;
    click(ctl(QStringLiteral("cmd1")));
  }
}

void F9_MBX::onClick(Control& c) {
  const int n = trailingDigit(c.name());
  // cmdDummy and any control without a digit from 1 to 4 are ignored.
  if (c.type() != ControlType::CommandButton || n < 1 || n > 4) return;
  ProgramState& s = state();
  s.MbxAnswer = c.caption();
  // Buttons 3 and 4 leave MbxInputText as it was.
  if (n <= 2 && ctl(QStringLiteral("Text1")).visible()) s.MbxInputText = ctl(QStringLiteral("Text1")).text();
  unload();
}

}  // namespace qv
