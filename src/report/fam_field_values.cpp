// The values of field references in family phrases ("@MARR.DATE.YEAR", "@DIV.SUMM", "@MARR.PLAC").
#include "report/fam_situation_list.h"

#include "report/date_presentation.h"

#include "gedcom/date_interpretor.h"
#include "gedcom/line_store.h"

namespace {

const QString dateTag = QStringLiteral("DATE");

} // namespace

bool TfamSituationList::fieldValue(const TfamSituation &situation, const Tfamily &family, const QString &reference,
                                   QString &value) const
{
    if (!m_context.store || !m_context.dates)
        return false;
    const Tgedcom &store = *m_context.store;
    const TdateInterpretor &dates = *m_context.dates;
    QStringList tags = reference.split(u'.');
    while (!tags.isEmpty() && tags.last().isEmpty()) // the dot that may close a reference
        tags.removeLast();
    if (tags.size() < 2)
        return false;

    int line = store.locateTag(family.GedcomIndex, tags.first());
    if (line < 0) {
        // "@MARR=_NMR" among the conditions: the private tag plays the standard one's part.
        const QString role = situation.translateTAG(tags.first());
        line = role.isEmpty() ? -1 : store.locateTag(family.GedcomIndex, role);
    }
    if (line < 0)
        return false;

    for (int i = 1; i < tags.size(); ++i) {
        const QString &tag = tags.at(i);
        const bool last = i + 1 == tags.size();
        if (tag == QLatin1String("SUMM")) {
            const QString date = store.getTag(line, dateTag);
            const QString place = store.getTag(line, QStringLiteral("PLAC"));
            if (m_context.globals && m_context.rules) {
                TdatePlaceWriter writer(*m_context.globals, *m_context.rules);
                value = writer.showDatePlaceAsIs(dates.translate(date), place);
            } else {
                value = QStringList{date, place}.join(u' ').trimmed();
            }
            return !value.isEmpty();
        }
        if (tag == dateTag && (last || tags.at(i + 1) == QLatin1String("YEAR"))) {
            const QString date = store.getTag(line, dateTag);
            if (date.isEmpty())
                return false;
            const RdateRecord interpreted = dates.translate(date);
            if (!last) {
                value = interpreted.year == 0 ? QString() : QString::number(interpreted.year);
                return !value.isEmpty();
            }
            // The date alone, in the report's words but without a preposition: the phrase has its
            // own ("on @MARR.DATE"). A date the reader cannot interpret stays as written.
            value = m_context.globals && m_context.rules
                      ? TdateXlator(*m_context.globals, *m_context.rules).showInPhrase(interpreted)
                      : QString();
            if (value.isEmpty())
                value = date;
            return true;
        }
        line = store.locateTag(line, tag);
        if (line < 0)
            return false;
        if (last) {
            value = store.getTagValue(line);
            return !value.isEmpty();
        }
    }
    return false;
}
