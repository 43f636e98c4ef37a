// The configuration screen's Save writes the figures of the year whole: a
// program killed in the middle of a Save leaves the figures it had or the new
// ones in SSMC.inf, never a new rate beside an old wage maximum.
#include <QDir>
#include <cstdio>

#include "EngineTest.h"
#include "engine/SocialSecurity.h"
#include "frame/Configure.h"
#include "platform/Clock.h"
#include "support/KillDuringSaves.h"

namespace {

const QString kSsmc = QStringLiteral("C:\\Inf\\SSMC.inf");

// The six boxes and two sets of figures for them, every figure different.
const char* const kBoxes[] = {"txtSSRate",         "txtSSMax",       "txtMCInitRate",
                              "txtMCChgRateAfter", "txtMCRateAfter", "txtMCPartBPremiums"};
const char* const kFigures[2][6] = {
    {"6.2", "176100", "1.45", "200000", "2.35", "2220"},
    {"6.3", "184500", "1.5", "210000", "2.4", "2434.80"},
};
const char* const kSections[] = {"SSRate", "SSMax", "MCInitRate", "MCChgRateAfterSingle", "MCRateAfter",
                                 "MCPartBPremium"};

class SsmcSaveKill : public qvtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Inf")));
    qv::state().SSMCInfFile = kSsmc;
    host_.installedPrinters = {QStringLiteral("Quorvane PDF")};
    qv::clock::fix(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
    qv::configureScreen().load();
  }
  void TearDown() override {
    if (qv::configureScreen().loaded()) qv::configureScreen().unload();
    qv::clock::fix(QDateTime());
    EngineTest::TearDown();
  }
};

void save(int set) {
  for (int i = 0; i < 6; ++i)
    qv::configureScreen().ctl(QLatin1String(kBoxes[i])).setText(QLatin1String(kFigures[set][i]));
  qv::SS_MC_Save();
}

QStringList stored() {
  QStringList values;
  for (const char* section : kSections) values << qv::ReadINF(QLatin1String(section), "2025", {}, kSsmc);
  return values;
}

TEST_F(SsmcSaveKill, AKilledSaveLeavesTheOldFiguresOrTheNew) {
  QStringList saved[2];
  for (int set : {1, 0}) {
    save(set);
    saved[set] = stored();
  }
  ASSERT_EQ(saved[0].size(), 6);
  for (int i = 0; i < 6; ++i) ASSERT_NE(saved[0][i], saved[1][i]) << kSections[i];
  constexpr int kRounds = 40;
  const int mixed = qvtest::killsLeavingAMix(kRounds, 20261211, save, stored, saved);
  std::printf("[ kill     ] configuration Save: %d of %d kills left mixed figures\n", mixed, kRounds);
  EXPECT_EQ(mixed, 0) << "figures left half old, half new";
}

}  // namespace
