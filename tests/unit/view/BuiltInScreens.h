#pragma once
// The screens built into the program, one per layout file, for tests that go
// over every layout; and a fixture that gives a loaded screen its appearance
// as the reset that starts a screen does, so its boxes have the fonts and
// colours the program gives them.
#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "controls/Screen.h"
#include "engine/FormReset.h"
#include "frame/ProgramState.h"
#include "unit/engine/EngineTest.h"

namespace qv::test {

inline QStringList builtInScreens() {
  QStringList names;
  for (const QString& file : QDir(QStringLiteral(":/screens")).entryList({QStringLiteral("*.json")}, QDir::Files))
    names << file.chopped(5);
  return names;
}

// A field: a box of the Text1 to Text5 arrays.
inline bool isField(const Control& c) {
  static const QRegularExpression re(QStringLiteral("^Text[1-5]$"), QRegularExpression::CaseInsensitiveOption);
  return c.type() == ControlType::TextBox && c.inArray() && re.match(c.name()).hasMatch();
}

class BuiltInScreenTest : public qvtest::EngineTest {
 protected:
  // Runs a loaded screen's appearance reset, which must report nothing.
  void resetAppearance(Screen& screen) {
    const size_t before = reports().size();
    state().CurrentForm = &screen;
    Form_Init_Reset();
    state().CurrentForm = nullptr;
    EXPECT_EQ(reports().size(), before) << screen.name().toStdString() << ": the reset reported an error";
  }

  // Whether the reset gives the screen's boxes their appearance: a screen of
  // fields; other windows keep their design.
  static bool hasFields(const Screen& screen) {
    const auto& all = screen.controls();
    return std::any_of(all.begin(), all.end(), [](const Control* c) { return isField(*c); });
  }
};

}  // namespace qv::test
