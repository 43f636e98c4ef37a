// Opening what is no form file is refused with the program's error report or
// data-error box, and the screen that was on display stays as it was. Files
// that are form files in an unusual shape open.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <grp.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "FilesTest.h"

namespace filestest {
namespace {

const QString kBadFile = QStringLiteral("C:\\Forms\\bad") + kExtension;
const QString kOpenedBefore = QStringLiteral("C:\\Forms\\before") + kExtension;

QByteArray win1252(const QString& text) { return qv::encodeWin1252(text); }

QByteArray garbage() {
  std::mt19937 rng(20250310);
  QByteArray bytes(4096, '\0');
  for (char& b : bytes) b = char(rng() & 0xFF);
  return "\x01\x02" + bytes;  // no prefix a form has
}

enum class Shown { DataError, ErrorReport };

// What stands at the path in place of a form file.
void makeFolder(const QString& host) { ASSERT_TRUE(QDir().mkpath(host)); }
void makePipe(const QString& host) { ASSERT_EQ(::mkfifo(QFile::encodeName(host).constData(), 0600), 0); }
void makeLinkToADevice(const QString& host) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), host)); }
void makeFileAsItsFolder(const QString& host) {
  QFile file(QFileInfo(host).absolutePath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

struct BadFile {
  const char* name;
  std::function<QByteArray()> content;  // null: no file written
  Shown shown;
  // The error report's number and description ("%1" the path).
  int number = 0;
  const char* says = nullptr;
  const char* path = nullptr;                    // another path than kBadFile
  void (*place)(const QString& host) = nullptr;  // what stands there instead
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

const BadFile kBadFiles[] = {
    {"Missing", nullptr, Shown::ErrorReport, 53, "File not found: %1"},
    {"MissingFolder", nullptr, Shown::ErrorReport, 76, "Path not found: %1", "C:\\NoSuchFolder\\bad.velmora"},
    {"FolderOnTheWayIsAFile", nullptr, Shown::ErrorReport, 76, "Path not found: %1",
     "C:\\Forms\\plain.velmora\\bad.velmora", makeFileAsItsFolder},
    {"Folder", nullptr, Shown::ErrorReport, 75, "Path/File access error: %1 is a folder, not a form file", nullptr,
     makeFolder},
    {"NamedPipe", nullptr, Shown::ErrorReport, 75, "Path/File access error: %1 is a named pipe, not a form file",
     nullptr, makePipe},
    {"LinkToADevice", nullptr, Shown::ErrorReport, 75,
     "Path/File access error: %1 is a character device, not a form file", nullptr, makeLinkToADevice},
    // A plain file whose reading fails: the kernel answers reads at the start
    // of a process's own memory file with an I/O error.
    {"DeviceError", nullptr, Shown::ErrorReport, 57, "Device I/O error: %1", "/proc/self/mem"},
    {"Empty", [] { return QByteArray(); }, Shown::DataError},
    {"OnlyALineBreak", [] { return QByteArray("\r\n"); }, Shown::DataError},
    {"BinaryGarbage", garbage, Shown::DataError},
    {"TenMegabyteLine",
     [] { return win1252(QStringLiteral("1099INT\u00B72024\u00B7TXT0=")) + QByteArray(10 << 20, 'A') + "\r\n"; },
     Shown::DataError},
    {"UnknownPrefix", [] { return win1252(QStringLiteral("NOSUCH\u00B72024\u00B7TXT0=X\r\n")); }, Shown::DataError},
    {"PrefixWithoutSeparator", [] { return QByteArray("W2 2024 TXT0=X\r\n"); }, Shown::DataError},
    {"Utf8Record", [] { return QStringLiteral("W2\u00B72024\u00B7TXT0=X\r\n").toUtf8(); }, Shown::DataError},
};

class OpenBadFile : public FilesTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(OpenBadFile, IsReportedAndTheScreenOnDisplayStays) {
  const BadFile& c = GetParam();
  const QString path = c.path ? QString::fromUtf8(c.path) : kBadFile;
  qv::Screen& before = show(QStringLiteral("TF_1099INT"));
  text1(0).setText(QStringLiteral("KEEP ME"));
  qv::state().CurrentFile = kOpenedBefore;
  QByteArray content;
  if (c.content) {
    content = c.content();
    putFile(path, content);
  }
  if (c.place) c.place(qv::paths::toHost(path));

  open(path);

  ASSERT_EQ(host_.modals().size(), 1u) << describe(host_.modals());
  const qv::ShownModal& shown = host_.modals()[0];
  if (c.shown == Shown::DataError) {
    EXPECT_EQ(shown.title, "Data Error");
    EXPECT_TRUE(shown.text.contains(QStringLiteral("M4_FileCode:Read_File"))) << qPrintable(shown.text);
    EXPECT_TRUE(oneLine(shown.text).contains(path)) << qPrintable(shown.text);
  } else {
    ASSERT_EQ(reports().size(), 1u) << describe(host_.modals());
    EXPECT_TRUE(shows(shown, QStringLiteral("M4_FileCode:Read_File"))) << qPrintable(shown.text);
    // The report's values: the number, then the description.
    const QString expected = QStringLiteral("\r%1\r%2\r").arg(c.number).arg(QString::fromUtf8(c.says).arg(path));
    EXPECT_TRUE(shown.text.contains(expected)) << qPrintable(shown.text);
  }
  EXPECT_EQ(&form(), &before);
  EXPECT_TRUE(before.loaded() && before.visible());
  EXPECT_EQ(qv::Screen::loadedScreens(), std::vector<qv::Screen*>{&before});
  EXPECT_EQ(text1(0).text(), "KEEP ME");
  EXPECT_EQ(qv::state().CurrentFile, kOpenedBefore);
  if (c.content) {
    EXPECT_EQ(fileBytes(path), content) << "a refused file is left alone";
  }
}

INSTANTIATE_TEST_SUITE_P(Files, OpenBadFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A form file the user may not read, or that lies in a folder the user may not
// enter, is reported as such (70), not as missing. Root reads anything, so as
// root the open runs in a child process that has become an ordinary user.
struct Unreadable {
  const char* name;
  const char* path;
  const char* locked;  // given mode 000
};

void PrintTo(const Unreadable& c, std::ostream* os) { *os << c.name; }

const Unreadable kUnreadable[] = {
    {"FileOfMode000", "C:\\Forms\\bad.velmora", "C:\\Forms\\bad.velmora"},
    {"FolderOfMode000", "C:\\Forms\\Locked\\bad.velmora", "C:\\Forms\\Locked"},
};

class OpenUnreadable : public FilesTest, public ::testing::WithParamInterface<Unreadable> {
 protected:
  void TearDown() override {
    QFile::setPermissions(qv::paths::toHost(QString::fromUtf8(GetParam().locked)),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    FilesTest::TearDown();
  }
};

TEST_P(OpenUnreadable, SaysPermissionDenied) {
  const Unreadable& c = GetParam();
  const QString path = QString::fromUtf8(c.path);
  ASSERT_TRUE(QDir().mkpath(QFileInfo(qv::paths::toHost(path)).absolutePath()));
  putFile(path, win1252(QStringLiteral("1099INT\u00B72024\u00B7TXT0=BANK\r\n")));
  // Everyone may reach the drive's folders; only the locked one is shut.
  const auto open755 = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                       QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
  ASSERT_TRUE(QFile::setPermissions(dir_.path(), open755));
  ASSERT_TRUE(QFile::setPermissions(qv::paths::toHost(QStringLiteral("C:\\Forms")), open755));
  ASSERT_TRUE(QFile::setPermissions(qv::paths::toHost(QString::fromUtf8(c.locked)), QFile::Permissions()));
  show(QStringLiteral("TF_1099INT"));

  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
          std::fprintf(stderr, "cannot become an ordinary user");
          std::_Exit(2);
        }
        open(path);
        const QString seen = reports().empty() ? describe(host_.modals()).c_str() : reports().back().text;
        const bool ok = seen.contains(QStringLiteral("\r70\rPermission denied: %1\r").arg(path));
        std::fprintf(stderr, "%s", ok ? "permission denied reported" : qPrintable(seen));
        std::_Exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "permission denied reported");
}

INSTANTIATE_TEST_SUITE_P(Files, OpenUnreadable, ::testing::ValuesIn(kUnreadable),
                         [](const auto& info) { return std::string(info.param.name); });

// Cancelling the open dialog loses nothing either.
TEST_F(FilesTest, CancelledOpenKeepsTheScreen) {
  qv::Screen& before = show(QStringLiteral("TF_1099INT"));
  text1(0).setText(QStringLiteral("KEEP ME"));
  open(QString());
  EXPECT_TRUE(host_.modals().empty()) << describe(host_.modals());
  EXPECT_EQ(&form(), &before);
  EXPECT_TRUE(before.loaded());
  EXPECT_EQ(text1(0).text(), "KEEP ME");
}

struct OddFile {
  const char* name;
  QString record;  // written as Windows-1252
  const char* screen;
  std::vector<std::pair<int, QString>> fields;  // Text1 index -> text after opening
};

void PrintTo(const OddFile& c, std::ostream* os) { *os << c.name; }

const OddFile kOddFiles[] = {
    {"ItemsForFieldsTheScreenLacks",
     QStringLiteral("1099INT\u00B72024\u00B7TXT0=BANK\u00B7TXT99=GONE\u00B7TXT-1=NO\u00B7CHK7=X\u00B7TX23=Y\u00B7TXTA=Z"
                    "\u00B7PIC1=3\u00B7BOGUS=1\u00B7\u00B7TXT7=JOHN DOE\r\n"),
     "TF_1099INT",
     {{0, "BANK"}, {7, "JOHN DOE"}}},
    {"MoreThanOneLine",
     QStringLiteral("1099INT\u00B72024\u00B7TXT0=FIRST\r\n1099INT\u00B72024\u00B7TXT0=SECOND\u00B7TXT7=X\r\n"),
     "TF_1099INT",
     {{0, "FIRST"}, {7, ""}}},
    {"LineFeedOnly", QStringLiteral("1099INT\u00B72024\u00B7TXT0=FIRST\nW2\u00B72024\r\n"), "TF_1099INT", {{0, "FIRST"}}},
    {"NoLineEnd", QStringLiteral("1099INT\u00B72024\u00B7TXT0=FIRST"), "TF_1099INT", {{0, "FIRST"}}},
    {"LowerCasePrefix", QStringLiteral("csa\u00B72024\u00B7TXT0=X"), "TF_CSA1099R", {{0, "X"}}},
    {"PrefixOnly", QStringLiteral("W2\u00B7\r\n"), "TF_W2", {{0, ""}}},
    {"OtherYear", QStringLiteral("W2G\u00B72019\u00B7TXT2=05/06/2019\r\n"), "TF_W2G", {{2, "05/06/2024"}}},
};

class OpenOddFile : public FilesTest, public ::testing::WithParamInterface<OddFile> {};

TEST_P(OpenOddFile, OpensWithWhatItHolds) {
  const OddFile& c = GetParam();
  show(QStringLiteral("TF_1099INT"));
  const QByteArray content = win1252(c.record);
  putFile(kBadFile, content);

  open(kBadFile);

  EXPECT_EQ(form().name(), QLatin1String(c.screen));
  EXPECT_EQ(qv::Screen::loadedScreens(), std::vector<qv::Screen*>{&form()});
  for (const auto& [index, text] : c.fields) EXPECT_EQ(text1(index).text(), text) << "Text1(" << index << ")";
  EXPECT_EQ(qv::state().CurrentFile, kBadFile);
  EXPECT_EQ(fileBytes(kBadFile), content);
  for (const qv::ShownModal& m : host_.modals())
    EXPECT_EQ(m.title, "M7_Edits:EditCtl_Date") << "only a date's notice may show: " << describe(host_.modals());
}

INSTANTIATE_TEST_SUITE_P(Files, OpenOddFile, ::testing::ValuesIn(kOddFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// After opening, the status line names the file in red, also on a screen with
// date fields; a date that fails its edit there says so instead.
TEST_F(FilesTest, StatusLineNamesTheOpenedFileUnlessADateComplains) {
  putFile(kBadFile, win1252(QStringLiteral("1099A\u00B72024\u00B7TXT5=03/15/2024\r\n")));
  open(kBadFile);
  ASSERT_EQ(form().name(), "TF_1099A");
  const qv::Control& status = form().ctl(QStringLiteral("labelMisc"));
  EXPECT_EQ(status.caption(), kBadFile);
  EXPECT_EQ(status.foreColor(), qv::colors::Red);

  putFile(kBadFile, win1252(QStringLiteral("1099A\u00B72024\u00B7TXT5=13/45/2024\r\n")));
  open(kBadFile);
  EXPECT_EQ(text1(5).text(), "13/45/2024");
  EXPECT_EQ(text1(5).backColor(), qv::state().ColorTable[6]);
  EXPECT_EQ(form().ctl(QStringLiteral("labelMisc")).caption(), "Value Entered: [13/45/2024] is INVALID");
}

}  // namespace
}  // namespace filestest
