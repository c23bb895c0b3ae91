#pragma once
// A complete project (every group of settings present, as the English defaults give them) that names
// a GEDCOM file and a chart, for tests that open projects without the missing-settings message.
#include "test_paths.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace TestProjects {

inline QByteArray complete(const QString &gedcom, const QString &tableauType)
{
    QFile file(TestPaths::fixture(QStringLiteral("params/complete-project.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray text = file.readAll();
    text.replace("\ngedcom=\n", "\ngedcom=" + gedcom.toUtf8() + '\n');
    text.replace("\ntableauType=TpedigreeTableau\n", "\ntableauType=" + tableauType.toUtf8() + '\n');
    return text;
}

} // namespace TestProjects
