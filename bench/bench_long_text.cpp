// A box holding one very long line, through the real widgets: a 1099-INT whose
// recipient box holds a line as long as a form file lets it be, opened and
// shown; and a long text pasted into that box with Ctrl+V, as the keyboard
// delivers it. Both must cost time in proportion to the text's length.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>

#include "BenchProgram.h"
#include "controls/Screen.h"
#include "engine/FormInit.h"
#include "engine/Positioning.h"
#include "files/FormFiles.h"
#include "files/FormRecord.h"
#include "frame/ProgramState.h"
#include "screens/Catalog.h"
#include "support/ScriptedHost.h"
#include "view/Fonts.h"
#include "view/ScreenView.h"

namespace {

const QString kFile = QStringLiteral("C:\\Forms\\LONG_1099INT_000.velmora");
constexpr int kRecipientNumber = 5, kRecipient = 7;  // the recipient's number, name and address

// One line as long as asked with no place to break it: a line layout's worst case.
QString longLine(int length) { return QString(length, u'X'); }

bool setUp(qv::ScriptedHost& host, QTemporaryDir& drive) {
  qv::installFonts();
  if (!qvbench::setUpProgram(host, drive) || !QDir(drive.path()).mkpath(QStringLiteral("Forms"))) return false;
  qv::ProgramState& s = qv::state();
  s.FileExtension = QStringLiteral(".velmora");
  qv::Screen* screen = qv::screenNamed(QStringLiteral("TF_1099INT"));
  if (!screen) return false;
  qv::Form_Position(*screen);
  return true;
}

void tearDown() {
  for (qv::Screen* open : std::vector<qv::Screen*>(qv::Screen::loadedScreens())) open->unload();
  qvbench::tearDownProgram();
}

// The view built for the screen, shown and painted, as the desktop shows it.
void show(qv::ScreenView& view) {
  view.resize(view.sizeHint());
  view.show();
  QCoreApplication::processEvents();
  benchmark::DoNotOptimize(view.grab());
}

// Open: the file read, the screen loaded, its view built and painted.
void BM_OpenLongLineWithView(benchmark::State& run) {
  const int length = int(run.range(0));
  qv::ScriptedHost host;
  QTemporaryDir drive;
  if (!setUp(host, drive)) return run.SkipWithError("cannot set up drive C:");
  qv::currentForm().ctl(QStringLiteral("Text1"), kRecipientNumber).setText(QStringLiteral("123-45-6789"));
  qv::currentForm().ctl(QStringLiteral("Text1"), kRecipient).setText(longLine(length));
  // The record Save writes, under a name of its own: the name Save proposes
  // from such a recipient is longer than a file name may be.
  qv::writeFormFile(kFile, qv::Build_Record());
  for (auto _ : run) {
    host.queueFile(kFile);
    qv::Open_File();
    qv::ScreenView view(qv::currentForm());
    show(view);
  }
  if (!host.modals().empty() ||
      qv::currentForm().ctl(QStringLiteral("Text1"), kRecipient).text().size() != length)
    run.SkipWithError("the file was not opened");
  tearDown();
}

// Paste: Ctrl+V reaches the box's widget and goes through the model, which
// takes the clipboard's text; the box then shows it.
void BM_PasteLongTextWithView(benchmark::State& run) {
  const int length = int(run.range(0));
  qv::ScriptedHost host;
  QTemporaryDir drive;
  if (!setUp(host, drive)) return run.SkipWithError("cannot set up drive C:");
  qv::Screen& screen = qv::currentForm();
  qv::Control& box = screen.ctl(QStringLiteral("Text1"), kRecipient);
  qv::ScreenView view(screen);
  show(view);
  host.clipboard = longLine(length);
  for (auto _ : run) {
    run.PauseTiming();
    box.setText(QString());
    screen.setFocus(box);
    QCoreApplication::processEvents();
    run.ResumeTiming();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(view.widgetFor(box), &press);
    benchmark::DoNotOptimize(view.grab());
  }
  if (box.text().size() != length) run.SkipWithError("the text was not pasted");
  tearDown();
}

}  // namespace

// Up to the longest line a form file holds, and a paste of 200,000 characters,
// with shorter ones beside them to compare.
BENCHMARK(BM_OpenLongLineWithView)->Arg(62500)->Arg(250000)->Arg(999950)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteLongTextWithView)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);
