/*
 * Runs a scenario's steps against the program, one cmd method per step, chosen by the step's first
 * word through a table. Set-up steps build files, folders, links and the environment inside
 * per-run temporary folders. User steps act through a UserInput, either the model or the real
 * widgets. Expect steps check the records that the host keeps: message boxes, dialogs, pictures
 * and print jobs, each consumed in order through a checked counter. Failures raised inside the
 * program's modal or printing callbacks are stored in innerFailure_ and reported after the step.
 * run must set up the drive and the host before the steps, start must come before any user step,
 * and the destructor puts the process back for the next scenario.
 */
#include "runner/Runner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMdiSubWindow>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

#include "controls/Layout.h"
#include "controls/Screen.h"
#include "frame/MainWindow.h"
#include "frame/ProgramState.h"
#include "frame/Startup.h"
#include "platform/Clock.h"
#include "platform/Environment.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/SingleInstance.h"
#include "platform/TextFile.h"
#include "runtime/Error.h"
#include "runner/WidgetHost.h"
#include "runner/WidgetInput.h"
#include "support/DrawnBottom.h"
#include "view/MainWindowView.h"

namespace qv::scenario {

namespace {

// Fails with the usage text when fewer than n words follow the step's name; "drag box 3" with n 3
// passes, "drag box" fails.
void need(const QStringList& a, int n, const char* usage) {
  if (a.size() < n) fail(QStringLiteral("usage: %1").arg(QLatin1String(usage)));
}

// Makes control characters visible in failure messages. CRLF is replaced first, so a pair reads
// {CRLF} rather than {CR}{LF}.
QString quoted(const QString& s) {
  QString t = s;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("{CRLF}"));
  t.replace(u'\r', QStringLiteral("{CR}"));
  t.replace(u'\n', QStringLiteral("{LF}"));
  t.replace(u'\t', QStringLiteral("{TAB}"));
  t.replace(QChar(0), QStringLiteral("{NUL}"));
  return u'"' + t + u'"';
}

// Text as a person reads it off the screen: line breaks and runs of blanks as one blank.
QString readable(const QString& s) {
  // Compiled once and shared by every call.
  static const QRegularExpression ws(QStringLiteral("\\s+"));
  return QString(s).replace(ws, QStringLiteral(" ")).trimmed();
}

QString boolText(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace

// In widget mode input_ stays empty until start builds the view; only model mode has its input
// from the outset.
Runner::Runner(QString programDir, Mode mode) : programDir_(std::move(programDir)), mode_(mode) {
  if (mode_ == Mode::Widgets) widgetHost_ = std::make_unique<WidgetHost>(host_);
  else input_ = modelInput();
  // Keys that answer a modal window are pressed while it waits, inside the
  // program's own handling: a failure is kept for the step to report.
  host_.pressKeys = [this](const QStringList& keys) {
    // Exceptions are not thrown through the program's modal handling: a Failure is caught and
    // stored, and run fails the current step with it. A settle follows each key so that the window
    // catches up between keys.
    try {
      input_->settle();  // the window comes to the front and takes the keyboard
      for (const QString& k : keys) {
        input_->key(parseKeyName(k));
        input_->settle();
      }
    } catch (const Failure& f) {
      innerFailure_ = QStringLiteral("answering with keys: ") + f.message;
    }
  };
}

// The disk-full limit is lifted first, so teardown writes are not cut short. The umask is restored
// only when an umask step changed it, since savedUmask_ stays negative otherwise.
Runner::~Runner() {
  diskFull_.reset();
  if (savedUmask_ >= 0) ::umask(mode_t(savedUmask_));
  if (started_) {
    // The next scenario in this process starts clean; the main window last,
    // so that no closing question is asked.
    const std::vector<Screen*> loaded = Screen::loadedScreens();
    // The loaded screens are taken into a local vector first, because each unload changes which
    // screens are loaded.
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) (*it)->unload();
  }
  // The view goes after the screens have unloaded, and a settle lets its deferred deletes run
  // before the host is cleared.
  window_.reset();
  if (input_) input_->settle();
  // The host, the environment, drive C and the fixed clock go back to their empty values.
  setHost(nullptr);
  env::reset();
  paths::setDriveRoot(u'C', QString());
  clock::fix(QDateTime());
}

// Keys are lower-case and run lower-cases the step's first word, so "Start" and "start" both find
// cmdStart. The table is built on the first call.
const std::map<QString, Runner::Handler>& Runner::commands() {
  static const std::map<QString, Handler> table = {
      {"start", &Runner::cmdStart},           {"file", &Runner::cmdFile},
      {"bytes", &Runner::cmdBytes},           {"folder", &Runner::cmdFolder},
      {"drive-root", &Runner::cmdDriveRoot},
      {"remove", &Runner::cmdRemove},         {"program-file", &Runner::cmdProgramFile},
      {"remove-program-file", &Runner::cmdRemoveProgramFile},
      {"program-picture", &Runner::cmdProgramPicture},
      {"another-copy-running", &Runner::cmdAnotherCopy},
      {"printers", &Runner::cmdPrinters},
      {"pipe", &Runner::cmdPipe},             {"link", &Runner::cmdLink},
      {"mode", &Runner::cmdMode},             {"umask", &Runner::cmdUmask},
      {"answer", &Runner::cmdAnswer},         {"answer-file", &Runner::cmdAnswerFile},
      {"answer-keys", &Runner::cmdAnswerKeys},
      {"menu", &Runner::cmdMenu},             {"button", &Runner::cmdButton},
      {"click", &Runner::cmdClick},           {"focus", &Runner::cmdFocus},
      {"click-while-printing", &Runner::cmdClickWhilePrinting},
      {"type", &Runner::cmdType},             {"key", &Runner::cmdKey},
      {"drag", &Runner::cmdDrag},             {"double-click", &Runner::cmdDoubleClick},
      {"choose", &Runner::cmdChoose},         {"clipboard", &Runner::cmdClipboard},
      {"disk-full", &Runner::cmdDiskFull},
      {"close", &Runner::cmdClose},         {"look", &Runner::cmdLook},
      {"minimize", &Runner::cmdMinimize},     {"resize", &Runner::cmdResize},
      {"expect", &Runner::cmdExpect},
  };
  return table;
}

bool Runner::run(const std::vector<Step>& steps, const QString& scenarioName, QString& report) {
  // Each run gets fresh temporary folders: drive_ becomes drive C and lockDir_ the runtime folder.
  // Replacing them on a later run, or destroying the Runner, removes the old ones.
  drive_ = std::make_unique<QTemporaryDir>();
  lockDir_ = std::make_unique<QTemporaryDir>();
  paths::setDriveRoot(u'C', drive_->path());
  // Single-instance locks live in the session's runtime folder: one of our own per scenario.
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(lockDir_->path()));
  // With pauses disabled, the program's waits do not hold up the run; expect pause reads their
  // running total instead.
  clock::setPausesEnabled(false);
  // In widget mode the WidgetHost stands in as the host; the expect steps read host_ in either
  // mode.
  if (widgetHost_) setHost(widgetHost_.get());
  else setHost(&host_);
  int done = 0;
  for (const Step& st : steps) {
    try {
      // value(0) gives an empty word for an empty step, which then fails as unknown.
      auto it = commands().find(st.words.value(0).toLower());
      if (it == commands().end()) fail(QStringLiteral("unknown step \"%1\"").arg(st.words.value(0)));
      (this->*(it->second))(st.words.mid(1));
      // After the settle, any failure that a callback stored during this step fails the step.
      if (input_) input_->settle();
      if (!innerFailure_.isEmpty()) fail(innerFailure_);
      ++done;
    } catch (const Failure& f) {
      // The report reads "name:line: source" with the message indented below; the first failing
      // step ends the run.
      report = QStringLiteral("%1:%2: %3\n  %4").arg(scenarioName).arg(st.line).arg(st.source, f.message);
      return false;
    } catch (const ProgramError& e) {
      report = QStringLiteral("%1:%2: %3\n  program error %4 escaped: %5")
                   .arg(scenarioName).arg(st.line).arg(st.source).arg(e.number).arg(e.description);
      return false;
    }
  }
  // Every message box shown must have been consumed by an expect mbx step: with three shown and
  // two expected, the third is reported.
  if (checkedModals_ < host_.modals().size()) {
    const ShownModal& m = host_.modals()[checkedModals_];
    report = QStringLiteral("%1: a message box nobody expected: title %2, text %3")
                 .arg(scenarioName, quoted(m.title), quoted(readable(m.text)));
    return false;
  }
  // Every answer queued by an answer step must have been used by a modal window.
  if (host_.pendingAnswers() > 0) {
    report = QStringLiteral("%1: %2 queued answer(s) were never asked for").arg(scenarioName).arg(host_.pendingAnswers());
    return false;
  }
  report = QStringLiteral("%1: %2 steps passed").arg(scenarioName).arg(done);
  return true;
}

// ---- Set-up ----

void Runner::cmdStart(const QStringList& a) {
  // Defaults are a fixed date and time, a default user name and no arguments; each option below
  // overrides one of them.
  need(a, 1, "start <executable name> [date YYYY-MM-DD] [time HH:MM] [user NAME | no-user] [args \"...\"] [display WxH]");
  if (started_) fail(QStringLiteral("the program is already started"));
  // The program folder is a copy, so a scenario may add or remove its files.
  if (!programCopy_) cmdProgramFile({});
  QDateTime when(QDate(2025, 2, 15), QTime(10, 0));
  QMap<QString, QString> vars;
  vars.insert(QStringLiteral("USERNAME"), QStringLiteral("trainer"));
  QString args;
  // Options start after the executable name. An option with a value consumes it through ++i, and a
  // missing value reads as empty.
  for (int i = 1; i < a.size(); ++i) {
    const QString w = a[i].toLower();
    const QString v = a.value(i + 1);
    if (w == u"date") {
      // An unparsable date fails here; the date must be in ISO form, such as "2020-01-31".
      when.setDate(QDate::fromString(v, Qt::ISODate));
      if (!when.date().isValid()) fail(QStringLiteral("bad date ") + v);
      ++i;
    } else if (w == u"time") {
      when.setTime(QTime::fromString(v, QStringLiteral("HH:mm")));
      ++i;
    } else if (w == u"user") {
      vars.insert(QStringLiteral("USERNAME"), v);
      ++i;
    } else if (w == u"no-user") {
      vars.remove(QStringLiteral("USERNAME"));
    } else if (w == u"args") {
      args = v;
      ++i;
    } else if (w == u"display") {
      const QStringList wh = v.split(u'x');
      // The display is given in pixels and kept in twips at 15 per pixel: "display 800x600" gives
      // 12000x9000.
      host_.displayTwips = QSize(wh.value(0).toInt() * 15, wh.value(1).toInt() * 15);
      ++i;
    } else {
      fail(QStringLiteral("unknown start option ") + a[i]);
    }
  }
  env::override(vars);
  clock::fix(when);
  // The lock key is the executable name, a dash and the user in upper case, the same form
  // another-copy-running builds, so that step can hold the lock this start meets. With no-user the
  // user part is empty.
  instance_ = std::make_unique<SingleInstance>(a[0] + u'-' + vars.value(QStringLiteral("USERNAME")).toUpper());
  // started_ is set before start-up runs, so the destructor unloads screens even when start-up
  // throws.
  started_ = true;
  if (mode_ == Mode::Widgets) {
    // The desktop's order: the main window's view first, then start-up,
    // then the main window shows.
    window_ = std::make_unique<MainWindowView>(mainWindow());
    widgetHost_->setMainWindow(window_.get());
    // The widget input is only made now, over the view it drives.
    input_ = widgetInput(*window_);
  }
  // The program runs from the copy of its folder, never from programDir_ itself.
  startProgram({a[0], programCopy_->path(), args, instance_.get()});
  checkedPause_ = clock::pausedTotal();  // "expect pause" looks from here on
  // The main window is shown only when start-up left it loaded, with a caption, and did not quit.
  if (widgetHost_ && mainWindow().loaded() && !mainWindow().caption().isEmpty() && !host_.quitCalled())
    widgetHost_->showScreen(mainWindow());
}

void Runner::cmdFile(const QStringList& a) {
  need(a, 1, "file \"C:\\path\" \"line\" ...");
  QString text;
  // Each line ends in CRLF, the last one too: "file X a b" writes "a\r\nb\r\n".
  for (int i = 1; i < a.size(); ++i) text += a[i] + QStringLiteral("\r\n");
  const QString host = paths::toHost(a[0]);
  QDir().mkpath(QFileInfo(host).absolutePath());
  if (!writeTextFile(a[0], text)) fail(QStringLiteral("cannot write ") + a[0]);
}

void Runner::cmdBytes(const QStringList& a) {
  need(a, 2, "bytes \"C:\\path\" \"hex bytes\"");
  const QByteArray bytes = QByteArray::fromHex(a[1].toLatin1());
  const QString host = paths::toHost(a[0]);
  QDir().mkpath(QFileInfo(host).absolutePath());
  QFile f(host);
  // A short write fails as well as a failed open.
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) fail(QStringLiteral("cannot write ") + a[0]);
}

void Runner::cmdFolder(const QStringList& a) {
  need(a, 1, "folder \"C:\\path\"");
  if (!QDir().mkpath(paths::toHost(a[0]))) fail(QStringLiteral("cannot make ") + a[0]);
}

void Runner::cmdDriveRoot(const QStringList& a) {
  need(a, 2, "drive-root <letter> \"path inside the scenario's temporary folder\" | none");
  // none: the drive's folder comes from the environment, which a scenario
  // starts without QUORVANE_DRIVE_<letter> and HOME.
  paths::setDriveRoot(a[0].at(0), a[1] == u"none" ? QString() : QDir(drive_->path()).filePath(a[1]));
}

void Runner::cmdRemove(const QStringList& a) {
  need(a, 1, "remove \"C:\\path\"");
  const QString host = paths::toHost(a[0]);
  // Folders go with their contents; a path that does not exist is no failure.
  if (QFileInfo(host).isDir()) QDir(host).removeRecursively();
  else QFile::remove(host);
}

void Runner::cmdProgramFile(const QStringList& a) {
  // The copy is made once, lazily, by whichever step first needs it; later calls reuse it.
  if (!programCopy_) {
    programCopy_ = std::make_unique<QTemporaryDir>();
    QDirIterator it(programDir_, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString from = it.next();
      const QString rel = QDir(programDir_).relativeFilePath(from);
      // Executables stay where they are; the program's data files are copied.
      if (QFileInfo(from).isExecutable() && !rel.contains(u'.')) continue;
      const QString to = programCopy_->filePath(rel);
      QDir().mkpath(QFileInfo(to).absolutePath());
      QFile::copy(from, to);
    }
  }
  // Without a name the call only makes sure the copy exists; with one it writes the second word as
  // UTF-8, or an empty file when that word is absent.
  if (a.isEmpty()) return;
  QFile f(programCopy_->filePath(a[0]));
  if (!f.open(QIODevice::WriteOnly)) fail(QStringLiteral("cannot write program file ") + a[0]);
  f.write(a.value(1).toUtf8());
}

void Runner::cmdRemoveProgramFile(const QStringList& a) {
  need(a, 1, "remove-program-file \"name\"");
  // The copy is made first, so the removal acts on it; a missing file is no failure.
  cmdProgramFile({});
  QFile::remove(programCopy_->filePath(a[0]));
}

void Runner::cmdProgramPicture(const QStringList& a) {
  need(a, 1, "program-picture \"name.jpg\" ...   (small grey pictures drawn for the scenario)");
  cmdProgramFile({});
  for (const QString& name : a) {
    // A shade of grey of its own for each name, so that pictures differ.
    QImage image(24, 30, QImage::Format_RGB32);
    // The grey level falls between 40 and 219 and comes from the name's hash, so one name gives
    // one shade within a process.
    image.fill(QColor::fromHsv(0, 0, 40 + int(qHash(name) % 180)));
    if (!image.save(programCopy_->filePath(name))) fail(QStringLiteral("cannot write program picture ") + name);
  }
}

void Runner::cmdAnotherCopy(const QStringList& a) {
  need(a, 1, "another-copy-running <executable name> [user NAME]");
  // The "user" word is optional and matched case-insensitively; without it the default user name
  // is used.
  const QString user = a.value(1).compare(QLatin1String("user"), Qt::CaseInsensitive) == 0 ? a.value(2) : QStringLiteral("trainer");
  otherCopy_ = std::make_unique<SingleInstance>(a[0] + u'-' + user.toUpper());
  // The lock stays held until this Runner is destroyed or another such step replaces it, so a
  // later start sees another copy running.
  if (!otherCopy_->acquire()) fail(QStringLiteral("could not take the other copy's lock"));
}

void Runner::cmdPrinters(const QStringList& a) {
  // The desktop's printers from now on, the default first; none for no printer.
  host_.installedPrinters = a;
}

// A named pipe where a file is looked for.
void Runner::cmdPipe(const QStringList& a) {
  need(a, 1, "pipe \"C:\\path\"");
  const QString host = paths::toHost(a[0]);
  QDir().mkpath(QFileInfo(host).absolutePath());
  // The pipe is made for the owner to read and write, minus the current umask.
  if (::mkfifo(QFile::encodeName(host).constData(), 0600) != 0) fail(QStringLiteral("cannot make the pipe ") + a[0]);
}

// A symbolic link to a program path or a host path ("/dev/zero").
void Runner::cmdLink(const QStringList& a) {
  need(a, 2, "link \"C:\\path\" \"target\"");
  const QString host = paths::toHost(a[0]);
  QDir().mkpath(QFileInfo(host).absolutePath());
  if (!QFile::link(paths::toHost(a[1]), host)) fail(QStringLiteral("cannot make the link ") + a[0]);
}

// "mode "C:\path" 0600": the permissions of a file or folder, in octal.
void Runner::cmdMode(const QStringList& a) {
  need(a, 2, "mode \"C:\\path\" <octal permissions>");
  bool ok = false;
  // Read as octal: "0600" gives 384.
  const uint mode = a[1].toUInt(&ok, 8);
  if (!ok || ::chmod(QFile::encodeName(paths::toHost(a[0])).constData(), mode_t(mode)) != 0)
    fail(QStringLiteral("cannot set the permissions of ") + a[0]);
}

// "umask 022": the permissions files and folders made from here on lack.
void Runner::cmdUmask(const QStringList& a) {
  need(a, 1, "umask <octal mask>");
  bool ok = false;
  const uint mask = a[0].toUInt(&ok, 8);
  if (!ok) fail(QStringLiteral("umask wants an octal number"));
  // umask returns the mask before; only the first one is saved, so the destructor restores the
  // mask from before the scenario.
  const int before = int(::umask(mode_t(mask)));
  if (savedUmask_ < 0) savedUmask_ = before;
}

// ---- What the user does ----

void Runner::requireStarted() const {
  if (!started_) fail(QStringLiteral("the program is not started (use: start <executable>)"));
}

void Runner::cmdAnswer(const QStringList& a) {
  need(a, 1, "answer \"button caption\" [input \"text\"]");
  // "input" names the text typed into the window's input box, an empty one too.
  const bool typed = a.value(1).compare(QLatin1String("input"), Qt::CaseInsensitive) == 0;
  host_.queueAnswer(a[0], typed ? QString(a.value(2)).append(QLatin1String("")) : QString());
}

void Runner::cmdAnswerFile(const QStringList& a) {
  need(a, 1, "answer-file \"C:\\path\" | cancel");
  // "cancel" queues a null path.
  host_.queueFile(a[0] == u"cancel" ? QString() : a[0]);
}

void Runner::cmdAnswerKeys(const QStringList& a) {
  need(a, 1, "answer-keys <Key> [<Key> ...]   (pressed in the next modal window)");
  for (const QString& k : a) parseKeyName(k);  // an unknown name fails here, not in the window
  host_.queueKeys(a);
}

void Runner::cmdMenu(const QStringList& a) {
  need(a, 2, "menu \"Menu\" \"Item\" ...");
  requireStarted();
  F0_MDI& mdi = mainWindow();
  Menu* level = nullptr;
  // Each caption is searched among the items of the level reached so far, starting at the menu
  // bar. Separators are skipped and captions compared trimmed; if several items match, the last
  // one wins.
  for (const QString& caption : a) {
    Menu* found = nullptr;
    auto search = [&](const std::vector<std::unique_ptr<Menu>>& items) {
      for (auto& m : items)
        if (!m->separator && m->shownCaption().trimmed() == caption.trimmed()) found = m.get();
    };
    search(level ? level->items : mdi.menus());
    if (!found) fail(QStringLiteral("no menu item ") + quoted(caption));
    level = found;
  }
  // Only the final item is checked for availability; the levels above it are not.
  if (!level->available()) fail(QStringLiteral("menu item ") + quoted(a.last()) + QStringLiteral(" is disabled"));
  input_->chooseMenu(*level, a);
}

void Runner::cmdButton(const QStringList& a) {
  need(a, 1, "button \"Caption\"");
  requireStarted();
  // Buttons are searched on the last activated screen when it is neither the main window nor a
  // child window; otherwise on the main window.
  Screen& s = Screen::lastActivated() && Screen::lastActivated() != &mainWindow() &&
                      !Screen::lastActivated()->isChild()
                  ? *Screen::lastActivated()
                  : static_cast<Screen&>(mainWindow());
  for (Control* c : s.controls())
    if (c->type() == ControlType::CommandButton && c->caption() == a[0]) {
      if (!c->effectivelyVisible() || !c->effectivelyEnabled()) fail(QStringLiteral("the button is not available"));
      input_->click(*c, 1);
      return;
    }
  fail(QStringLiteral("no button ") + quoted(a[0]) + QStringLiteral(" on ") + s.name());
}

void Runner::cmdClick(const QStringList& a) {
  need(a, 1, "click <control> [right | middle]");
  requireStarted();
  const QString button = a.value(1).toLower();
  if (!button.isEmpty() && button != u"right" && button != u"middle") fail(QStringLiteral("unknown mouse button ") + a[1]);
  // Button numbers as Input.h gives them: 1 left, 2 right, 4 middle.
  input_->click(target(a[0]), button == u"right" ? 2 : button == u"middle" ? 4 : 1);
}

void Runner::cmdClickWhilePrinting(const QStringList& a) {
  need(a, 1, "click-while-printing <control>   (clicked while the next page is being printed)");
  requireStarted();
  const QString ref = a[0];
  // The host runs this while it prints a page. The control is resolved then, not now, and a
  // failure is stored for run to report after the step.
  host_.whilePrinting = [this, ref] {
    try {
      input_->click(target(ref), 1);
    } catch (const Failure& f) {
      innerFailure_ = QStringLiteral("clicking while printing: ") + f.message;
    }
  };
}

void Runner::cmdFocus(const QStringList& a) {
  need(a, 1, "focus <control>");
  requireStarted();
  input_->focus(target(a[0]));
}

void Runner::cmdType(const QStringList& a) {
  need(a, 1, "type \"text\"");
  requireStarted();
  input_->type(a[0]);
}

void Runner::cmdKey(const QStringList& a) {
  need(a, 1, "key <Key> [<Key> ...]");
  requireStarted();
  for (const QString& k : a) {
    // A settle after each key lets the windows catch up before the next one.
    input_->key(parseKeyName(k));
    input_->settle();
  }
}

namespace {
// Positions run from 0 to the text's length inclusive: for "abc", 0 to 3 are accepted.
int textPosition(const Control& box, const QString& word) {
  bool ok = false;
  const int at = word.toInt(&ok);
  if (!ok || at < 0 || at > box.text().size())
    fail(QStringLiteral("%1 is no position of the text of %2").arg(word, box.displayName()));
  return at;
}
}  // namespace

void Runner::cmdDrag(const QStringList& a) {
  need(a, 3, "drag <text box> <from> <to>   (positions of its text)");
  requireStarted();
  Control& box = target(a[0]);
  // Both positions are checked before any input reaches the box.
  input_->drag(box, textPosition(box, a[1]), textPosition(box, a[2]));
}

void Runner::cmdDoubleClick(const QStringList& a) {
  need(a, 2, "double-click <text box> <at>   (a position of its text)");
  requireStarted();
  Control& box = target(a[0]);
  input_->doubleClick(box, textPosition(box, a[1]));
}

void Runner::cmdChoose(const QStringList& a) {
  need(a, 2, "choose <combo box> \"entry\"");
  requireStarted();
  Control& c = target(a[0]);
  // The entry must match exactly; its index in the list is what gets chosen.
  const int i = c.items().indexOf(a[1]);
  if (i < 0) fail(QStringLiteral("no entry %1 in %2: %3").arg(quoted(a[1]), a[0], c.items().join(u'|')));
  input_->choose(c, i);
}

void Runner::cmdClose(const QStringList& a) {
  need(a, 1, "close <Screen>   (its window's close box; F0_MDI: the main window)");
  requireStarted();
  input_->closeWindow(screenNamed(a[0]));
}

// "resize F0_MDI 21000 12030": the user drags the main window's border until
// it is that wide and high (twips, as the main screen holds its size).
void Runner::cmdResize(const QStringList& a) {
  need(a, 3, "resize F0_MDI <width> <height>   (twips)");
  requireStarted();
  if (&screenNamed(a[0]) != &mainWindow()) fail(QStringLiteral("only the main window is resized"));
  bool okWidth = false, okHeight = false;
  const int width = a[1].toInt(&okWidth), height = a[2].toInt(&okHeight);
  if (!okWidth || !okHeight) fail(QStringLiteral("resize wants a width and a height in twips"));
  input_->resizeMainWindow(mainWindow(), width, height);
}

void Runner::cmdMinimize(const QStringList& a) {
  need(a, 1, "minimize <Screen>   (its window's minimize button)");
  requireStarted();
  input_->minimizeWindow(screenNamed(a[0]));
}

// "disk-full 2048": from here on every file this program writes fails past
// that many bytes, as on a full drive; "disk-full off" ends it.
void Runner::cmdDiskFull(const QStringList& a) {
  need(a, 1, "disk-full <bytes> | off");
  // Any earlier limit is lifted first, so "off" ends it and a new number replaces it.
  diskFull_.reset();
  if (a[0] == u"off") return;
  bool ok = false;
  const qulonglong bytes = a[0].toULongLong(&ok);
  if (!ok) fail(QStringLiteral("disk-full wants a number of bytes or off"));
  // The limit stays in force until another disk-full step or the Runner's destruction lifts it.
  diskFull_ = std::make_unique<FileSizeLimit>(rlim_t(bytes));
  if (!diskFull_->ok()) fail(QStringLiteral("the file size limit cannot be set"));
}

void Runner::cmdClipboard(const QStringList& a) {
  need(a, 1, "clipboard \"text\"");
  host_.clipboard = a[0];
}

namespace {
// How a screen and each of its controls look: the colours, opacity, fill,
// borders, font, alignment, picture, place and whether it shows. Texts are
// what the user typed, not how the screen looks; so is the status line's text
// colour, which tells a message from a help text.
std::map<QString, QString> appearanceOf(const Screen& s) {
  // Keyed by each control's display name, plus a "(screen)" entry, so expect look can pair the
  // entries by name.
  std::map<QString, QString> look;
  look[QStringLiteral("(screen)")] = QStringLiteral("back %1 size %2x%3")
                                         .arg(layout::colorText(s.backColor()))
                                         .arg(s.width())
                                         .arg(s.height());
  for (const Control* c : s.controls()) {
    const Font& f = c->font();
    look[c->displayName()] =
        QStringLiteral("%1 back %2 fore %3 backStyle %4 fill %5/%6 border %7/%8 font %9 %10%11 align %12 at %13,%14 %15x%16 picture %17")
            .arg(c->effectivelyVisible() ? "shown" : "hidden", layout::colorText(c->backColor()),
                 c->name().compare(QLatin1String("labelMisc"), Qt::CaseInsensitive) == 0
                     ? QStringLiteral("-")
                     : layout::colorText(c->foreColor()))
            .arg(c->backStyle())
            .arg(layout::colorText(c->fillColor()))
            .arg(c->fillStyle())
            .arg(c->borderStyle())
            .arg(layout::colorText(c->borderColor()), f.name)
            .arg(f.size)
            .arg(f.bold ? " bold" : "")
            .arg(int(c->alignment()))
            .arg(c->left())
            .arg(c->top())
            .arg(c->width())
            .arg(c->height())
            .arg(c->picture());
  }
  return look;
}
}  // namespace

void Runner::cmdLook(const QStringList&) {
  requireStarted();
  const Screen& s = activeScreen();
  // The screen's name is kept, so expect look can refuse to compare a different screen.
  lookedAt_ = s.name();
  look_ = appearanceOf(s);
}

// ---- Expectations ----

void Runner::cmdExpect(const QStringList& a) {
  need(a, 1, "expect <what> ...");
  static const std::map<QString, void (Runner::*)(const QStringList&)> kinds = {
      {"focus", &Runner::expectFocus},   {"screen", &Runner::expectScreen},
      {"mbx", &Runner::expectMbx},       {"no-mbx", &Runner::expectNoMbx},
      {"file", &Runner::expectFile},     {"folder", &Runner::expectFolder},
      {"ini", &Runner::expectIni},       {"state", &Runner::expectState},
      {"menu", &Runner::expectMenu},     {"quit", &Runner::expectQuit},
      {"running", &Runner::expectRunning}, {"opened", &Runner::expectOpened},
      {"picture", &Runner::expectPicture}, {"printed", &Runner::expectPrinted},
      {"document-folder", &Runner::expectDocumentFolder},
      {"dialog", &Runner::expectDialog},  {"pause", &Runner::expectPause},
      {"look", &Runner::expectLook},
  };
  // The named kinds come first; any other first word is taken as a control reference.
  if (auto it = kinds.find(a[0].toLower()); it != kinds.end()) (this->*(it->second))(a.mid(1));
  else expectControl(a);
}

namespace {
// "= value", "contains value", "!= value" after a subject.
void compare(const QString& what, const QString& seen, const QStringList& a, int at) {
  // value() gives an empty word when the operator or the value is absent.
  const QString op = a.value(at);
  const QString want = a.value(at + 1);
  bool ok = false;
  if (op == u"=") ok = seen == want;
  else if (op == u"!=") ok = seen != want;
  else if (op == u"contains") ok = seen.contains(want);
  else if (op == u"reads") ok = readable(seen) == readable(want);
  else fail(QStringLiteral("expected = , != , contains or reads after ") + what);
  if (a.size() < at + 2) fail(QStringLiteral("a value is missing after ") + op);
  if (!ok) fail(QStringLiteral("%1: saw %2").arg(what, quoted(seen)));
}
}  // namespace

void Runner::expectControl(const QStringList& a) {
  need(a, 4, "expect <control> <property> = \"value\"");
  requireStarted();
  Control& c = target(a[0]);
  // The subject in a failure message is the reference and the property, such as "txtName text".
  compare(a[0] + u' ' + a[1], controlProperty(c, a[1]), a, 2);
}

void Runner::expectFocus(const QStringList& a) {
  need(a, 1, "expect focus <control> [shown] | none");
  requireStarted();
  // Through the widgets this is the control that Qt's keyboard focus is on; in the model it is the
  // keyboard screen's active control.
  Control* f = input_->keyboardControl();
  if (a[0] == u"none") {
    if (f) fail(QStringLiteral("the focus is on ") + f->displayName());
    return;
  }
  Control& want = target(a[0]);
  // The controls are compared by identity, not by name.
  if (f != &want)
    fail(QStringLiteral("the focus is on %1 of %2")
             .arg(f ? f->displayName() : QStringLiteral("nothing"), f ? f->screen()->name() : QStringLiteral("no screen")));
  if (a.value(1) == u"shown" && !input_->focusShown(want))
    fail(QStringLiteral("%1 has the keyboard but looks as without it").arg(want.displayName()));
}

void Runner::expectScreen(const QStringList& a) {
  need(a, 2, "expect screen <Name> loaded|unloaded|active | <property> = \"value\"");
  requireStarted();
  const QString what = a[1].toLower();
  if (what == u"loaded" || what == u"unloaded") {
    bool loaded = false;
    // Unlike screenNamed, this does not fail for a screen that is not loaded, and the name matches
    // case-insensitively.
    for (Screen* s : Screen::loadedScreens()) loaded |= s->name().compare(a[0], Qt::CaseInsensitive) == 0;
    if (loaded != (what == u"loaded")) fail(QStringLiteral("screen %1 is %2").arg(a[0], loaded ? "loaded" : "not loaded"));
    return;
  }
  if (what == u"active") {
    if (activeScreen().name().compare(a[0], Qt::CaseInsensitive) != 0)
      fail(QStringLiteral("the active screen is ") + activeScreen().name());
    return;
  }
  Screen& s = screenNamed(a[0]);
  QString seen;
  if (what == u"caption") seen = s.caption();
  else if (what == u"left") seen = QString::number(s.left());
  else if (what == u"top") seen = QString::number(s.top());
  else if (what == u"width") seen = QString::number(s.width());
  else if (what == u"height") seen = QString::number(s.height());
  else if (what == u"icon") seen = s.icon();
  else if (what == u"backcolor") seen = layout::colorText(s.backColor());
  else if (what == u"minimized") {
    seen = boolText(s.minimized());
    // Through the widgets the window itself must be in that state, its document drawn when it is not.
    if (QMdiSubWindow* sub = window_ ? window_->subWindowFor(s) : nullptr) {
      if (sub->isMinimized() != s.minimized())
        fail(QStringLiteral("the window is %1").arg(sub->isMinimized() ? "minimized" : "not minimized"));
      if (!s.minimized() && (!sub->widget() || !sub->widget()->isVisible()))
        fail(QStringLiteral("the window shows no document"));
    }
  }
  else fail(QStringLiteral("unknown screen property ") + a[1]);
  compare(a[0] + u' ' + a[1], seen, a, 2);
}

void Runner::expectMbx(const QStringList& a) {
  // Each expect mbx consumes the next box in the order they were shown.
  if (checkedModals_ >= host_.modals().size()) fail(QStringLiteral("no message box was shown"));
  const ShownModal& m = host_.modals()[checkedModals_++];
  // The box shows "Message Number: N" first for every number but 800.
  static const QRegularExpression numberLine(QStringLiteral("^Message Number: (\\d+)\r"));
  static const QRegularExpression lineKey(QStringLiteral("^line(\\d+)$"));
  const auto nm = numberLine.match(m.text);
  // Without a number line the box counts as number 800.
  const QString number = nm.hasMatch() ? nm.captured(1) : QStringLiteral("800");
  // "Message Number: 12\rSaved" gives number 12 and text "Saved".
  const QString text = nm.hasMatch() ? m.text.mid(nm.capturedLength()) : m.text;
  // Details come in key and value pairs; an odd word left at the end is ignored.
  for (int i = 0; i + 1 < a.size(); i += 2) {
    const QString key = a[i].toLower();
    const QString want = a[i + 1];
    QString seen;
    bool ok;
    if (key == u"title") ok = (seen = m.title) == want;
    else if (key == u"number") ok = (seen = number) == want;
    else if (key == u"text") ok = readable(seen = text) == readable(want);
    else if (key == u"contains") ok = readable(seen = text).contains(readable(want));
    else if (key == u"pressed") ok = (seen = m.pressed) == want;
    else if (key == u"buttons") ok = (seen = m.buttons.join(u'|')) == want;
    else if (const auto lm = lineKey.match(key); lm.hasMatch())  // "line3": that line as shown, blanks and all
      ok = (seen = text.split(u'\r').value(lm.captured(1).toInt() - 1)) == want;
    else fail(QStringLiteral("unknown message box detail ") + a[i]);
    if (!ok) fail(QStringLiteral("message box %1: saw %2").arg(key, quoted(key == u"text" ? readable(seen) : seen)));
  }
}

void Runner::expectNoMbx(const QStringList&) {
  // Only the next unchecked box is looked at, and it is not consumed.
  if (checkedModals_ < host_.modals().size()) {
    const ShownModal& m = host_.modals()[checkedModals_];
    fail(QStringLiteral("a message box was shown: title %1, text %2").arg(quoted(m.title), quoted(readable(m.text))));
  }
}

// "expect pause 1000": the program paused that long since the last look or
// since start-up ended (the runner skips the waiting itself).
void Runner::expectPause(const QStringList& a) {
  need(a, 1, "expect pause <milliseconds>");
  const long long total = clock::pausedTotal();
  // Example: with a total of 3500 and 2500 at the last check, "expect pause 1000" passes. The mark
  // moves on even when the check fails.
  const long long since = total - checkedPause_;
  checkedPause_ = total;
  if (QString::number(since) != a[0]) fail(QStringLiteral("the program paused %1 ms").arg(since));
}

namespace {
// "expect file|folder PATH mode 0700": the permissions of what is there, in octal.
void expectMode(const QStringList& a) {
  need(a, 3, "expect file|folder \"C:\\path\" mode <octal permissions>");
  struct stat st {};
  if (::stat(QFile::encodeName(paths::toHost(a[0])).constData(), &st) != 0) fail(QStringLiteral("nothing is there"));
  // Four octal digits, zero-padded, with the special bits included: "0700".
  const QString seen = QStringLiteral("%1").arg(uint(st.st_mode & 07777), 4, 8, QLatin1Char('0'));
  if (seen != a[2]) fail(QStringLiteral("the permissions are ") + seen);
}
}  // namespace

void Runner::expectFile(const QStringList& a) {
  need(a, 2, "expect file \"C:\\path\" exists|missing | contains \"text\" | line \"text\" | equals \"text\" | mode 0600");
  const QString what = a[1].toLower();
  // The mode check comes before the existence check, and stat fails it when nothing is there.
  if (what == u"mode") return expectMode(a);
  const bool exists = paths::fileExists(a[0]);
  if (what == u"exists" || what == u"missing") {
    if (exists != (what == u"exists")) fail(QStringLiteral("the file %1").arg(exists ? "exists" : "is missing"));
    return;
  }
  QString text;
  // The file is read before the value is required, so an unreadable file fails first.
  if (!readTextFile(a[0], text)) fail(QStringLiteral("the file cannot be read"));
  need(a, 3, "expect file \"C:\\path\" contains|line|equals \"text\"");
  if (what == u"contains") {
    if (!text.contains(a[2])) fail(QStringLiteral("the file holds ") + quoted(text));
  } else if (what == u"line") {
    // Any of the three line endings splits the text into lines.
    if (!text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))).contains(a[2]))
      fail(QStringLiteral("no such line; the file holds ") + quoted(text));
  } else if (what == u"equals") {
    if (text != a[2]) fail(QStringLiteral("the file holds ") + quoted(text));
  } else {
    fail(QStringLiteral("unknown file check ") + a[1]);
  }
}

void Runner::expectFolder(const QStringList& a) {
  need(a, 2, "expect folder \"C:\\path\" exists|missing | mode 0700");
  if (a[1].toLower() == u"mode") return expectMode(a);
  const bool exists = paths::folderExists(a[0]);
  if (exists != (a[1].toLower() == u"exists")) fail(QStringLiteral("the folder %1").arg(exists ? "exists" : "is missing"));
}

void Runner::expectIni(const QStringList& a) {
  need(a, 4, "expect ini \"C:\\file\" \"Section\" \"Key\" = \"value\" | missing");
  // This is the default GetPrivateProfileStringA returns when the key is absent, so an absent key
  // and an empty value read differently.
  const QString marker = QStringLiteral("\x01missing\x01");
  QString buffer;
  GetPrivateProfileStringA(a[1], a[2], marker, buffer, 1024, a[0]);
  if (a[3] == u"missing") {
    if (buffer != marker) fail(QStringLiteral("the key holds ") + quoted(buffer));
    return;
  }
  if (buffer == marker) fail(QStringLiteral("the key is missing"));
  compare(QStringLiteral("[%1] %2").arg(a[1], a[2]), buffer, a, 3);
}

void Runner::expectState(const QStringList& a) {
  need(a, 3, "expect state <Variable> = \"value\"");
  compare(a[0], stateVariable(a[0]), a, 1);
}

void Runner::expectMenu(const QStringList& a) {
  need(a, 2, "expect menu <name> enabled|disabled | caption = \"text\"");
  requireStarted();
  // The menu is found by its name, not by its caption.
  Menu* m = mainWindow().findMenu(a[0]);
  if (!m) fail(QStringLiteral("no menu named ") + a[0]);
  const QString what = a[1].toLower();
  if (what == u"enabled" || what == u"disabled") {
    // This reads the enabled field itself, not available() as the menu step does.
    if (m->enabled != (what == u"enabled")) fail(QStringLiteral("the item is %1").arg(m->enabled ? "enabled" : "disabled"));
    return;
  }
  if (what == u"caption") compare(a[0], m->caption, a, 2);
  else fail(QStringLiteral("unknown menu check ") + a[1]);
}

void Runner::expectQuit(const QStringList&) {
  if (!host_.quitCalled()) fail(QStringLiteral("the program is still running"));
}

void Runner::expectRunning(const QStringList&) {
  if (host_.quitCalled()) fail(QStringLiteral("the program has ended"));
}

void Runner::expectOpened(const QStringList& a) {
  need(a, 1, "expect opened \"host path ending\"");
  // A suffix match: "expect opened guide.pdf" passes for any opened path ending so.
  for (const QString& d : host_.openedDocuments())
    if (d.endsWith(a[0])) return;
  fail(QStringLiteral("opened: ") + host_.openedDocuments().join(u'|'));
}

void Runner::expectPicture(const QStringList& a) {
  need(a, 1, "expect picture <screen> [ending-at <control>] [reaching <control>] [size WxH] [with <control>] [without <control>] ... | none");
  const auto& pics = host_.pictures();
  if (a[0] == u"none") {
    if (!pics.empty()) fail(QStringLiteral("a picture of %1 was copied").arg(pics.back().screen));
    return;
  }
  // "ending-at <control>": the picture is as high as the document, down to
  // the control's last inked row; "reaching <control>": as wide, across to there.
  const int at = a.indexOf(QStringLiteral("ending-at"));
  const int across = a.indexOf(QStringLiteral("reaching"));
  // The screen's latest picture.
  for (auto it = pics.rbegin(); it != pics.rend(); ++it) {
    const Picture& p = *it;
    if (p.screen.compare(a[0], Qt::CaseInsensitive) != 0) continue;
    if (at > 0) {
      const int end = qvtest::drawnBottom(target(a.value(at + 1)));
      if (p.heightTwips != end)
        fail(QStringLiteral("the picture was %1 twips high, %2 ends at %3").arg(p.heightTwips).arg(a.value(at + 1)).arg(end));
    }
    if (across > 0) {
      const Control& end = target(a.value(across + 1));
      // The right edge is the control's left plus its width.
      if (p.widthTwips != end.left() + end.width())
        fail(QStringLiteral("the picture was %1 twips wide, %2 reaches %3").arg(p.widthTwips).arg(a.value(across + 1)).arg(end.left() + end.width()));
    }
    checkSheet(a, QStringLiteral("picture"), p.widthTwips, p.heightTwips, p.shown);
    return;
  }
  fail(QStringLiteral("no picture of %1 was copied").arg(a[0]));
}

// "size WxH" in twips; "with <control>", "without <control>": whether it
// showed on the picture or the page.
void Runner::checkSheet(const QStringList& a, const QString& what, int width, int height, const QStringList& shown) {
  if (const int size = a.indexOf(QStringLiteral("size")); size > 0) {
    const QString seen = QStringLiteral("%1x%2").arg(width).arg(height);
    if (seen != a.value(size + 1)) fail(QStringLiteral("the %1 was %2 twips").arg(what, seen));
  }
  // Every with and without pair in the words is checked, and names are compared by display name.
  for (int i = 1; i + 1 < a.size(); ++i) {
    if (a[i] != u"with" && a[i] != u"without") continue;
    const QString name = target(a[i + 1]).displayName();
    if (shown.contains(name) != (a[i] == u"with"))
      fail(QStringLiteral("%1 %2 on the %3").arg(name, a[i] == u"with" ? "did not show" : "showed", what));
  }
}

void Runner::expectPrinted(const QStringList& a) {
  need(a, 1, "expect printed <screen> on \"printer\" [white] | none");
  const auto& jobs = host_.printJobs();
  if (a[0] == u"none") {
    // With "none" there must be no unchecked job; the check consumes nothing.
    if (checkedPrintJobs_ < jobs.size())
      fail(QStringLiteral("%1 was printed on %2").arg(jobs[checkedPrintJobs_].screen, quoted(jobs[checkedPrintJobs_].printer)));
    return;
  }
  need(a, 3, "expect printed <screen> on \"printer\" [white] [ending-at <control>] [size WxH] [with|without <control>] ...");
  if (checkedPrintJobs_ >= jobs.size()) fail(QStringLiteral("nothing was printed"));
  // Jobs are consumed in order; the screen matches case-insensitively, the printer exactly.
  const PrintJob& job = jobs[checkedPrintJobs_++];
  if (job.screen.compare(a[0], Qt::CaseInsensitive) != 0 || job.printer != a[2])
    fail(QStringLiteral("%1 was printed on %2").arg(job.screen, quoted(job.printer)));
  const int at = a.indexOf(QStringLiteral("ending-at"));
  if (a.contains(QStringLiteral("white")) && !job.whiteFields) fail(QStringLiteral("a field was not white when it printed"));
  if (at > 0) {
    // The page ends where the named control does.
    const int end = qvtest::drawnBottom(target(a.value(at + 1)));
    if (job.heightTwips != end)
      fail(QStringLiteral("the page was %1 twips high, %2 ends at %3").arg(job.heightTwips).arg(a.value(at + 1)).arg(end));
  }
  checkSheet(a, QStringLiteral("page"), job.widthTwips, job.heightTwips, job.shown);
}

void Runner::expectDialog(const QStringList& a) {
  // "expect dialog open|save [title T] [folder F] [name N] [filter X]", the next
  // file dialog shown; "expect dialog none": no further one.
  need(a, 1, "expect dialog open|save|none [title \"..\"] [folder \"..\"] [name \"..\"] [filter \"..\"]");
  const auto& shown = host_.dialogs();
  if (a[0] == u"none") {
    // A dialog already checked by an earlier step does not count here.
    if (checkedDialogs_ < shown.size()) fail(QStringLiteral("a file dialog was shown: ") + shown[checkedDialogs_].request.title);
    return;
  }
  if (checkedDialogs_ >= shown.size()) fail(QStringLiteral("no file dialog was shown"));
  const ScriptedHost::ShownDialog& d = shown[checkedDialogs_++];
  if (d.save != (a[0] == u"save")) fail(QStringLiteral("the dialog was for %1").arg(d.save ? "saving" : "opening"));
  // Details come in key and value pairs, compared exactly.
  for (int i = 1; i + 1 < a.size(); i += 2) {
    const QString key = a[i].toLower();
    QString seen;
    if (key == u"title") seen = d.request.title;
    else if (key == u"folder") seen = d.request.initialFolder;
    else if (key == u"name") seen = d.request.fileName;
    else if (key == u"filter") seen = d.request.filter;
    else fail(QStringLiteral("unknown dialog detail ") + a[i]);
    if (seen != a[i + 1]) fail(QStringLiteral("dialog %1: saw %2").arg(key, quoted(seen)));
  }
}

// "expect look unchanged": the active screen looks as it did at the last
// "look" step; every control that differs is named.
void Runner::expectLook(const QStringList& a) {
  need(a, 1, "expect look unchanged");
  requireStarted();
  if (a[0] != u"unchanged") fail(QStringLiteral("unknown look check ") + a[0]);
  if (look_.empty()) fail(QStringLiteral("no look step before"));
  const Screen& s = activeScreen();
  if (s.name() != lookedAt_) fail(QStringLiteral("the active screen is %1, the look was at %2").arg(s.name(), lookedAt_));
  const std::map<QString, QString> now = appearanceOf(s);
  QStringList changes;
  // Only controls from the look step are walked: one missing now reads "(gone)", and one added
  // since is not listed.
  for (const auto& [name, before] : look_) {
    const auto it = now.find(name);
    const QString after = it == now.end() ? QStringLiteral("(gone)") : it->second;
    if (after != before) changes << QStringLiteral("%1: %2\n    now %3").arg(name, before, after);
  }
  if (!changes.isEmpty())
    fail(QStringLiteral("%1 control(s) look different:\n  %2").arg(changes.size()).arg(changes.mid(0, 8).join(QStringLiteral("\n  "))));
}

void Runner::expectDocumentFolder(const QStringList& a) {
  need(a, 1, "expect document-folder \"C:\\path\"");
  // The expected folder is turned into a host path before the comparison.
  if (host_.documentFolder != paths::toHost(a[0]))
    fail(QStringLiteral("the host was told ") + quoted(host_.documentFolder));
}

// ---- Lookups ----

Screen& Runner::activeScreen() const {
  if (Screen* s = Screen::lastActivated()) return *s;
  return mainWindow();
}

Screen& Runner::screenNamed(const QString& name) const {
  // F0_MDI names the main window whatever its case; other names must be loaded screens.
  if (name.compare(QLatin1String("F0_MDI"), Qt::CaseInsensitive) == 0) return mainWindow();
  for (Screen* s : Screen::loadedScreens())
    if (s->name().compare(name, Qt::CaseInsensitive) == 0) return *s;
  fail(QStringLiteral("screen %1 is not loaded").arg(name));
}

Control& Runner::target(const QString& ref) const {
  // A reference is "[Screen!]name[(index)]": "frmA!txtName(2)" is control txtName with index 2 on
  // screen frmA; without a screen the active one is searched.
  static const QRegularExpression re(QStringLiteral("^(?:([A-Za-z0-9_]+)!)?([A-Za-z_][A-Za-z0-9_]*)(?:\\((\\d+)\\))?$"));
  const auto m = re.match(ref);
  if (!m.hasMatch()) fail(QStringLiteral("bad control reference ") + ref);
  Screen& s = m.captured(1).isEmpty() ? activeScreen() : screenNamed(m.captured(1));
  Control* c = m.captured(3).isEmpty() ? s.find(m.captured(2)) : s.find(m.captured(2), m.captured(3).toInt());
  if (!c) fail(QStringLiteral("no control %1 on %2").arg(ref, s.name()));
  return *c;
}

QString Runner::controlProperty(Control& c, const QString& prop) const {
  const QString p = prop.toLower();
  if (p == u"text") return c.text();
  if (p == u"caption") return c.caption();
  if (p == u"tag") return c.tag();
  if (p == u"tooltip") return c.toolTip();
  if (p == u"backcolor") return layout::colorText(c.backColor());
  if (p == u"forecolor") return layout::colorText(c.foreColor());
  if (p == u"visible") return boolText(c.effectivelyVisible());
  // Whether the control is in sight depends on the input way, scrolled through the widgets and
  // unscrolled in the model.
  if (p == u"in-sight") return boolText(input_->inSight(c));
  if (p == u"enabled") return boolText(c.effectivelyEnabled());
  if (p == u"locked") return boolText(c.locked());
  if (p == u"value") return QString::number(c.value());
  if (p == u"left") return QString::number(c.left());
  if (p == u"top") return QString::number(c.top());
  if (p == u"width") return QString::number(c.width());
  if (p == u"height") return QString::number(c.height());
  if (p == u"font") return QStringLiteral("%1 %2%3").arg(c.font().name).arg(c.font().size).arg(c.font().bold ? " bold" : "");
  if (p == u"selection") return c.selText();
  if (p == u"caret") {
    // Where the box shows its caret and selection must be where the model has them.
    const auto [anchor, caret] = input_->shownSelection(c);
    // Through the widgets this fails when the box shows a selection the model does not have; the
    // model's own input always agrees.
    if (anchor != c.anchor() || caret != c.caret())
      fail(QStringLiteral("%1 shows its selection from %2 to %3, the program has it from %4 to %5")
               .arg(c.displayName()).arg(anchor).arg(caret).arg(c.anchor()).arg(c.caret()));
    return QString::number(c.caret());
  }
  if (p == u"listindex") return QString::number(c.listIndex());
  if (p == u"items") return c.items().join(u'|');
  if (p == u"alignment") {
    // The alignment's number indexes this list: 0 left, 1 right, 2 center.
    static const char* const names[] = {"left", "right", "center"};
    return QLatin1String(names[int(c.alignment())]);
  }
  if (p == u"maxlength") return QString::number(c.maxLength());
  if (p == u"currenttab") return QString::number(c.currentTab());
  if (p == u"tabheight") return QString::number(c.tabHeight());
  if (p == u"tabstop") return boolText(c.tabStop());
  if (p == u"picture") {
    // Pictures of the program folder, a temporary copy, show as "<program>/NAME".
    QString v = c.picture();
    // The temporary copy's path reads as "<program>", so expected values do not depend on where
    // the copy lies.
    if (programCopy_) v.replace(programCopy_->path(), QStringLiteral("<program>"));
    return v;
  }
  fail(QStringLiteral("unknown control property ") + prop);
}

QString Runner::stateVariable(const QString& name) const {
  const ProgramState& s = state();
  // Indexed names are "Name(i)" or "Name(i,j)"; each array has its own bound, such as ColorTable
  // below 10.
  static const QRegularExpression indexed(QStringLiteral("^([A-Za-z]+)\\((\\d+)(?:,(\\d+))?\\)$"));
  if (auto m = indexed.match(name); m.hasMatch()) {
    const QString base = m.captured(1);
    const int i = m.captured(2).toInt();
    if (base == u"ColorTable" && i < 10) return layout::colorText(s.ColorTable[i]);
    if (base == u"FormInfo" && i < 16) return s.FormInfo[i];
    if (base == u"YearChoices" && i < 4) return s.YearChoices[i];
    // Both indices are checked, the second against 3.
    if (base == u"PersonFields" && i < 9 && m.captured(3).toInt() < 3) return s.PersonFields[i][m.captured(3).toInt()];
    fail(QStringLiteral("unknown variable ") + name);
  }
  // The map is built on each call, so it holds the state's current values.
  const std::map<QString, QString> texts = {
      {"UserSection", s.UserSection},     {"UserInfFile", s.UserInfFile},
      {"FormsInfFile", s.FormsInfFile},   {"SSMCInfFile", s.SSMCInfFile},
      {"K1HelpInfFile", s.K1HelpInfFile}, {"PicturesFolder", s.PicturesFolder},
      {"UserGuideFile", s.UserGuideFile}, {"FileExtension", s.FileExtension},
      {"FileFilter", s.FileFilter},       {"CommandArgs", s.CommandArgs},
      {"CurrentFile", s.CurrentFile},     {"CurrentField", s.CurrentField},
      {"MbxAnswer", s.MbxAnswer},         {"MbxInputText", s.MbxInputText},
      {"ProgramFolder", s.ProgramFolder},
  };
  if (auto it = texts.find(name); it != texts.end()) {
    // The program folder is a temporary copy: show it as "<program>".
    QString v = it->second;
    if (programCopy_) v.replace(programCopy_->path(), QStringLiteral("<program>"));
    return v;
  }
  if (name == u"DebugMode") return boolText(s.DebugMode);
  if (name == u"StartingUp") return boolText(s.StartingUp);
  if (name == u"Quitting") return boolText(s.Quitting);
  // The current form's name, or empty when there is none.
  if (name == u"CurrentForm") return s.CurrentForm ? s.CurrentForm->name() : QString();
  if (name == u"YearChoiceIndex") return QString::number(s.YearChoiceIndex);
  // These two are read from the main window, not from the program state.
  if (name == u"FormsFolder") return mainWindow().formsFolder();
  if (name == u"IconFile") {
    QString v = mainWindow().iconFile();
    if (programCopy_) v.replace(programCopy_->path(), QStringLiteral("<program>"));
    return v;
  }
  fail(QStringLiteral("unknown variable ") + name);
}

}  // namespace qv::scenario
