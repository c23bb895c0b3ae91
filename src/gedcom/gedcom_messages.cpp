#include "gedcom/gedcom_messages.h"

namespace GedcomMessageText {

QString fill(const QString &templ, const QStringList &args)
{
    QString out;
    int next = 0;
    qsizetype i = 0;
    const qsizetype n = templ.size();
    while (i < n) {
        const qsizetype pct = templ.indexOf(QLatin1Char('%'), i);
        if (pct < 0) {
            out += QStringView(templ).mid(i);
            break;
        }
        out += QStringView(templ).mid(i, pct - i);
        qsizetype j = pct + 1;
        int argument = next++;
        if (j < n && templ[j] >= QLatin1Char('1') && templ[j] <= QLatin1Char('9'))
            argument = templ[j].unicode() - u'1';
        while (j < n && templ[j].unicode() < 128 && templ[j].isLetterOrNumber())
            ++j;
        if (argument < args.size())
            out += args[argument];
        i = j;
    }
    return out;
}

} // namespace GedcomMessageText

QString RecordingGedcomMessages::uiText(const QString &key) const
{
    // Placeholder texts that show the key, so tests can see which text was used.
    return QLatin1Char('[') + key + QLatin1String(" %1 %2 %3]");
}
