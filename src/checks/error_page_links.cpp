/*
 * Turns a link clicked in the error pages into an `ErrorPageLink`, and builds the
 * duplicate-instructions links that `classify` later reads back. `classify` decides by the link's
 * start: web address, the errors page, instructions, "BACK", and otherwise a record.
 * `instructionsLink` encodes both identifiers with `encodeId`, so that `splitPair` finds exactly
 * one "-" and undoes the encoding with `decodeId`. `linkOf` turns the address the browser resolved
 * back into the relative text that `classify` expects.
 */
#include "checks/error_page_links.h"

#include "platform/web_address.h"

#include <QDir>

namespace ErrorPageLinks {

namespace {

const QLatin1String instructionsPrefix("INSTRUCTIONS-");

bool needsEncoding(QChar c)
{
    // "-" separates the pair and "_" starts an escape, so both must be encoded; "%", "#" and "?"
    // are encoded because an address would change them.
    return c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('%') || c == QLatin1Char('#')
        || c == QLatin1Char('?');
}

QString encodeId(const QString &id)
{
    QString out;
    out.reserve(id.size());
    for (const QChar c : id) {
        // For example, "I-1" becomes "I_2D1", and "A_B" becomes "A_5FB".
        if (needsEncoding(c))
            out += QLatin1Char('_') + QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// "_" + two hexadecimal digits back to the character; anything else stays as it is.
QString decodeId(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool ok = false;
        // The two digits must fit before the end. A "_" whose digits do not name one of the
        // encoded characters, such as "_41", is copied unchanged, so plain identifiers with "_"
        // survive.
        const int code = text.at(i) == QLatin1Char('_') && i + 2 < text.size() ? text.mid(i + 1, 2).toInt(&ok, 16) : 0;
        if (ok && needsEncoding(QChar(code))) {
            out += QChar(code);
            i += 2;
        } else {
            out += text.at(i);
        }
    }
    return out;
}

// "id1-id2" into its two identifiers; false when no split fits.
bool splitPair(const QString &pair, const std::function<bool(const QString &)> &isPerson, QString &first,
               QString &second)
{
    // Exactly one "-" is the encoded form, so both halves are decoded.
    if (pair.count(QLatin1Char('-')) == 1) {
        const qsizetype at = pair.indexOf(QLatin1Char('-'));
        first = decodeId(pair.left(at));
        second = decodeId(pair.mid(at + 1));
        return !first.isEmpty() && !second.isEmpty();
    }
    // With several "-", each cut is tried from the left, and the first whose two raw halves are
    // both persons wins. Without `isPerson`, such a link stays unsplit.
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
    return false;
}

} // namespace

ErrorPageLink classify(const QString &link, const std::function<bool(const QString &)> &isPerson)
{
    ErrorPageLink result;
    const QString text = link.trimmed();
    if (text.isEmpty())
        return result;
    // A link that `WebAddress::openable` rejects is left as `ignored`.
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
        // "x/GedcomErrors.htm#c3" gives the target "GedcomErrors.htm#c3", while
        // "GedcomErrors.html" is ignored.
        if (target.size() == nameEnd || target.at(nameEnd) == QLatin1Char('#')) {
            result.kind = ErrorPageLink::errorsPage;
            result.target = target;
        }
        return result;
    }
    if (text.startsWith(QLatin1String("INSTRUCTIONS"))) {
        if (text.startsWith(instructionsPrefix)
            && splitPair(text.mid(instructionsPrefix.size()), isPerson, result.first, result.second))
            result.kind = ErrorPageLink::instructions;
        return result;
    }
    if (text == QLatin1String("BACK")) {
        result.kind = ErrorPageLink::back;
        return result;
    }
    result.kind = ErrorPageLink::record;
    const qsizetype hash = text.indexOf(QLatin1Char('#'));
    // "x#I12" becomes "INDI-I12"; a link without "#" is taken as the record name itself.
    result.target = hash < 0 ? text : QLatin1String("INDI-") + text.mid(hash + 1);
    return result;
}

QString instructionsLink(const QString &first, const QString &second)
{
    return instructionsPrefix + encodeId(first) + QLatin1Char('-') + encodeId(second);
}

QString linkOf(const QUrl &url, const QString &pageFolder)
{
    if (url.isLocalFile() && !pageFolder.isEmpty()) {
        QString folder = QDir::cleanPath(pageFolder);
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        const QString path = url.toLocalFile();
        // The trailing "/" keeps a sibling folder with the same prefix from matching.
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
