#pragma once
// Where tests find their files: small fixtures in the source tree, the third-party corpus beside the
// project, and the built binaries with their shipped data; and what a file holds.
#include <QDir>
#include <QFile>
#include <QString>

namespace TestPaths {
inline QString fixture(const QString &name) { return QStringLiteral(TELLAVINE_FIXTURES "/") + name; }
inline QString corpus(const QString &name) { return QStringLiteral(TELLAVINE_CORPUS "/") + name; }
inline bool haveCorpus() { return QDir(QStringLiteral(TELLAVINE_CORPUS)).exists(); }
inline QString binary(const QString &name) { return QStringLiteral(TELLAVINE_BIN_DIR "/") + name; }
// What a file holds; empty when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace TestPaths
