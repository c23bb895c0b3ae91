#include "checks/error_page_links.h"

#include "platform/web_address.h"

#include <QDir>

namespace ErrorPageLinks {

namespace {

// "id1-id2" into its two identifiers; false when no split fits.
bool splitPair(const QString &pair, const std::function<bool(const QString &)> &isPerson, QString &first,
               QString &second)
{
    if (isPerson) {
        for (qsizetype at = pair.indexOf(QLatin1Char('-')); at >= 0; at = pair.indexOf(QLatin1Char('-'), at + 1)) {
            const QString a = pair.left(at), b = pair.mid(at + 1);
            if (!a.isEmpty() && !b.isEmpty() && isPerson(a) && isPerson(b)) {
                first = a;
                second = b;
                return true;
            }
        }
    }
    const QStringList parts = pair.split(QLatin1Char('-'));
    if (parts.size() != 2 || parts[0].isEmpty() || parts[1].isEmpty())
        return false;
    first = parts[0];
    second = parts[1];
    return true;
}

} // namespace

ErrorPageLink classify(const QString &link, const std::function<bool(const QString &)> &isPerson)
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
        // "INSTRUCTIONS-" + id1 + "-" + id2
        const QLatin1String prefix("INSTRUCTIONS-");
        if (text.startsWith(prefix) && splitPair(text.mid(prefix.size()), isPerson, result.first, result.second))
            result.kind = ErrorPageLink::instructions;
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
