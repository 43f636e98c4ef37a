// Windows-1252 text and whole-file reads and writes.
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "TempDrive.h"
#include "platform/TextFile.h"
#include "support/CaseNames.h"

namespace {

using qv::decodeWin1252;
using qv::encodeWin1252;

struct CodeCase {
  char byte;
  char16_t unicode;
};

// Where Windows-1252 differs from Latin-1, and the bytes it leaves undefined.
const CodeCase kCodes[] = {
    {'A', u'A'},          {'\xB7', u'\u00B7'},  {'\xBB', u'\u00BB'}, {'\x80', u'\u20AC'},
    {'\x85', u'\u2026'},  {'\x9F', u'\u0178'},  {'\x8A', u'\u0160'}, {'\x81', u'\u0081'},
    {'\x8D', u'\u008D'},  {'\x90', u'\u0090'},  {'\xA0', u'\u00A0'}, {'\xE9', u'\u00E9'},
    {'\0', u'\0'},
};

TEST(Win1252, MapsEachByteBothWays) {
  for (const CodeCase& c : kCodes) {
    const QByteArray byte(1, c.byte);
    const QString text(QChar(c.unicode));
    EXPECT_EQ(decodeWin1252(byte), text) << "byte " << int(uchar(c.byte));
    EXPECT_EQ(encodeWin1252(text), byte) << "U+" << std::hex << int(c.unicode);
  }
}

TEST(Win1252, EveryByteSurvivesARoundTrip) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  const QString text = decodeWin1252(all);
  EXPECT_EQ(text.size(), 256);
  EXPECT_EQ(encodeWin1252(text), all);
}

TEST(Win1252, CharactersWithoutAByteBecomeQuestionMarks) {
  const QString text = QString::fromUtf8("a\u4E00b\U0001F600c") + QChar(0x80) + QChar(0xD800) + u'd';
  EXPECT_EQ(encodeWin1252(text), "a?b?c??d");
}

TEST_F(TempDrive, WritesAndReadsWholeFiles) {
  const QString text = QString::fromUtf8("Forms·W-2»line\r\n€ 5");
  ASSERT_TRUE(qv::writeTextFile("C:\\Out.txt", text));
  EXPECT_EQ(bytes("Out.txt"), "Forms\xB7W-2\xBBline\r\n\x80 5");
  QString back;
  ASSERT_TRUE(qv::readTextFile(hostPath("Out.txt"), back));
  EXPECT_EQ(back, text);

  ASSERT_TRUE(qv::writeTextFile(hostPath("Out.txt"), "short"));
  EXPECT_EQ(bytes("Out.txt"), "short");
}

TEST_F(TempDrive, ReportsFilesItCannotUse) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("Folder"));
  QString text = "unchanged";
  EXPECT_FALSE(qv::readTextFile("C:\\Missing.txt", text));
  EXPECT_FALSE(qv::readTextFile("C:\\Folder", text));
  EXPECT_EQ(text, "unchanged");
  EXPECT_FALSE(qv::writeTextFile("C:\\Folder", "x"));
  EXPECT_FALSE(qv::writeTextFile("C:\\NoFolder\\x.txt", "x"));
  EXPECT_TRUE(QFileInfo(hostPath("Folder")).isDir());
}

// A settings file not yet named (no edition set up) is no file, quietly.
QStringList g_warnings;
TEST_F(TempDrive, AnEmptyNameIsNoFileAndNoWarning) {
  g_warnings.clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { g_warnings << m; });
  QString text = "unchanged";
  const bool read = qv::readTextFile(QString(), text);
  const bool written = qv::writeTextFile(QString(), "x");
  qInstallMessageHandler(previous);
  EXPECT_FALSE(read);
  EXPECT_FALSE(written);
  EXPECT_EQ(text, "unchanged");
  EXPECT_EQ(g_warnings, QStringList());
}

// What may stand where a file is read whole: only a plain file, links
// followed, of at most the largest size is read. Nothing else holds the
// program up (a pipe with no writer, a device without end) or is replaced.
struct PlaceCase {
  const char* what;
  std::function<void(const QString& host)> make;
  bool read;            // readTextFile reads it
  const char* problem;  // what textFileProblem says after the path ("" for nothing)
  int written;          // writeTextFile replaces it: 1, refuses: 0; -1: not tried
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.what; }

void plainFile(const QString& host, qint64 size) {
  QFile f(host);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_TRUE(f.resize(size));
}

class ReadPlace : public TempDrive, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(ReadPlace, OnlyPlainFilesOfASettingsFilesSizeAreReadOrReplaced) {
  const PlaceCase& c = GetParam();
  const QString host = hostPath("Settings.inf");
  c.make(host);
  ::alarm(20);  // a read that waits for ever ends the test program
  QString text = "unchanged";
  EXPECT_EQ(qv::readTextFile("C:\\Settings.inf", text), c.read);
  if (!c.read) EXPECT_EQ(text, "unchanged");
  const QString problem = qv::textFileProblem("C:\\Settings.inf");
  EXPECT_EQ(problem, *c.problem ? host + u' ' + QLatin1String(c.problem) : QString());
  struct stat before {};
  ::stat(QFile::encodeName(host).constData(), &before);
  if (c.written >= 0) EXPECT_EQ(qv::writeTextFile("C:\\Settings.inf", "[S]\r\nk=v\r\n"), c.written == 1);
  ::alarm(0);
  if (c.written == 0) {
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(host).constData(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode) << "what was there is left as it was";
    EXPECT_EQ(after.st_ino, before.st_ino);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadPlace,
    ::testing::Values(
        PlaceCase{"nothing", [](const QString&) {}, false, "", 1},
        PlaceCase{"a plain file", [](const QString& h) { plainFile(h, 10); }, true, "", 1},
        PlaceCase{"a file of the largest size", [](const QString& h) { plainFile(h, qv::kLargestTextFile); }, true,
                  "", 1},
        PlaceCase{"a file one byte larger", [](const QString& h) { plainFile(h, qv::kLargestTextFile + 1); }, false,
                  "is larger than 4 MB, far more than a settings file holds", 1},
        PlaceCase{"a link to a plain file",
                  [](const QString& h) {
                    plainFile(h + ".real", 10);
                    ASSERT_TRUE(QFile::link(h + ".real", h));
                  },
                  true, "", 1},
        PlaceCase{"a named pipe", [](const QString& h) { ASSERT_EQ(::mkfifo(QFile::encodeName(h).constData(), 0600), 0); },
                  false, "is a named pipe, not a plain file", 0},
        // Not written to: a root run of a writer without the check would put
        // a file in the device's place. The pipe shows that check.
        PlaceCase{"a link to a device that never ends",
                  [](const QString& h) { ASSERT_TRUE(QFile::link("/dev/zero", h)); }, false,
                  "is a character device, not a plain file", -1},
        PlaceCase{"a folder", [](const QString& h) { ASSERT_TRUE(QDir().mkdir(h)); }, false,
                  "is a folder, not a file", 0}),
    qv::test::ByWhat());

}  // namespace
