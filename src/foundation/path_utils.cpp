#include "foundation/path_utils.h"

#include <QStringList>

namespace PathUtils {

QString shortPath(const QString &path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = p.split(QLatin1Char('/'));
    if (parts.size() < 2)
        return p;
    qsizetype first = parts.size() - 2;
    const QString &folder = parts.at(first);
    if ((folder.startsWith(QLatin1String("KQ")) || folder.startsWith(QLatin1String("kq"))) && first > 0)
        --first;
    return parts.mid(first).join(QLatin1Char('/'));
}

} // namespace PathUtils
