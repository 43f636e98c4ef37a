/*
 * Turns error numbers into thrown ProgramError values and texts. raiseError throws at once and
 * fills an empty description from errorText. fileErrorNumber maps a failed file call's errno onto
 * the numbers of err, so file failures are raised like any other run-time error.
 */
#include "runtime/Error.h"

#include <cerrno>

namespace qv {

void raiseError(int number, const QString& description, const QString& source) {
  // An empty description takes the standard text, so raiseError(9, {}) carries "Subscript out of
  // range"; a given description is kept as it stands.
  throw ProgramError(number, description.isEmpty() ? errorText(number) : description, source);
}

QString errorText(int number) {
  switch (number) {
    case 5: return QStringLiteral("Invalid procedure call or argument");
    case 6: return QStringLiteral("Overflow");
    case 9: return QStringLiteral("Subscript out of range");
    case 11: return QStringLiteral("Division by zero");
    case 13: return QStringLiteral("Type mismatch");
    case 52: return QStringLiteral("Bad file name or number");
    case 53: return QStringLiteral("File not found");
    case 57: return QStringLiteral("Device I/O error");
    case 67: return QStringLiteral("Too many files");
    case 70: return QStringLiteral("Permission denied");
    case 75: return QStringLiteral("Path/File access error");
    case 76: return QStringLiteral("Path not found");
    case 91: return QStringLiteral("Object variable or With block variable not set");
    case 340: return QStringLiteral("Control array element does not exist");
    case 343: return QStringLiteral("Object not an array");
    case 380: return QStringLiteral("Invalid property value");
    case 438: return QStringLiteral("Object doesn't support this property or method");
    // Every number not listed, 900 among them, shares this text.
    default: return QStringLiteral("Application-defined or object-defined error");
  }
}

int fileErrorNumber(int systemError) {
  switch (systemError) {
    case ENOENT: return err::FileNotFound;
    case ENOTDIR: return err::PathNotFound;  // a folder on the way is a file
    case EACCES:
    case EPERM: return err::PermissionDenied;
    case EIO: return err::DeviceIO;
    case ENAMETOOLONG: return err::BadFileName;
    case EMFILE:
    case ENFILE: return err::TooManyFiles;
    // Any errno not listed above, such as EEXIST, becomes 75.
    default: return err::PathFileAccess;
  }
}

}  // namespace qv
