// The scenario's user acting on the model directly, as the view hands input on.
#include <QRect>
#include <map>

#include "controls/Screen.h"
#include "frame/MainWindow.h"
#include "runner/Failure.h"
#include "runner/Input.h"

namespace qv::scenario {

namespace {

// The screen that takes typed keys: the one holding the keyboard, else the
// window activated last.
Screen& keyboardScreen() {
  // The focus owner takes the keys only while it is loaded and holds an active control; otherwise
  // the screen activated last takes them, and only with neither does the main window.
  if (Screen* owner = Screen::focusOwner(); owner && owner->loaded() && owner->activeControl()) return *owner;
  if (Screen* s = Screen::lastActivated()) return *s;
  return mainWindow();
}

// Each step goes straight to the call the view would make on the Screen or the main window. There
// are no widgets, so settle stays the base class's no-op and focusShown stays true.
class ModelInput final : public UserInput {
 public:
  void chooseMenu(Menu& item, const QStringList&) override { mainWindow().chooseMenu(item); }
  void click(Control& c, int button) override { c.screen()->click(c, button); }
  void focus(Control& c) override { c.screen()->setFocus(c); }
  void type(const QString& text) override { keyboardScreen().typeText(text); }

  void drag(Control& box, int from, int to) override {
    Screen& s = *box.screen();
    // The press takes its text position from a callable; here it always returns the step's own
    // position.
    s.pressInText(box, [from] { return from; });
    s.dragInText(box, to);
    s.releaseMouse();
  }

  void doubleClick(Control& box, int at) override {
    Screen& s = *box.screen();
    // Two press and release pairs at one position, the second flagged as the second click, make
    // the double click.
    for (const bool second : {false, true}) {
      s.pressInText(box, [at] { return at; }, second);
      s.releaseMouse();
    }
  }

  // The model has no picture, so what it shows is its own anchor and caret, and the caret check in
  // Runner always agrees in this mode.
  std::pair<int, int> shownSelection(Control& box) override { return {box.anchor(), box.caret()}; }

  void key(const KeyName& k) override {
    static const std::map<QString, int> named = {
        {"tab", keys::Tab},        {"enter", keys::Return},   {"return", keys::Return},
        {"backspace", keys::Back}, {"escape", keys::Escape},  {"esc", keys::Escape},
        {"delete", keys::Delete},  {"left", keys::Left},      {"right", keys::Right},
        {"up", keys::Up},          {"down", keys::Down},      {"home", keys::Home},
        {"end", keys::End},        {"pageup", keys::PageUp},  {"pagedown", keys::PageDown},
        {"space", keys::Space},    {"shift", keys::Shift},
    };
    // code is the key code; ch is the character the key produces, 0 for none.
    int code = 0, ch = 0;
    if (auto it = named.find(k.key); it != named.end()) {
      code = it->second;
      if (code == keys::Space) ch = ' ';
    } else if (k.key.size() > 1) {  // F1 .. F12
      code = keys::F1 + k.key.mid(1).toInt() - 1;
    } else if (const QChar c = k.key[0]; !c.isLetterOrNumber() && !(k.shift & (keys::CtrlMask | keys::AltMask))) {
      // Punctuation has key codes of its own ("." is not 46, which is Delete).
      keyboardScreen().typeText(k.key);
      return;
    } else {
      // Letters and digits use the upper-case character as key code ("a" gives 'A'); with Ctrl a
      // letter yields its control character ("c" gives 3) and a digit none.
      code = c.toUpper().unicode();
      if (k.shift & keys::CtrlMask) ch = c.isLetter() ? c.toUpper().unicode() - 'A' + 1 : 0;
      else ch = c.unicode();
    }
    keyboardScreen().pressKey(code, k.shift, ch);
  }

  void choose(Control& combo, int index) override { combo.screen()->chooseListItem(combo, index); }
  void closeWindow(Screen& screen) override { screen.unload(); }
  void minimizeWindow(Screen& screen) override { screen.setMinimized(true); }
  void resizeMainWindow(Screen& mainScreen, int width, int height) override {
    mainScreen.setWidth(width);
    mainScreen.setHeight(height);
  }

  Control* keyboardControl() override { return keyboardScreen().activeControl(); }

  bool inSight(Control& c) override {
    // The control's rectangle is moved out through each container into screen coordinates.
    QRect place(c.left(), c.top(), c.width(), c.height());
    for (const Control* k = c.container(); k; k = k->container()) place.translate(k->left(), k->top());
    // A document window's inside lies inside its borders, under its title bar.
    const Screen& s = *c.screen();
    // Example: a screen at 0,0 with frameWidth 120 and frameHeight 480 moves the control by 60
    // across and 420 down; the result must fit in the main window's scale area from 0,0.
    place.translate(s.left() + s.frameWidth() / 2, s.top() + s.frameHeight() - s.frameWidth() / 2);
    return QRect(0, 0, mainWindow().scaleWidth(), mainWindow().scaleHeight()).contains(place);
  }
};

}  // namespace

std::unique_ptr<UserInput> modelInput() { return std::make_unique<ModelInput>(); }

}  // namespace qv::scenario
