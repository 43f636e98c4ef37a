#pragma once
// The names of the screens built into the program, one per layout file.
#include <QDir>
#include <QStringList>

namespace qv::test {

inline QStringList builtInScreens() {
  QStringList names;
  for (const QString& file : QDir(QStringLiteral(":/screens")).entryList({QStringLiteral("*.json")}, QDir::Files))
    names << file.chopped(5);
  return names;
}

}  // namespace qv::test
