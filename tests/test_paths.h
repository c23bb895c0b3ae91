#pragma once
// Where tests find their files: small fixtures in the source tree, the third-party corpus beside the
// project, and the built binaries with their shipped data; and what a file holds.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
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
// Writes `bytes` to `path`, making its folder; false when that fails.
inline bool putFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
// Every file below `folder` (through links too) with what it holds, by its path inside `folder`.
inline QMap<QString, QByteArray> folderSnapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), fileBytes(path));
    }
    return files;
}
} // namespace TestPaths
