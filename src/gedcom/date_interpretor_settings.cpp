// The parameter section of the date interpreter: its custom lists and the day/month order.
#include "gedcom/date_interpretor.h"

#include "foundation/param_text.h"
#include "foundation/settings_values.h"
#include "foundation/text_shaping.h"

namespace {

const QString keyQualifiers = QStringLiteral("gedcomQualifiers");
const QString keyMonths = QStringLiteral("gedcomMonths");
const QString keyDayBeforeMonth = QStringLiteral("dayBeforeMonth");
const QString keyXlate = QStringLiteral("XlateDates");

// Fills `target` from a comma text; empty items are dropped. Merging keeps the lines already there.
void readCommaList(StringList &target, const QString &commaText, bool merge)
{
    StringList items;
    items.setCommaText(commaText);
    // Replacing empties the list first; merging keeps every line and adds only new ones.
    if (!merge)
        target.clear();
    for (int i = 0; i < items.count(); ++i) {
        const QString item = TextShaping::trimBoth(items.at(i));
        // Items blank after trimming, and items already in the list, are skipped: " ABT=CA ,
        // ABT=CA" adds one "ABT=CA".
        if (!item.isEmpty() && !target.contains(item))
            target.add(item);
    }
}

} // namespace

QString TdateInterpretor::sectionName() { return QStringLiteral("date interpretation"); }

void TdateInterpretor::importFromStringlist(const StringList &section, bool merge)
{
    readCommaList(gedcomQualifiers, section.value(keyQualifiers), merge);
    readCommaList(gedcomMonths, section.value(keyMonths), merge);
    readCommaList(XlateDates, section.value(keyXlate), merge);
    // When merging, a section without the key leaves DayBeforeMonth as it was; when replacing, a
    // missing key gives true.
    if (!merge || section.indexOfName(keyDayBeforeMonth) >= 0)
        DayBeforeMonth = SettingsValues::boolOrDefault(section.value(keyDayBeforeMonth), true);
    // Rebuilds the lookups so that the lists just read take effect.
    setUp();
}

void TdateInterpretor::saveToStringlist(StringList &list) const
{
    // The header line "[date interpretation]", then one key=value line per setting in comma text.
    list.add(u'[' + sectionName() + u']');
    list.add(keyQualifiers + u'=' + gedcomQualifiers.commaText());
    list.add(keyMonths + u'=' + gedcomMonths.commaText());
    list.add(keyDayBeforeMonth + u'=' + SettingsValues::boolToText(DayBeforeMonth));
    list.add(keyXlate + u'=' + XlateDates.commaText());
    // The empty line closes the section.
    list.add(QString());
}

QString TdateInterpretor::loadXlate(const StringList &section)
{
    // Only XlateDates is replaced here; the other lists and DayBeforeMonth keep their values.
    readCommaList(XlateDates, section.value(keyXlate), false);
    return XlateDates.text();
}

void TdateInterpretor::saveXlate(StringList &section) const
{
    const QString line = keyXlate + u'=' + XlateDates.commaText();
    const int index = section.indexOfName(keyXlate);
    // An existing entry is overwritten where it stands, so the order of the section's lines is
    // kept.
    if (index >= 0)
        section.set(index, line);
    else
        section.add(line);
}

void TdateInterpretor::clearFromStringList(StringList &list) { ParamText::removeSection(sectionName(), list); }
