#include "checks/error_page_links.h"

#include "platform/web_address.h"

#include <QDir>

namespace ErrorPageLinks {

ErrorPageLink classify(const QString &link)
{
    ErrorPageLink result;
    const QString text = link.trimmed();
    if (text.isEmpty())
        return result;
    if (text.startsWith(QLatin1String("http"), Qt::CaseInsensitive)) {
        QString address = text;
        address.replace(QLatin1Char(' '), QLatin1String("%20"));
        result.url = WebAddress::openable(address);
        if (!result.url.isEmpty())
            result.kind = ErrorPageLink::webPage;
        return result;
    }
    if (text.contains(QLatin1String("GedcomErrors.htm"))) {
        // Only the page name and its anchor: the page is always taken from the page folder, and
        // nothing may follow the name but an anchor.
        const QString target = text.mid(text.indexOf(QLatin1String("GedcomErrors.htm")));
        const qsizetype nameEnd = QLatin1String("GedcomErrors.htm").size();
        if (target.size() == nameEnd || target.at(nameEnd) == QLatin1Char('#')) {
            result.kind = ErrorPageLink::errorsPage;
            result.target = target;
        }
        return result;
    }
    if (text.startsWith(QLatin1String("INSTRUCTIONS"))) {
        // "INSTRUCTIONS-" + id1 + "-" + id2; identifiers hold no "-".
        const QStringList parts = text.split(QLatin1Char('-'));
        if (parts.size() == 3 && parts[0] == QLatin1String("INSTRUCTIONS") && !parts[1].isEmpty() && !parts[2].isEmpty()) {
            result.kind = ErrorPageLink::instructions;
            result.first = parts[1];
            result.second = parts[2];
        }
        return result;
    }
    if (text == QLatin1String("BACK")) {
        result.kind = ErrorPageLink::back;
        return result;
    }
    result.kind = ErrorPageLink::record;
    const qsizetype hash = text.indexOf(QLatin1Char('#'));
    result.target = hash < 0 ? text : QLatin1String("INDI-") + text.mid(hash + 1);
    return result;
}

QString linkOf(const QUrl &url, const QString &pageFolder)
{
    if (url.isLocalFile() && !pageFolder.isEmpty()) {
        QString folder = QDir::cleanPath(pageFolder);
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        const QString path = url.toLocalFile();
        if (path.startsWith(folder)) {
            QString link = path.mid(folder.size());
            if (url.hasFragment())
                link += QLatin1Char('#') + url.fragment(QUrl::FullyDecoded);
            return link;
        }
    }
    return url.toString(QUrl::FullyDecoded);
}

} // namespace ErrorPageLinks
