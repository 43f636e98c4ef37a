#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStringDecoder>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Paths.h"

namespace qv {
namespace {

// The code page is single-byte: one table each way, built once from the
// platform's own Windows-1252 codec. Bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) come out as the C1 controls of the same
// number, so every byte survives a read and a write unchanged.
struct CodePage {
  std::array<char16_t, 256> toUnicode{};
  QHash<char16_t, char> toByte;

  CodePage() {
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid()) qFatal("quorvane: no Windows-1252 codec (Qt was built without ICU)");
    QByteArray all(256, '\0');
    for (int b = 0; b < 256; ++b) all[b] = char(b);
    const QString decoded = decoder.decode(all);
    if (decoded.size() != 256) qFatal("quorvane: the Windows-1252 codec is not single-byte");
    for (int b = 0; b < 256; ++b) {
      toUnicode[b] = decoded.at(b).unicode();
      toByte.insert(toUnicode[b], char(b));
    }
  }
};

const CodePage& codePage() {
  static const CodePage page;
  return page;
}

// What a file that is no plain file and no folder is, for messages.
QString kindOfFile(mode_t mode) {
  if (S_ISFIFO(mode)) return QStringLiteral("a named pipe");
  if (S_ISCHR(mode)) return QStringLiteral("a character device");
  if (S_ISBLK(mode)) return QStringLiteral("a block device");
  if (S_ISSOCK(mode)) return QStringLiteral("a socket");
  return QStringLiteral("something other than a file");
}

}  // namespace

QString decodeWin1252(const QByteArray& bytes) {
  const auto& table = codePage().toUnicode;
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (char b : bytes) *out++ = QChar(table[uchar(b)]);
  return text;
}

QByteArray encodeWin1252(const QString& text) {
  const auto& table = codePage().toByte;
  QByteArray bytes;
  bytes.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    // A character outside the basic plane is one unknown character, not two.
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
    bytes.append(table.value(c.unicode(), '?'));
  }
  return bytes;
}

QString asWin1252(const QString& text) { return decodeWin1252(encodeWin1252(text)); }

namespace {

// Why what `st` describes is no file readTextFile reads; empty when it is one.
QString kindProblem(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return QStringLiteral("is a folder, not a file");
  if (!S_ISREG(st.st_mode)) return QStringLiteral("is %1, not a plain file").arg(kindOfFile(st.st_mode));
  if (st.st_size > kLargestTextFile)
    return QStringLiteral("is larger than %1 MB, far more than a settings file holds").arg(kLargestTextFile >> 20);
  return {};
}

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Opens a file for reading as readTextFile reads it: looked at first, so that
// nothing but a plain file is opened, then opened without waiting (a pipe
// put in its place meanwhile does not block) and looked at once more through
// the descriptor. -1 with `why` (empty when there is no file) on failure.
int openPlainFile(const QString& host, QString& why) {
  const QByteArray name = QFile::encodeName(host);
  struct stat st {};
  if (::stat(name.constData(), &st) != 0) {
    why = errno == ENOENT ? QString() : QStringLiteral("cannot be read (%1)").arg(systemError(errno));
    return -1;
  }
  if (!(why = kindProblem(st)).isEmpty()) return -1;
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    why = errno == ENOENT ? QString() : QStringLiteral("cannot be read (%1)").arg(systemError(errno));
    return -1;
  }
  if (::fstat(fd, &st) != 0 || !(why = kindProblem(st)).isEmpty()) {
    if (why.isEmpty()) why = QStringLiteral("cannot be read (%1)").arg(systemError(errno));
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

bool readTextFile(const QString& path, QString& text) {
  const QString host = paths::toHost(path);
  // A file not yet named (settings before an edition is set up) is no file.
  if (host.isEmpty()) return false;
  QString why;
  const int fd = openPlainFile(host, why);
  if (fd < 0) return false;
  QByteArray bytes;
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    // A file that grew past the bound since it was looked at is not read either.
    if (n < 0 || bytes.size() + n > kLargestTextFile) {
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    bytes.append(chunk, n);
  }
  ::close(fd);
  text = decodeWin1252(bytes);
  return true;
}

QString textFileProblem(const QString& path) {
  const QString host = paths::toHost(path);
  if (host.isEmpty()) return {};
  QString why;
  const int fd = openPlainFile(host, why);
  if (fd >= 0) ::close(fd);
  return why.isEmpty() ? QString() : host + u' ' + why;
}

bool readFirstLine(const QString& path, qsizetype longest, QString& line, bool& longer, ReadFailure* failure) {
  auto fail = [&](int systemError, const QString& notPlain = {}) {
    if (failure) *failure = {systemError, notPlain};
    return false;
  };
  const QString host = paths::toHost(path);
  if (host.isEmpty()) return fail(ENOENT);
  const QByteArray name = QFile::encodeName(host);
  // What stands there is looked at before it is opened: opening a pipe waits
  // for a writer, and opening a device may act on it.
  struct stat st {};
  if (::stat(name.constData(), &st) != 0) return fail(errno);
  if (S_ISDIR(st.st_mode)) return fail(EISDIR);
  if (!S_ISREG(st.st_mode)) return fail(0, kindOfFile(st.st_mode));
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(errno);
  const auto closeFile = qScopeGuard([fd] { ::close(fd); });
  // The file may have been replaced since it was looked at.
  if (::fstat(fd, &st) != 0) return fail(errno);
  if (!S_ISREG(st.st_mode)) return fail(S_ISDIR(st.st_mode) ? EISDIR : 0, kindOfFile(st.st_mode));
  QByteArray bytes;
  longer = false;
  constexpr qsizetype kChunk = 64 * 1024;
  QByteArray chunk(kChunk, Qt::Uninitialized);
  for (;;) {
    const ssize_t got = ::read(fd, chunk.data(), size_t(kChunk));
    if (got < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    qsizetype end = 0;
    while (end < got && chunk[end] != '\r' && chunk[end] != '\n') ++end;
    bytes.append(chunk.constData(), end);
    if (bytes.size() > longest) {
      bytes.truncate(longest);
      longer = true;
      break;
    }
    if (end < got || got == 0) break;  // the line ends, or the file does
  }
  line = decodeWin1252(bytes);
  return true;
}

bool writeTextFile(const QString& path, const QString& text) {
  const QString host = paths::toHost(path);
  struct stat st {};
  if (host.isEmpty() || (::stat(QFile::encodeName(host).constData(), &st) == 0 && !S_ISREG(st.st_mode))) return false;
  QSaveFile file(host);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray bytes = encodeWin1252(text);
  // Flushed here because commit() does not notice a failure of its own final
  // flush and would put a cut-off file in place of the old one.
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace qv
