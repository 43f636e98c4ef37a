// Writing values the way the Windows profile functions do, and never losing
// the old file when a write fails.
#include <ostream>
#include "support/CaseNames.h"
#include <sys/resource.h>

#include <csignal>

#include "TempDrive.h"
#include "platform/Profile.h"
#include "platform/TextFile.h"

namespace {

using qv::GetPrivateProfileStringA;
using qv::WritePrivateProfileStringA;

// One write and the exact bytes the file must hold before and after it; bytes are compared whole,
// so line ends, spacing and the spelling of names all count.
struct WriteCase {
  const char* what;
  QByteArray before;  // "<none>": no file yet
  QString section, key, value;
  QByteArray after;
};
// Failures name the case rather than dump its bytes.
inline void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.what; }

// TempDrive supplies put, bytes and hostPath on a scratch folder reached as drive C:, and the
// parameter supplies the case.
class ProfileWrite : public TempDrive, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(ProfileWrite, EditsTheFileLikeWindows) {
  const WriteCase& c = GetParam();
  // Skipping put leaves no file at all, which is how the "a new file" case makes the write create
  // one.
  if (c.before != "<none>") put("User.inf", c.before);
  // ASSERT ends the case when the write reports failure, so the bytes are compared only after a
  // write that claims success.
  ASSERT_TRUE(WritePrivateProfileStringA(c.section, c.key, c.value, "C:\\User.inf")) << c.what;
  EXPECT_EQ(bytes("User.inf"), c.after) << c.what;

  QString buffer;
  // The "<def>" default makes a key the write failed to place read back as that marker instead of
  // as an empty value.
  GetPrivateProfileStringA(c.section, c.key, "<def>", buffer, 1024, "C:\\User.inf");
  EXPECT_EQ(buffer, qv::decodeWin1252(qv::encodeWin1252(c.value.trimmed())))
      << c.what << ": the value must read back";
}

// Among the cases, section and key are found without regard to case and keep the file's spelling,
// with the spaces round '=' dropped. Only the first of duplicate keys or sections changes. A new
// key goes after the section's last key line, ahead of comments and blank lines. A new section
// follows a blank line. Every line is rewritten with CR LF unless the matching line already reads
// as it would be written.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWrite,
    ::testing::Values(
        WriteCase{"a new file", "<none>", "UserSection", "Printer", "PDF", "[UserSection]\r\nPrinter=PDF\r\n"},
        WriteCase{"an empty file", "", "S", "k", "v", "[S]\r\nk=v\r\n"},
        WriteCase{"replaced in place, spelling kept", "; head\r\n[S]\r\nA=1\r\n  Key = old \r\nB=2\r\n",
                  "s", "KEY", "new", "; head\r\n[S]\r\nA=1\r\nKey=new\r\nB=2\r\n"},
        WriteCase{"first of duplicate keys and sections", "[S]\r\nk=1\r\nk=2\r\n[S]\r\nk=3\r\n", "S", "k", "9",
                  "[S]\r\nk=9\r\nk=2\r\n[S]\r\nk=3\r\n"},
        WriteCase{"added after the last key, before blank lines", "[S]\r\na=1\r\n;c\r\n\r\n[T]\r\nt=1\r\n",
                  "S", "b", "2", "[S]\r\na=1\r\nb=2\r\n;c\r\n\r\n[T]\r\nt=1\r\n"},
        WriteCase{"added to a section without keys", "[S]\r\n[T]\r\n", "S", "k", "v", "[S]\r\nk=v\r\n[T]\r\n"},
        WriteCase{"a new section at the end", "x=0\r\n[S]\r\na=1", "N", "k", "v",
                  "x=0\r\n[S]\r\na=1\r\n\r\n[N]\r\nk=v\r\n"},
        WriteCase{"a new section after a blank line", "[S]\r\na=1\r\n\r\n", "N", " k ", "v",
                  "[S]\r\na=1\r\n\r\n[N]\r\nk=v\r\n"},
        WriteCase{"a key of another section is not reused", "[T]\r\nk=1\r\n", "S", "k", "2",
                  "[T]\r\nk=1\r\n\r\n[S]\r\nk=2\r\n"},
        WriteCase{"LF file becomes CR LF", "junk\n[S]\na=1\nb=2\n", "S", "a", "3", "junk\r\n[S]\r\na=3\r\nb=2\r\n"},
        WriteCase{"CR file becomes CR LF", "[S]\ra=1\r\rb=2", "S", "b", "3", "[S]\r\na=1\r\n\r\nb=3\r\n"},
        WriteCase{"Windows-1252 in, other bytes untouched", raw("[S]\r\nz=\x81\x9D\xA0\xFF\r\n"), "S", "k",
                  QString::fromUtf8("·»€"), raw("[S]\r\nz=\x81\x9D\xA0\xFF\r\nk=\xB7\xBB\x80\r\n")},
        WriteCase{"no Windows-1252 byte", "", "S", "k", QString::fromUtf8("a\u4E00b"), "[S]\r\nk=a?b\r\n"},
        WriteCase{"an empty value", "[S]\r\nk=1\r\n", "S", "k", "", "[S]\r\nk=\r\n"},
        WriteCase{"a line that reads so already is not rewritten", "junk\n[S]\nk=v\n", "S", "k", "v",
                  "junk\n[S]\nk=v\n"},
        WriteCase{"the same value spelled otherwise is", "[S]\nk = v\n", "S", "k", "v", "[S]\r\nk=v\r\n"},
        WriteCase{"names outside Windows-1252 found as stored", "[?UKASZ]\r\nk?=1\r\n",
                  QString::fromUtf8("Łukasz"), QString::fromUtf8("kŻ"), "2", "[?UKASZ]\r\nk?=2\r\n"},
        WriteCase{"a name outside Windows-1252 written as stored", "", QString::fromUtf8("ŁUKASZ"), "k", "v",
                  "[?UKASZ]\r\nk=v\r\n"},
        WriteCase{"a section name holding a bracket", "[A]\r\nk=1\r\n", "A]B", "k", "2",
                  "[A]\r\nk=1\r\n\r\n[A]B]\r\nk=2\r\n"}),
    qv::test::ByWhat());

// A line far longer than the 1024-character buffer used for reading back must still be copied
// through whole.
TEST_F(TempDrive, KeepsA100kBLineWhenWriting) {
  // The file is 5 + 4 + 100000 + 2 = 100011 bytes, and "big" is the last key of S.
  const QByteArray big = "[S]\r\nbig=" + QByteArray(100000, 'x') + "\r\n";
  put("Big.inf", big);
  ASSERT_TRUE(WritePrivateProfileStringA("S", "k", "v", "C:\\Big.inf"));
  // The old bytes are untouched, and the new key follows the last key of S, which ends the file.
  EXPECT_EQ(bytes("Big.inf"), big + "k=v\r\n");
}

// A path whose shape makes the write fail, whatever the permissions.
struct FailCase {
  const char* what;
  const char* path;
};
// Failures name the case rather than dump its bytes.
inline void PrintTo(const FailCase& c, std::ostream* os) { *os << c.what; }

class ProfileWriteFails : public TempDrive, public ::testing::WithParamInterface<FailCase> {};

// Root may write anywhere, so failures come from the shape of the path.
TEST_P(ProfileWriteFails, ReturnsFalseAndChangesNothing) {
  const FailCase& c = GetParam();
  // Dir.inf is a folder holding a nested file, so a write that removed or replaced the folder
  // would show.
  ASSERT_TRUE(QDir(dir_.path()).mkpath("Dir.inf/inner"));
  put("Dir.inf/inner/keep.txt", "keep");
  put("File.txt", "plain");

  EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "v", c.path)) << c.what;
  EXPECT_EQ(bytes("File.txt"), "plain") << c.what;
  EXPECT_EQ(bytes("Dir.inf/inner/keep.txt"), "keep") << c.what;
  // The write must not create the missing folder on its way to the file.
  EXPECT_FALSE(QFileInfo::exists(hostPath("Missing"))) << c.what << ": no folder is created";
  // entryList sorts by name, so exactly the two entries made here remain and any temporary file
  // beside the target must be gone.
  const QStringList left = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  EXPECT_EQ(left, QStringList({"Dir.inf", "File.txt"})) << c.what << ": no temporary file is left";
}

// A folder where a file is expected, a folder that does not exist, and a plain file used as a
// folder.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileWriteFails,
                         ::testing::Values(FailCase{"the path is a folder", "C:\\Dir.inf"},
                                           FailCase{"the folder is missing", "C:\\Missing\\User.inf"},
                                           FailCase{"the folder is a file", "C:\\File.txt\\User.inf"}),
                         qv::test::ByWhat());

struct RefusedCase {
  const char* what;
  QString section, key, value;
};
inline void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.what; }

class ProfileWriteRefuses : public TempDrive, public ::testing::WithParamInterface<RefusedCase> {};

// A name or value the file cannot hold would read back as something else, or
// make lines of its own: it is refused, and the file keeps what it had.
TEST_P(ProfileWriteRefuses, WhatWouldNotReadBack) {
  const RefusedCase& c = GetParam();
  // Two sections, so a value carrying "\r\n[T]\r\nt=2" would otherwise forge a second T entry.
  const QByteArray before = "[S]\r\nk=1\r\n[T]\r\nt=1\r\n";
  put("User.inf", before);
  EXPECT_FALSE(WritePrivateProfileStringA(c.section, c.key, c.value, "C:\\User.inf")) << c.what;
  EXPECT_EQ(bytes("User.inf"), before) << c.what;
}

// Each case carries a line break, a NUL, an '=' inside a key, or a key that begins with '[' or
// ';'.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWriteRefuses,
    ::testing::Values(RefusedCase{"a value with a line break", "S", "k", "C:\\x\r\n[T]\r\nt=2"},
                      RefusedCase{"a value with a line feed", "S", "k", "a\nb"},
                      RefusedCase{"a value with a NUL", "S", "k", QStringLiteral("a") + QChar(0) + "b"},
                      RefusedCase{"a section name with a line break", "S]\r\nt=2\r\n[S", "k", "v"},
                      RefusedCase{"a key with an equals sign", "S", "a=b", "v"},
                      RefusedCase{"a key that would be a header", "T", "[S]", "v"},
                      RefusedCase{"a key that would be a comment", "S", ";k", "v"}),
    qv::test::ByWhat());

// A file-size limit makes the write itself fail half way, even for root: the
// old file must come through whole.
TEST_F(TempDrive, AFailedWriteLeavesTheOldFileWhole) {
  // The old file is 21 bytes, under the 64-byte limit, while the new one with 1000 'n' characters
  // is over it.
  const QByteArray old = "[S]\r\nk=old\r\nother=1\r\n";
  put("User.inf", old);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // With SIGXFSZ ignored, writing past RLIMIT_FSIZE fails with an error instead of ending the
  // process.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = WritePrivateProfileStringA("S", "k", QString(1000, u'n'), "C:\\User.inf");
  // The limit and the handler are restored before any expectation, so later tests run without
  // them.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(bytes("User.inf"), old);
  // Only User.inf may remain: no half-written temporary file is left beside it.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList({"User.inf"}));
}

// Several keys in one write, of one section or of several: each goes where a
// write of its own would put it.
TEST_F(TempDrive, SeveralKeysInOneWriteLandAsOneByOne) {
  put("User.inf", "[S]\r\nA=1\r\nB=2\r\n[T]\r\nt=1\r\n");
  // "s" finds [S]; B and A are changed in place with their spelling kept, and the new C goes after
  // B, the last key of S, whatever the order of the list.
  ASSERT_TRUE(qv::WritePrivateProfileStrings("s", {{"b", "20"}, {"C", "3"}, {"A", "10"}}, "C:\\User.inf"));
  EXPECT_EQ(bytes("User.inf"), "[S]\r\nA=10\r\nB=20\r\nC=3\r\n[T]\r\nt=1\r\n");
  // A new section is appended after a blank line, with its keys in the order given.
  ASSERT_TRUE(qv::WritePrivateProfileStrings("New", {{"x", "1"}, {"y", "2"}}, "C:\\User.inf"));
  EXPECT_EQ(bytes("User.inf"), "[S]\r\nA=10\r\nB=20\r\nC=3\r\n[T]\r\nt=1\r\n\r\n[New]\r\nx=1\r\ny=2\r\n");
  // Keys of several sections, new ones among them.
  ASSERT_TRUE(qv::WritePrivateProfileEntries({{"T", "t", "2"}, {"Other", "o", "1"}, {"s", "a", "11"}, {"Other", "p", "2"}},
                                             "C:\\User.inf"));
  // t of T changes in place, o and p land together in the one new Other section although the list
  // splits them, and "s"/"a" updates A.
  EXPECT_EQ(bytes("User.inf"),
            "[S]\r\nA=11\r\nB=20\r\nC=3\r\n[T]\r\nt=2\r\n\r\n[New]\r\nx=1\r\ny=2\r\n\r\n[Other]\r\no=1\r\np=2\r\n");
  // One that the file cannot hold, and none is written.
  const QByteArray before = bytes("User.inf");
  // The second entry holds a line break, so the whole call is refused and A keeps 11.
  EXPECT_FALSE(qv::WritePrivateProfileEntries({{"S", "A", "12"}, {"T", "t", "two\r\nlines"}}, "C:\\User.inf"));
  EXPECT_EQ(bytes("User.inf"), before);
}

}  // namespace
