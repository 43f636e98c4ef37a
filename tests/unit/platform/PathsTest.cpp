// Windows program paths on the host's folders.
#include <sys/stat.h>
#include <unistd.h>

#include "support/CaseNames.h"
#include "TempDrive.h"
#include "platform/Environment.h"
#include "platform/Paths.h"

namespace {

namespace paths = qv::paths;

// A program path and the host path it should map to.
struct HostCase {
  const char* program;
  const char* host;  // "<C>" stands for drive C's folder, "<D>" for D's, "<cwd>" for the current folder
};

// Adds drive D as the folder "dee" inside the temporary drive, whose own folder stands for drive C
// in the expectations.
class PathsToHost : public TempDrive, public ::testing::WithParamInterface<HostCase> {
 protected:
  void SetUp() override {
    TempDrive::SetUp();
    paths::setDriveRoot(u'd', dir_.filePath("dee"));
  }
  // Clearing with an empty root drops the override; the upper-case D clears what the lower-case d
  // set, so drive letters match in either case.
  void TearDown() override {
    paths::setDriveRoot(u'D', {});
    TempDrive::TearDown();
  }
};

TEST_P(PathsToHost, MapsDrivesAndSeparators) {
  const HostCase& c = GetParam();
  QString expected = QString::fromUtf8(c.host);
  // The placeholders are filled in at run time, since the temporary folder and current folder
  // differ between runs.
  expected.replace("<C>", dir_.path()).replace("<D>", dir_.filePath("dee")).replace("<cwd>", QDir::currentPath());
  EXPECT_EQ(paths::toHost(QString::fromUtf8(c.program)), expected) << c.program;
}

// Drive letters match in either case, both separators and repeats map to one slash, a trailing
// separator goes, and ".." never climbs above the drive: in C:\a\.\b\..\..\..\x the path goes a,
// a/b, a, root, root again, then x.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathsToHost,
    ::testing::Values(HostCase{"C:\\QuorvaneInfFiles\\Forms.inf", "<C>/QuorvaneInfFiles/Forms.inf"},
                      HostCase{"c:/QuorvaneInfFiles/Forms.inf", "<C>/QuorvaneInfFiles/Forms.inf"},
                      HostCase{"C:\\a/b\\\\c\\", "<C>/a/b/c"},
                      HostCase{"C:\\MiXed\\File.INF", "<C>/MiXed/File.INF"},
                      HostCase{"C:\\", "<C>"},
                      HostCase{"C:", "<C>"},
                      HostCase{"C:\\a\\.\\b\\..\\..\\..\\x", "<C>/x"},
                      HostCase{"\\Forms\\W2.qvf", "<C>/Forms/W2.qvf"},
                      HostCase{"d:\\Pictures\\Card.jpg", "<D>/Pictures/Card.jpg"},
                      HostCase{"/tmp/forms\\W2.qvf", "/tmp/forms/W2.qvf"},
                      HostCase{"sub\\f.txt", "<cwd>/sub/f.txt"},
                      HostCase{"", ""}),
    [](const auto& info) {
      // The case index keeps names distinct when two paths give the same words.
      return qv::test::wordsName(QString::fromUtf8(info.param.program)) + '_' + std::to_string(info.index);
    });

// Drive folders come from an override, else the environment, else the home
// folder; without a home there is none (never the file system's root), and
// the description says which of these it is.
TEST(DriveRoot, OverrideThenEnvironmentThenHome) {
  // The lower-case variable name still counts as QUORVANE_DRIVE_C, and the trailing slash on HOME
  // does not double the separator in the drive_f folder.
  qv::env::override({{"quorvane_drive_c", "/env/cee"}, {"QUORVANE_DRIVE_E", "/env/ee"}, {"HOME", "/home/tr/"}});
  EXPECT_EQ(paths::driveRoot(u'C'), "/env/cee");
  EXPECT_EQ(paths::toHost("c:\\x"), "/env/cee/x");
  EXPECT_EQ(paths::driveDescription(u'c'), "Drive C: is /env/cee (set by QUORVANE_DRIVE_C).");
  EXPECT_EQ(paths::driveRoot(u'e'), "/env/ee");
  EXPECT_EQ(paths::driveRoot(u'F'), "/home/tr/Quorvane/drive_f");
  // An override wins over the environment until it is cleared with an empty root.
  paths::setDriveRoot(u'c', "/over/cee");
  EXPECT_EQ(paths::driveRoot(u'C'), "/over/cee");
  paths::setDriveRoot(u'C', {});
  qv::env::override({{"HOME", "/home/tr"}});
  // With only HOME, drive C is its Quorvane folder and other letters get a drive_ folder inside
  // it.
  EXPECT_EQ(paths::driveRoot(u'C'), "/home/tr/Quorvane");
  EXPECT_EQ(paths::driveDescription(u'C'),
            "Drive C: is /home/tr/Quorvane (QUORVANE_DRIVE_C is not set; the folder follows HOME).");
  // An empty HOME counts as none, so every C path, rooted ones like \Forms too, maps to an empty
  // path and no folder is made.
  qv::env::override({{"HOME", ""}});
  EXPECT_EQ(paths::driveRoot(u'C'), "");
  EXPECT_EQ(paths::toHost("C:\\QuorvaneInfFiles\\Forms.inf"), "");
  EXPECT_EQ(paths::toHost("\\Forms"), "");
  EXPECT_EQ(paths::driveDescription(u'C'), "Drive C: has no folder; set QUORVANE_DRIVE_C (or HOME) to the folder it should use.");
  EXPECT_EQ(paths::folderProblem("C:\\QuorvaneInfFiles"), "neither QUORVANE_DRIVE_C nor HOME is set");
  EXPECT_FALSE(paths::makeFolder("C:\\QuorvaneInfFiles"));
  qv::env::reset();
}

TEST_F(TempDrive, TellsFilesFromFolders) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("Forms"));
  put("Forms/W2.qvf", "x");
  struct {
    const char* path;
    bool exists, file, folder;
  } const cases[] = {
      {"C:\\Forms", true, false, true},
      {"C:/Forms/W2.qvf", true, true, false},
      {"C:\\forms\\w2.qvf", false, false, false},  // the host's names are case-sensitive
      {"C:\\Missing", false, false, false},
      {"", false, false, false},
  };
  // Each path goes through all three queries; exists is true for files and folders alike.
  for (const auto& c : cases) {
    EXPECT_EQ(paths::exists(c.path), c.exists) << c.path;
    EXPECT_EQ(paths::fileExists(c.path), c.file) << c.path;
    EXPECT_EQ(paths::folderExists(c.path), c.folder) << c.path;
  }
}

// makeFolder makes only the last part; it fails on a missing parent, on an existing folder and
// when the parent is a file.
TEST_F(TempDrive, MakesOneFolderLevel) {
  EXPECT_TRUE(paths::makeFolder("C:\\A"));
  EXPECT_TRUE(QFileInfo(hostPath("A")).isDir());
  EXPECT_TRUE(paths::makeFolder("C:\\A\\B"));
  EXPECT_FALSE(paths::makeFolder("C:\\X\\Y")) << "the parent is missing";
  EXPECT_FALSE(QFileInfo::exists(hostPath("X")));
  EXPECT_FALSE(paths::makeFolder("C:\\A")) << "it exists already";
  put("F", "file");
  EXPECT_FALSE(paths::makeFolder("C:\\F\\G")) << "the parent is a file";
}

// One file reached by two spellings, as the file system resolves them.
TEST_F(TempDrive, TellsTheSameFileBehindAnotherSpelling) {
  // One file reached by a relative symbolic link and by a hard link, next to a link that points at
  // nothing.
  ASSERT_TRUE(QDir(dir_.path()).mkdir("Forms"));
  put("Forms/A.B.velmora", "x");
  put("Forms/Other.velmora", "y");
  ASSERT_TRUE(QFile::link("A.B.velmora", hostPath("Forms/Link.velmora")));
  ASSERT_TRUE(QFile::link("Gone.velmora", hostPath("Forms/Dangling.velmora")));
  ASSERT_EQ(::link(QFile::encodeName(hostPath("Forms/A.B.velmora")).constData(),
                   QFile::encodeName(hostPath("Forms/Hard.velmora")).constData()),
            0);
  struct {
    const char* other;
    bool same;
  } const cases[] = {
      {"C:\\Forms\\A.B.velmora", true},   {"C:/Forms/./A.B.velmora", true},
      {"C:\\Forms\\..\\Forms\\A.B.velmora", true}, {"C:\\Forms\\Link.velmora", true},
      {"C:\\Forms\\Hard.velmora", true},  {"C:\\Forms\\Other.velmora", false},
      {"C:\\Forms\\a.b.velmora", false},  // the host's names are case-sensitive
      {"C:\\Forms\\Dangling.velmora", false}, {"C:\\Forms\\Missing.velmora", false},
      {"C:\\Forms", false},                 {"", false},
  };
  // Dangling, missing, folder and empty paths never match.
  for (const auto& c : cases) EXPECT_EQ(paths::sameFile("C:\\Forms\\A.B.velmora", c.other), c.same) << c.other;
  // A missing file does not match even its own spelling.
  EXPECT_FALSE(paths::sameFile("C:\\Forms\\Missing.velmora", "C:\\Forms\\Missing.velmora"));
}

// Folders the program makes are its user's alone, whatever the umask; a
// folder that is there already keeps its permissions.
TEST_F(TempDrive, MadeFoldersArePrivate) {
  // Under umask 022 a new folder would get 0755, so 0700 below shows makeFolder sets the mode
  // itself.
  const mode_t umask = ::umask(022);
  ASSERT_TRUE(QDir().mkdir(hostPath("Shared")));
  ASSERT_TRUE(QFile::setPermissions(hostPath("Shared"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                             QFile::ReadGroup | QFile::ExeGroup));
  // Drive C is moved into folders that do not exist yet; making C:\Forms also makes home,
  // home/trainer and home/trainer/Quorvane, each 0700.
  qv::paths::setDriveRoot(u'C', hostPath("home/trainer/Quorvane"));
  const bool made = paths::makeFolder("C:\\Forms");
  // makeFolderPath takes a host path and makes each missing level, here PDF and 2025.
  const bool madePath = paths::makeFolderPath(hostPath("Shared/PDF/2025"));
  const bool again = paths::makeFolder(hostPath("Shared"));
  ::umask(umask);
  EXPECT_TRUE(made);
  EXPECT_TRUE(madePath);
  EXPECT_FALSE(again) << "it exists already";
  // Returns the permission bits, or -1 when stat fails.
  const auto mode = [&](const char* name) {
    struct stat st {};
    return ::stat(QFile::encodeName(hostPath(name)).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
  };
  for (const char* folder : {"home", "home/trainer", "home/trainer/Quorvane", "home/trainer/Quorvane/Forms",
                           "Shared/PDF", "Shared/PDF/2025"})
    EXPECT_EQ(mode(folder), 0700) << folder;
  EXPECT_EQ(mode("Shared"), 0750);
}

// join puts one backslash between a program folder and a name, never two.
TEST(PathsJoin, AddsOneSeparator) {
  EXPECT_EQ(paths::join("C:\\Forms", "W2.qvf"), "C:\\Forms\\W2.qvf");
  EXPECT_EQ(paths::join("C:\\Forms\\", "W2.qvf"), "C:\\Forms\\W2.qvf");
  EXPECT_EQ(paths::join("/tmp/", "W2.qvf"), "/tmp/W2.qvf");
  // A host folder keeps its own separator: one kind in a path shown to the user.
  EXPECT_EQ(paths::join("/opt/quorvane", "Velmora.ICO"), "/opt/quorvane/Velmora.ICO");
  // An empty folder gives the name alone.
  EXPECT_EQ(paths::join("", "W2.qvf"), "W2.qvf");
}

}  // namespace

// What a file dialog answers comes back in the program's form where it can.
TEST_F(TempDrive, HostPathsOnADriveBecomeProgramPaths) {
  // A host path under drive C's folder becomes a C: path with backslashes.
  EXPECT_EQ(paths::toProgram(dir_.filePath("VelmoraForms/DOE_W2_000.velmora")),
            "C:\\VelmoraForms\\DOE_W2_000.velmora");
  EXPECT_EQ(paths::toProgram(dir_.path()), "C:\\");
  // This path only shares the folder's prefix; it is not inside it.
  EXPECT_EQ(paths::toProgram(dir_.path() + "x/file"), dir_.path() + "x/file") << "a sibling is not on the drive";
  EXPECT_EQ(paths::toProgram("/elsewhere/file.velmora"), "/elsewhere/file.velmora");
  EXPECT_EQ(paths::toProgram("C:\\Already"), "C:\\Already");
  // toHost undoes toProgram for a path on the drive.
  const QString back = paths::toHost(paths::toProgram(dir_.filePath("a/b.txt")));
  EXPECT_EQ(back, dir_.filePath("a/b.txt"));
}
