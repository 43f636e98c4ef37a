#pragma once
// Whole-file text I/O in the Windows ANSI code page (Windows-1252), as every
// file the program reads and writes is stored. Paths are program paths
// ("C:\...") or host paths, as for qv::paths::toHost.
#include <QByteArray>
#include <QString>

namespace qv {

QString decodeWin1252(const QByteArray& bytes);
// Characters with no Windows-1252 byte become "?".
QByteArray encodeWin1252(const QString& text);
// The text as a Windows-1252 file holds it: "?" for what has no byte there.
QString asWin1252(const QString& text);

// The most a file read whole may hold: 4 MB, some two hundred times the
// largest settings file (the K-1 code lists, under 20 KB; a user's settings
// with every key at its longest stay under 40 KB), yet read in a moment.
inline constexpr qint64 kLargestTextFile = 4 * 1024 * 1024;

// Reads the whole file; false when it cannot be opened, or is no plain file
// (links followed) of at most kLargestTextFile bytes: a named pipe is not
// waited on, a device not read without end.
bool readTextFile(const QString& path, QString& text);

// Why a file could not be read, as the system tells it.
struct ReadFailure {
  int systemError = 0;  // errno of the call that failed (EISDIR for a folder)
  QString notPlain;     // what stands there when it is no plain file: "a named pipe", ...
};

// Why readTextFile cannot read the file, as "<host path> is ..."; empty when
// it can, or when there is no file.
QString textFileProblem(const QString& path);
// Reads the file's first line, up to its first CR or LF, and no more than
// `longest` characters of it: nothing after them is read, however large the
// file. `longer` says the line goes on past them. Only a plain file (after
// links) is read: a pipe or a device is never opened for reading. False when
// the file cannot be opened or read, with the cause in `failure`.
bool readFirstLine(const QString& path, qsizetype longest, QString& line, bool& longer, ReadFailure* failure = nullptr);
// Replaces the file atomically (write beside, then rename), so a failed write
// never destroys the file it replaces. False on any failure, and when what
// is there (links followed) is no plain file: nothing is written into a pipe
// or a device, nor put in its place.
bool writeTextFile(const QString& path, const QString& text);

}  // namespace qv
