#pragma once
// The screens built into the program, for tests that go over every layout:
// each loaded and given its appearance by the reset that starts a screen, so
// its boxes have the fonts and colours the program gives them.
#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <QStringList>

#include "controls/Screen.h"
#include "engine/FormReset.h"
#include "frame/ProgramState.h"
#include "unit/engine/EngineTest.h"

namespace qvtest {

// A field: a box of the Text1 to Text5 arrays.
inline bool isField(const qv::Control& c) {
  static const QRegularExpression re(QStringLiteral("^Text[1-5]$"), QRegularExpression::CaseInsensitiveOption);
  return c.type() == qv::ControlType::TextBox && c.inArray() && re.match(c.name()).hasMatch();
}

inline QStringList builtInScreens() {
  QStringList names;
  for (const QString& file : QDir(QStringLiteral(":/screens")).entryList({QStringLiteral("*.json")}, QDir::Files))
    names << file.chopped(5);
  return names;
}

class BuiltInScreenTest : public EngineTest {
 protected:
  // Runs a loaded screen's appearance reset, which must report nothing.
  void resetAppearance(qv::Screen& screen) {
    const size_t before = reports().size();
    qv::state().CurrentForm = &screen;
    qv::Form_Init_Reset();
    qv::state().CurrentForm = nullptr;
    EXPECT_EQ(reports().size(), before) << screen.name().toStdString() << ": the reset reported an error";
  }

  // Whether the reset gives the screen's boxes their appearance: a screen of
  // fields; other windows keep their design.
  static bool hasFields(const qv::Screen& screen) {
    const auto& all = screen.controls();
    return std::any_of(all.begin(), all.end(), [](const qv::Control* c) { return isField(*c); });
  }
};

}  // namespace qvtest
