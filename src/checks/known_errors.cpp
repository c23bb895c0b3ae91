#include "checks/known_errors.h"

#include <QSaveFile>

bool TknownErrors::writeTo(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("\xEF\xBB\xBF");
    for (const QString &line : lines)
        file.write(line.toUtf8() + "\r\n");
    return file.commit();
}
