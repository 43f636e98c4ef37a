// Every numbered box of a K-1's Part III shows its number exactly once on its
// page, as the paper prints it: in the box's first cell while that holds the
// number, beside the box's caption once a code has taken its place.
#include <gtest/gtest.h>

#include <map>

#include "engine/Positioning.h"
#include "unit/screens/ProgramScreenTest.h"

namespace {

using qv::Control;
using qv::ControlType;

const char* const kCodeColumns[] = {"Text2", "Text4"};

// The page of the tab control that holds the control.
int pageOf(const Control& c) {
  for (const Control* at = &c; at; at = at->container())
    if (at->container() && at->container()->type() == ControlType::TabControl) return at->tabPage();
  return -1;
}

class K1BoxNumbers : public qvtest::ProgramScreenTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ProgramScreenTest::SetUp();
    screen_ = &open<qv::Screen>(GetParam());
    // Each box's number and the page of the cell that first shows it.
    for (const char* column : kCodeColumns)
      for (Control* cell : screen_->array(QLatin1String(column)))
        if (!cell->text().isEmpty()) numbers_[cell->text()] = pageOf(*cell);
    ASSERT_FALSE(numbers_.empty());
  }
  std::vector<Control*> codeCells() const {
    std::vector<Control*> out;
    for (const char* column : kCodeColumns)
      for (Control* cell : screen_->array(QLatin1String(column)))
        if (cell->tag().startsWith(QLatin1String("K1HELP"))) out.push_back(cell);
    return out;
  }
  // How often each box's number shows on its page: in the box-number and
  // code cells, and in the labels that are shown.
  void expectEachNumberOnce(const char* state) const {
    for (const auto& [number, page] : numbers_) {
      QStringList seen;
      for (const Control* c : screen_->controls()) {
        if (pageOf(*c) != page) continue;
        const bool cell = c->type() == ControlType::TextBox && (c->name() == u"Text2" || c->name() == u"Text4");
        if ((cell && c->text() == number) ||
            (c->type() == ControlType::Label && c->visible() && c->caption() == number))
          seen << c->displayName();
      }
      EXPECT_EQ(seen.size(), 1) << GetParam() << " " << state << ": box " << qPrintable(number) << " shows in "
                                << qPrintable(seen.join(QStringLiteral(", ")));
    }
  }

  std::map<QString, int> numbers_;
};

TEST_P(K1BoxNumbers, EachShowsOnceOnItsPageEmptyOrFilled) {
  expectEachNumberOnce("as opened");
  // A code in every code cell, as the list of valid codes puts it there or a form file brings it.
  for (Control* cell : codeCells()) cell->setText(QStringLiteral("A"));
  expectEachNumberOnce("with a code in every code cell");
  qv::Form_Clear();
  expectEachNumberOnce("cleared");
  // A first code cell that holds nothing (a form file may leave it empty).
  for (Control* cell : codeCells()) cell->setText(QString());
  expectEachNumberOnce("with every code cell empty");
}

INSTANTIATE_TEST_SUITE_P(ScheduleK1, K1BoxNumbers, ::testing::Values("TF_K11065", "TF_K11120S", "TF_K11041"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
