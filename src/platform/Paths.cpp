/*
 * Maps Windows-style program paths such as "C:\A\b" to host paths and back, and makes, checks and
 * explains folders on them. Each drive letter resolves to a host folder through driveRoot: an
 * override from setDriveRoot first, then the QUORVANE_DRIVE_<letter> variable, then a folder under
 * HOME. With none of these the drive maps to nothing, and toHost gives an empty string. The
 * existence checks, folder making and problem reports all go through toHost, so an empty host path
 * counts as missing or failed.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <sys/stat.h>

#include "platform/Environment.h"

namespace qv::paths {
namespace {

// Shared by setDriveRoot, driveRoot, toProgram and driveDescription; its keys are upper-case
// letters, because setDriveRoot upper-cases before it stores.
QMap<QChar, QString>& overrides() {
  static QMap<QChar, QString> roots;
  return roots;
}

bool isSeparator(QChar c) { return c == u'\\' || c == u'/'; }

// Only an ASCII letter followed by ":" counts, so "c:x" is a drive path and "1:x" is not.
bool hasDriveLetter(const QString& path) {
  return path.size() >= 2 && path.at(1) == u':' && path.at(0).isLetter() &&
         path.at(0).unicode() < 0x80;
}

// A path below a drive's root. ".." stops at the root, as it does on Windows,
// so a program path can never leave its drive's folder.
QString onDrive(QChar drive, QStringView rest) {
  QStringList parts;
  qsizetype start = 0;
  // The loop runs up to i == rest.size(), so a last part with no separator after it is still
  // taken. For example, "\A\..\..\B\." gives [B]: the second ".." finds the list empty and does
  // nothing.
  for (qsizetype i = 0; i <= rest.size(); ++i) {
    if (i < rest.size() && !isSeparator(rest.at(i))) continue;
    const QStringView part = rest.mid(start, i - start);
    start = i + 1;
    if (part.isEmpty() || part == u".") continue;
    if (part == u"..") {
      if (!parts.isEmpty()) parts.removeLast();
      continue;
    }
    parts.append(part.toString());
  }
  const QString root = driveRoot(drive);
  if (root.isEmpty()) return {};  // a drive without a folder holds nothing
  return parts.isEmpty() ? root : QDir::cleanPath(root + u'/' + parts.join(u'/'));
}

}  // namespace

QString toHost(const QString& programPath) {
  if (programPath.isEmpty()) return {};
  // "C:foo" has no separator after the colon, yet it lands in the same place as "C:\foo", because
  // onDrive skips empty parts.
  if (hasDriveLetter(programPath)) return onDrive(programPath.at(0), QStringView(programPath).mid(2));
  // "\Folder" is the root of the current drive, which for this program is C:.
  if (programPath.startsWith(u'\\')) return onDrive(u'C', QStringView(programPath).mid(1));
  QString host = programPath;
  host.replace(u'\\', u'/');
  // A rooted host path is kept as it is; anything else is resolved against the process's current
  // folder.
  if (host.startsWith(u'/')) return QDir::cleanPath(host);
  return QDir::cleanPath(QDir::currentPath() + u'/' + host);
}

QString toProgram(const QString& hostPath) {
  if (hostPath.isEmpty() || hasDriveLetter(hostPath)) return hostPath;
  const QString host = QDir::cleanPath(hostPath);
  // Drive C first: the folders of other letters may lie below it.
  for (const QChar d : QStringLiteral("CABDEFGHIJKLMNOPQRSTUVWXYZ")) {
    // Drive C is always tried. Other letters are tried only when an override or variable sets
    // them, so a default folder such as $HOME/Quorvane/drive_d comes back as "C:\drive_d\...".
    if (d != u'C' && !overrides().contains(d) && env::value(QStringLiteral("QUORVANE_DRIVE_") + d).isEmpty())
      continue;
    const QString root = driveRoot(d);
    if (host == root) return QString(d) + QStringLiteral(":\\");
    // The mid() keeps the separator after the root. With root "/h/Quorvane", "/h/Quorvane/A/b"
    // gives "C:\A\b".
    if (host.startsWith(root + u'/')) return QString(d) + u':' + host.mid(root.size()).replace(u'/', u'\\');
  }
  return hostPath;
}

// Removing an override lets the environment variable or HOME apply again.
void setDriveRoot(QChar drive, const QString& hostFolder) {
  const QChar letter = drive.toUpper();
  if (hostFolder.isEmpty())
    overrides().remove(letter);
  else
    overrides().insert(letter, QDir::cleanPath(hostFolder));
}

QString driveRoot(QChar drive) {
  const QChar letter = drive.toUpper();
  if (const auto it = overrides().constFind(letter); it != overrides().cend()) return *it;
  const QString fromEnv = env::value(QStringLiteral("QUORVANE_DRIVE_") + letter);
  if (!fromEnv.isEmpty()) return QDir::cleanPath(fromEnv);
  // Without a home there is no default: the file system's root is no place
  // for the program's folders.
  const QString home = env::value(QStringLiteral("HOME"));
  if (home.isEmpty()) return {};
  const QString base = QDir::cleanPath(home + QStringLiteral("/Quorvane"));
  // With HOME=/h, C is /h/Quorvane and D is /h/Quorvane/drive_d.
  return letter == u'C' ? base : base + QStringLiteral("/drive_") + letter.toLower();
}

bool exists(const QString& programPath) {
  const QString host = toHost(programPath);
  return !host.isEmpty() && QFileInfo::exists(host);
}

bool fileExists(const QString& programPath) {
  const QString host = toHost(programPath);
  return !host.isEmpty() && QFileInfo(host).isFile();
}

bool folderExists(const QString& programPath) {
  const QString host = toHost(programPath);
  return !host.isEmpty() && QFileInfo(host).isDir();
}

namespace {

// Folders the program makes hold names and Social Security numbers: only
// their owner may look into them.
bool makePrivateFolder(const QString& host) {
  return QDir().mkdir(host, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

bool makeFolderPath(const QString& path) {
  const QString host = toHost(path);
  if (host.isEmpty()) return false;
  QStringList missing;
  // Walks upward until it reaches a level that exists or the file system root, whose absolutePath
  // is itself. It prepends, so the folders are made from the top down. If only /h exists, /h/Q/A
  // gives [/h/Q, /h/Q/A].
  for (QString level = host; !QFileInfo::exists(level) && level != QFileInfo(level).absolutePath();
       level = QFileInfo(level).absolutePath())
    missing.prepend(level);
  for (const QString& level : missing)
    if (!makePrivateFolder(level)) return false;
  // Decided by what stands there, so a path that already holds a file gives false even when
  // nothing had to be made.
  return QFileInfo(host).isDir();
}

bool makeFolder(const QString& programPath) {
  const QString host = toHost(programPath);
  if (host.isEmpty()) return false;
  // A drive is always there: its folder is made when first needed.
  const QString parent = QFileInfo(host).absolutePath();
  // Only the drive's own folder is made for the caller; a missing deeper parent still makes the
  // call fail.
  for (QChar d = u'A'; d <= u'Z'; d = QChar(d.unicode() + 1))
    if (QDir(parent) == QDir(driveRoot(d)) && !QFileInfo::exists(parent)) makeFolderPath(parent);
  // One level only, like the Windows call.
  return makePrivateFolder(host);
}

QString join(const QString& folder, const QString& name) {
  if (folder.isEmpty()) return name;
  if (isSeparator(folder.back())) return folder + name;
  // A folder is taken as a host path only when it has "/" and no "\": "/tmp" gives "/tmp/x", while
  // "C:" and "a/b\c" use "\".
  const bool host = folder.contains(u'/') && !folder.contains(u'\\');
  return folder + (host ? u'/' : u'\\') + name;
}

namespace {

// The program path's levels below its drive or root: "C:\A", "C:\A\B".
QStringList levelsOf(const QString& programPath) {
  QStringList levels;
  QString path;
  // "C:\A\B" gives "C:\A" and "C:\A\B". A relative "A\B" gives "A" and "A\B". Doubled separators
  // stay in the text but add no level.
  for (const QString& piece : QString(programPath).replace(u'/', u'\\').split(u'\\')) {
    const bool first = path.isEmpty();
    path = first ? piece : path + u'\\' + piece;
    if (first && (piece.isEmpty() || piece.endsWith(u':'))) continue;  // the drive or root
    if (!piece.isEmpty()) levels << path;
  }
  return levels;
}

}  // namespace

QString folderProblem(const QString& programPath) {
  for (const QString& level : levelsOf(programPath)) {
    if (toHost(level).isEmpty()) {
      const QString variable = QStringLiteral("QUORVANE_DRIVE_") + (hasDriveLetter(level) ? level.at(0).toUpper() : u'C');
      return QStringLiteral("neither %1 nor HOME is set").arg(variable);
    }
    const QFileInfo info(toHost(level));
    if (info.isDir()) continue;
    if (info.exists()) return QStringLiteral("%1 is a file, not a folder").arg(info.filePath());
    // The levels are made in order, so each one's parent has already been checked or made. On
    // failure, the parent is examined to word the reason.
    if (!makeFolder(level)) {
      const QFileInfo parent(info.absolutePath());
      if (!parent.exists()) return QStringLiteral("the folder %1 cannot be made").arg(parent.filePath());
      if (!parent.isDir()) return QStringLiteral("%1 is a file, not a folder").arg(parent.filePath());
      return QStringLiteral("%1 cannot be made (no permission to write in %2)")
          .arg(info.filePath(), parent.filePath());
    }
  }
  return {};
}

QString fileProblem(const QString& programPath) {
  const QStringList levels = levelsOf(programPath);
  if (levels.size() > 1) {
    // The second-to-last level is the file's folder: "C:\A\f" checks "C:\A". A file directly on a
    // drive gets no folder check here.
    const QString folder = folderProblem(levels.at(levels.size() - 2));
    if (!folder.isEmpty()) return folder;
  }
  const QFileInfo info(toHost(programPath));
  if (info.isDir()) return QStringLiteral("%1 is a folder, not a file").arg(info.filePath());
  // An existing file must itself be writable; a new file needs a writable folder.
  if (info.exists() ? !info.isWritable() : !QFileInfo(info.absolutePath()).isWritable())
    return QStringLiteral("%1 cannot be written (no permission)").arg(info.filePath());
  return {};
}

QString driveDescription(QChar drive) {
  const QChar letter = drive.toUpper();
  const QString variable = QStringLiteral("QUORVANE_DRIVE_") + letter;
  const QString root = driveRoot(letter);
  if (root.isEmpty())
    return QStringLiteral("Drive %1: has no folder; set %2 (or HOME) to the folder it should use.").arg(letter).arg(variable);
  if (!overrides().contains(letter) && env::value(variable).isEmpty())
    return QStringLiteral("Drive %1: is %2 (%3 is not set; the folder follows HOME).").arg(letter).arg(root, variable);
  return QStringLiteral("Drive %1: is %2 (set by %3).").arg(letter).arg(root, variable);
}

bool sameFile(const QString& programPathA, const QString& programPathB) {
  const QString a = toHost(programPathA), b = toHost(programPathB);
  struct stat sa {}, sb {};
  if (a.isEmpty() || b.isEmpty() || ::stat(QFile::encodeName(a).constData(), &sa) != 0 ||
      ::stat(QFile::encodeName(b).constData(), &sb) != 0)
    return false;
  // stat follows links, and the same device and inode mean the same file.
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace qv::paths
