#include "platform/TextFile.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStringDecoder>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Opens what stands at `host` for reading, when it is a plain file (links
// followed). It is looked at before it is opened: opening a pipe waits for a
// writer, and opening a device may act on it. It is opened without waiting
// (a pipe put in its place meanwhile does not block) and looked at once more
// through the descriptor. -1 on failure, with the cause in `failure`: the
// system's error (EISDIR for a folder) or what stands there instead.
int openPlainFile(const QString& host, struct stat& st, ReadFailure& failure) {
  const auto fail = [&](int systemError, const QString& notPlain = {}) {
    failure = {systemError, notPlain};
    return -1;
  };
  const auto kindFail = [&](mode_t mode) { return S_ISDIR(mode) ? fail(EISDIR) : fail(0, kindOfFile(mode)); };
  const QByteArray name = QFile::encodeName(host);
  if (::stat(name.constData(), &st) != 0) return fail(errno);
  if (!S_ISREG(st.st_mode)) return kindFail(st.st_mode);
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(errno);
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int error = errno;
    ::close(fd);
    return S_ISREG(st.st_mode) ? fail(error) : kindFail(st.st_mode);
  }
  return fd;
}

// Why readTextFile does not read what the failure found; empty for no file.
QString problemOf(const ReadFailure& why) {
  if (!why.notPlain.isEmpty()) return QStringLiteral("is %1, not a plain file").arg(why.notPlain);
  if (why.systemError == EISDIR) return QStringLiteral("is a folder, not a file");
  if (why.systemError == ENOENT) return {};
  return QStringLiteral("cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(why.systemError)));
}

QString tooLarge() {
  return QStringLiteral("is larger than %1 MB, far more than a settings file holds").arg(kLargestTextFile >> 20);
}

}  // namespace

bool readTextFile(const QString& path, QString& text) {
  const QString host = paths::toHost(path);
  // A file not yet named (settings before an edition is set up) is no file.
  if (host.isEmpty()) return false;
  struct stat st {};
  ReadFailure why;
  const int fd = openPlainFile(host, st, why);
  if (fd < 0) return false;
  const auto closeFile = qScopeGuard([fd] { ::close(fd); });
  if (st.st_size > kLargestTextFile) return false;
  QByteArray bytes;
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    // A file that grew past the bound since it was looked at is not read either.
    if (n < 0 || bytes.size() + n > kLargestTextFile) return false;
    if (n == 0) break;
    bytes.append(chunk, n);
  }
  text = decodeWin1252(bytes);
  return true;
}

QString textFileProblem(const QString& path) {
  const QString host = paths::toHost(path);
  if (host.isEmpty()) return {};
  struct stat st {};
  ReadFailure failure;
  const int fd = openPlainFile(host, st, failure);
  if (fd >= 0) ::close(fd);
  const QString why = fd < 0 ? problemOf(failure) : st.st_size > kLargestTextFile ? tooLarge() : QString();
  return why.isEmpty() ? QString() : host + u' ' + why;
}

bool readFirstLine(const QString& path, qsizetype longest, QString& line, bool& longer, ReadFailure* failure) {
  const QString host = paths::toHost(path);
  ReadFailure why{ENOENT, {}};
  struct stat st {};
  const int fd = host.isEmpty() ? -1 : openPlainFile(host, st, why);
  if (fd < 0) {
    if (failure) *failure = why;
    return false;
  }
  const auto closeFile = qScopeGuard([fd] { ::close(fd); });
  QByteArray bytes;
  longer = false;
  constexpr qsizetype kChunk = 64 * 1024;
  QByteArray chunk(kChunk, Qt::Uninitialized);
  for (;;) {
    const ssize_t got = ::read(fd, chunk.data(), size_t(kChunk));
    if (got < 0) {
      if (errno == EINTR) continue;
      if (failure) *failure = {errno, {}};
      return false;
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
