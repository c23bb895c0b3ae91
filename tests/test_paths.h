#pragma once
// Where tests find their files: small fixtures in the source tree, the third-party corpus beside the
// project, and the built binaries with their shipped data.
#include <QDir>
#include <QString>

namespace TestPaths {
inline QString fixture(const QString &name) { return QStringLiteral(TELLAVINE_FIXTURES "/") + name; }
inline QString corpus(const QString &name) { return QStringLiteral(TELLAVINE_CORPUS "/") + name; }
inline bool haveCorpus() { return QDir(QStringLiteral(TELLAVINE_CORPUS)).exists(); }
inline QString binary(const QString &name) { return QStringLiteral(TELLAVINE_BIN_DIR "/") + name; }
} // namespace TestPaths
