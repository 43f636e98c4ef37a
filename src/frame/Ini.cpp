/*
 * Settings-file reads and writes built on the profile functions. Every write goes through
 * SaveINFEntries. It creates each missing folder level, then an empty file if none exists, then
 * writes all entries in one go. A failing step is retried at that same step. Once retries run out,
 * the failure is reported, at most once per SettingsCommand when one is active. Files marked
 * unusable fail without a report. A folder that Windows-1252 cannot hold is stored twice: in lossy
 * form under its key, and as base-64 UTF-8 under key & "Unicode".
 */
#include "frame/Ini.h"

#include <QRegularExpression>
#include <QStringList>

#include "frame/ErrorLogger.h"
#include "frame/ErrorTrap.h"
#include "frame/ProgramState.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/TextFile.h"

namespace qv {

namespace {
constexpr int kReadBuffer = 1024;
constexpr int kMaxRetries = 6;
// Shared by every write and reset only when a write succeeds or by resetSaveIniRetryCount. A first
// failing write therefore runs 7 times (1 try plus 6 retries) before its report, and the next
// failing write is reported at its first failure.
int g_retries = 0;

QStringList& unusable() {
  static QStringList paths;
  return paths;
}

}  // namespace

// A file the user was told about, or one inside such a folder.
bool settingsUnusable(const QString& file) {
  const QString host = paths::toHost(file);
  for (const QString& path : unusable()) {
    const QString told = paths::toHost(path);
    // The appended '/' keeps a marked folder from covering a sibling: marking C:/A covers
    // C:/A/x.inf, not C:/AB/x.inf.
    if (host == told || host.startsWith(told + u'/')) return true;
  }
  return false;
}

namespace {

QChar separatorOf(const QString& path) {
  // Backslash whenever the path has one, or has no slash at all; '/' only for paths that use
  // slashes alone.
  return path.contains(u'\\') || !path.contains(u'/') ? u'\\' : u'/';
}

// The folder levels of a file path: "C:\A", "C:\A\B", ... A path must name a
// drive (or root) and at least one folder.
QStringList folderLevels(const QString& file) {
  const QChar sep = separatorOf(file);
  // Either separator splits. "C:\A\B\f.inf" gives pieces C:, A, B and levels "C:\A", "C:\A\B".
  // "C:\f.inf" leaves one piece and raises the error.
  QStringList pieces = file.split(QRegularExpression(QStringLiteral("[\\\\/]")));
  const QString fileName = pieces.takeLast();
  if (fileName.isEmpty() || pieces.size() < 2)
    raiseError(err::SubscriptOutOfRange, {});
  QStringList levels;
  QString folder = pieces[0] + sep + pieces[1];
  levels << folder;
  for (int i = 2; i < pieces.size(); ++i) {
    folder += sep + pieces[i];
    levels << folder;
  }
  return levels;
}
}  // namespace

QString ReadINF(const QString& section, const QString& key, const QString& def, const QString& file) {
  QString result;
  trap(QStringLiteral("M2_VelmoraCommon:ReadINF"), [&] {
    QString buffer;
    const int n = GetPrivateProfileStringA(section, key, def, buffer, kReadBuffer, file);
    // The count is the length copied; zero yields an empty string. An error is reported by trap
    // and also leaves the result empty.
    result = n == 0 ? QString() : buffer.left(n);
  });
  return result;
}

bool SaveINF(const QString& section, const QString& key, const QString& value, const QString& file) {
  return SaveINFKeys(section, {{key, value}}, file);
}

namespace {
int g_commandDepth = 0;
bool g_toldInCommand = false;

QString failureText(const QList<ProfileEntry>& entries, const QString& file) {
  QString what;
  if (entries.size() == 1) {
    // One entry reads "Section/key/value". Several read "S/a, b" when all share section S, else
    // "S/a, T/b".
    what = entries[0].section + u'/' + entries[0].key + u'/' + entries[0].value;
  } else {
    // "Section/key, key" for keys of one section, else "Section/key" for each.
    bool oneSection = true;
    for (const ProfileEntry& e : entries) oneSection = oneSection && e.section == entries[0].section;
    QStringList names;
    for (const ProfileEntry& e : entries)
      names << (oneSection && !names.isEmpty() ? e.key : e.section + u'/' + e.key);
    what = names.join(QStringLiteral(", "));
  }
  return QStringLiteral("Error Writing ") + what + QStringLiteral("\r\nto ") + file;
}
}  // namespace

SettingsCommand::SettingsCommand() {
  // Only the outermost command clears the told flag, so nested commands share one report.
  if (g_commandDepth++ == 0) g_toldInCommand = false;
}
SettingsCommand::~SettingsCommand() { --g_commandDepth; }

bool SaveINFKeys(const QString& section, const QList<std::pair<QString, QString>>& keys, const QString& file) {
  QList<ProfileEntry> entries;
  for (const auto& [key, value] : keys) entries.append({section, key, value});
  return SaveINFEntries(entries, file);
}

bool SaveINFEntries(const QList<ProfileEntry>& entries, const QString& file) {
  if (settingsUnusable(file)) return false;
  // Keeping the step means a retry resumes at the failing step; the folders made earlier are not
  // made again.
  enum Step { Folders, CreateFile, Write, Done };
  Step step = Folders;
  QStringList levels;
  while (step != Done) {
    try {
      if (step == Folders) {
        levels = folderLevels(file);
        for (const QString& level : levels)
          if (!paths::folderExists(level) && !paths::makeFolder(level))
            raiseError(err::PathNotFound, QStringLiteral("Path not found: ") + level);
        step = CreateFile;
      }
      if (step == CreateFile) {
        if (!paths::fileExists(file) && !writeTextFile(file, QString()))
          raiseError(err::PathFileAccess, QStringLiteral("Path/File access error: ") + file);
        step = Write;
      }
      if (step == Write) {
        if (!WritePrivateProfileEntries(entries, file))
          raiseError(err::ProgramFailure, failureText(entries, file));
        g_retries = 0;
        step = Done;
      }
    } catch (const ProgramError& e) {
      if (g_retries < kMaxRetries) {
        ++g_retries;  // run the failing step again at once
        continue;
      }
      // Once in a command: a full drive fails every write after the first.
      if (g_commandDepth > 0 && g_toldInCommand) return false;
      if (g_commandDepth > 0) g_toldInCommand = true;
      trapReport(QStringLiteral("M2_VelmoraCommon:SaveINF"), e);
      return false;
    }
  }
  return true;
}

namespace {
QString unicodeKey(const QString& key) { return key + QStringLiteral("Unicode"); }
// A text fits when converting it to Windows-1252 and back leaves it unchanged.
bool fitsCodePage(const QString& text) { return asWin1252(text) == text; }
}  // namespace

QString ReadFolderINF(const QString& section, const QString& key, const QString& file) {
  const QString kept = ReadINF(section, key, {}, file);
  const QString whole = ReadINF(section, unicodeKey(key), {}, file);
  // No Unicode key, or one cleared to empty: the plain key is the value.
  if (whole.isEmpty()) return kept;
  const QString folder = QString::fromUtf8(QByteArray::fromBase64(whole.toLatin1()));
  // Written over since (by an older version, say): the plain key holds.
  return asWin1252(folder) == kept ? folder : kept;
}

QList<std::pair<QString, QString>> folderINFKeys(const QString& section, const QString& key, const QString& folder,
                                                 const QString& file) {
  if (fitsCodePage(folder)) {
    QList<std::pair<QString, QString>> keys{{key, folder}};
    // A folder that fits also blanks a leftover Unicode key, so ReadFolderINF falls back to the
    // plain key.
    if (!ReadINF(section, unicodeKey(key), {}, file).isEmpty()) keys.append({unicodeKey(key), QString()});
    return keys;
  }
  // The plain key gets the lossy code-page form, and the Unicode key gets the full name as UTF-8
  // in base 64.
  return {{key, asWin1252(folder)}, {unicodeKey(key), QString::fromLatin1(folder.toUtf8().toBase64())}};
}

bool SaveFolderINF(const QString& section, const QString& key, const QString& folder, const QString& file) {
  return SaveINFKeys(section, folderINFKeys(section, key, folder, file), file);
}

// Paths are appended as given, duplicates included, and stay until clearUnusableSettings.
void markSettingsUnusable(const QString& path) { unusable() << path; }
void clearUnusableSettings() { unusable().clear(); }

int saveIniRetryCount() { return g_retries; }
void resetSaveIniRetryCount() { g_retries = 0; }

}  // namespace qv
