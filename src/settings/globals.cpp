/*
 * Creates the settings with their defaults and loads and saves them section by section as laid out
 * in GlobalsTable. Each section belongs to the parameter group or the dialect group. A row either
 * has its own load function or is read by key through loadValue, and saving writes a header
 * followed by each row's lines. Also kept here are favourite counts, switching the three
 * dictionary sets to the dialect, label texts from the UI catalogue, and comparing version
 * strings.
 */
#include "settings/globals.h"

#include "settings/globals_steps.h"
#include "settings/globals_table.h"
#include "settings/parameter_source.h"

#include "foundation/param_text.h"

using GlobalsTable::Group;

Tglobals::Tglobals()
    : maleNode(QStringLiteral("Man"), 60, 30), femaleNode(QStringLiteral("Woman"), 60, 70),
      info(QStringLiteral("Info"), 60, 90), home(QStringLiteral("Home"), 60, 110),
      outline(QStringLiteral("Outline"), 60, 125), textual(QStringLiteral("Report"), 60, 155),
      start(QStringLiteral("Start"), 60, 200), blankLabel(QString(), 60, 200)
{
    // The built-in labels are given their names and places before any parameter file is read.
    start.setHyperlink(QStringLiteral("#proband"));
    info.setTooltip(QStringLiteral("Tellavine (@DATE)"));
    blankLabel.enabled = false;
    blankLabel.setItem(QStringLiteral("reveal"), QStringLiteral("0"));
    showMonth = GlobalsTable::commaItems(QStringLiteral(",JAN,FEB,MAR,APR,MAY,JUN,JUL,AUG,SEP,OCT,NOV,DEC"));
    ordinals = GlobalsSteps::plainOrdinals();
    SOURCEtags = GlobalsTable::commaItems(QString::fromUtf8(GlobalsSteps::defaultSourceTags));
    // Every other setting starts at its default; texts that come from the UI catalogue are filled
    // when a parameter file is loaded, because the catalogue is read after the settings exist.
    for (const GlobalsTable::Section &section : GlobalsTable::sections())
        for (const GlobalsTable::Row &row : section.rows)
            if (!row.load && row.defaultKind == GlobalsTable::DefaultKind::Text
                && !std::holds_alternative<TlabelSetting Tglobals::*>(row.field))
                GlobalsTable::loadValue(*this, row, QString());
}

namespace {

void loadRow(Tglobals &g, const GlobalsTable::Row &row, const TsectionValues &values)
{
    const QString key = QLatin1String(row.key);
    const QString value = values.value(key);
    // A list written empty was emptied on purpose: only a missing line takes the built-in list, so
    // an emptied country list does not come back as the built-in one.
    if (const auto *list = std::get_if<QStringList Tglobals::*>(&row.field); list && values.contains(key) && value.isEmpty()) {
        (g.**list).clear();
        return;
    }
    GlobalsTable::loadValue(g, row, value);
}

} // namespace

void Tglobals::loadSection(const QString &name, const QStringList &lines)
{
    const GlobalsTable::Section *section = GlobalsTable::findSection(name);
    // A section name GlobalsTable does not know is ignored when loading and writes nothing when
    // saving.
    if (!section)
        return;
    const TsectionValues values(lines);
    for (const GlobalsTable::Row &row : section->rows) {
        // A row with its own load function gets all of the section's values. A row with neither a
        // load function nor a key is skipped.
        if (row.load)
            row.load(*this, values);
        else if (row.key)
            loadRow(*this, row, values);
    }
}

void Tglobals::saveSection(const QString &name, StringList &list) const
{
    const GlobalsTable::Section *section = GlobalsTable::findSection(name);
    if (!section)
        return;
    // The section is written with its "[name]" header first, then every row in table order.
    list.add(u'[' + QLatin1String(section->name) + u']');
    for (const GlobalsTable::Row &row : section->rows)
        list.append(GlobalsTable::rowLines(*this, row));
    if (section->blankLineAfter)
        list.add(QString());
}

namespace {
void loadGroup(Tglobals &g, const TparameterSource &source, Group group)
{
    // Sections are loaded in GlobalsTable order, only those of the requested group.
    for (const GlobalsTable::Section &s : GlobalsTable::sections())
        if (s.group == group)
            g.loadSection(QLatin1String(s.name), source.sectionLines(QLatin1String(s.name)));
}

void saveGroup(const Tglobals &g, StringList &list, Group group)
{
    for (const GlobalsTable::Section &s : GlobalsTable::sections())
        if (s.group == group)
            g.saveSection(QLatin1String(s.name), list);
}

const QString reportLayoutP = QStringLiteral("report layout/P");
const QString reportLayoutD = QStringLiteral("report layout/D");
const QString nameFormatP = QStringLiteral("name format/P");
const QString nameFormatD = QStringLiteral("name format/D");
const QString suppressRulesP = QStringLiteral("suppress rules/P");
const QString suppressRulesD = QStringLiteral("suppress rules/D");
} // namespace

void Tglobals::LoadFromList(const TparameterSource &source)
{
    // The parameter group is loaded before the dialect group, and SaveToList writes them in the
    // same order.
    LoadFromPARAMlist(source);
    LoadFromDIALECTlist(source);
}

void Tglobals::LoadFromPARAMlist(const TparameterSource &source) { loadGroup(*this, source, Group::Parameter); }

void Tglobals::LoadFromDIALECTlist(const TparameterSource &source) { loadGroup(*this, source, Group::Dialect); }

void Tglobals::SaveToList(StringList &list) const
{
    SaveToPARAMlist(list);
    SaveToDIALECTlist(list);
}

bool Tglobals::ownsSection(const QString &name, bool dialectPart)
{
    const GlobalsTable::Section *section = GlobalsTable::findSection(name);
    // True only for a known section whose group matches: a dialect section for `dialectPart` true,
    // any other for false.
    return section && (section->group == Group::Dialect) == dialectPart;
}

void Tglobals::SaveToPARAMlist(StringList &list) const { saveGroup(*this, list, Group::Parameter); }

void Tglobals::SaveToDIALECTlist(StringList &list) const { saveGroup(*this, list, Group::Dialect); }

void Tglobals::loadReportLayout(const TparameterSource &source)
{
    // Each pair loads or saves its /P part before its /D part.
    loadSection(reportLayoutP, source.sectionLines(reportLayoutP));
    loadSection(reportLayoutD, source.sectionLines(reportLayoutD));
}

void Tglobals::loadNameFormat(const TparameterSource &source)
{
    loadSection(nameFormatP, source.sectionLines(nameFormatP));
    loadSection(nameFormatD, source.sectionLines(nameFormatD));
}

void Tglobals::loadSuppressRules(const TparameterSource &source)
{
    loadSection(suppressRulesP, source.sectionLines(suppressRulesP));
    loadSection(suppressRulesD, source.sectionLines(suppressRulesD));
}

void Tglobals::saveReportLayout(StringList &list) const
{
    saveSection(reportLayoutP, list);
    saveSection(reportLayoutD, list);
}

void Tglobals::saveNameFormat(StringList &list) const
{
    saveSection(nameFormatP, list);
    saveSection(nameFormatD, list);
}

void Tglobals::saveSuppressRules(StringList &list) const
{
    saveSection(suppressRulesP, list);
    saveSection(suppressRulesD, list);
}

void Tglobals::clearDateFormatsFromList(StringList &list) { ParamText::removeSection(QStringLiteral("date presentation"), list); }

void Tglobals::clearDatePlaceStylesFromList(StringList &list) { ParamText::removeSection(QStringLiteral("dates/places"), list); }

void Tglobals::clearINDIconditionsFromList(StringList &list) { ParamText::removeSection(QStringLiteral("INDI conditions"), list); }

void Tglobals::clearDictionariesFromList(StringList &list) { ParamText::removeSection(QStringLiteral("dictionaries"), list); }

void Tglobals::UpdateFavourites(const QString &focusPersonID)
{
    // An empty ID changes nothing. A known ID counts one more visit; a new one is appended with
    // count 0, so the count tallies visits after the first.
    if (focusPersonID.isEmpty())
        return;
    for (Tfavourite &f : favourites)
        if (f.id == focusPersonID) {
            ++f.count;
            return;
        }
    favourites.append({focusPersonID, 0});
}

void Tglobals::implementChange()
{
    // The host is optional; when present, the project's GEDCOM is opened before the dictionaries
    // are switched.
    if (host)
        host->openProjectGedcom();
    // SetCurrent adds an empty book when a set has none for the dialect, so afterwards each set
    // has a current book.
    OCCUdictionaries.SetCurrent(dialect);
    PLACdictionaries.SetCurrent(dialect);
    NOTEdictionaries.SetCurrent(dialect);
    if (host)
        host->showStatus(host->uiText(QStringLiteral("ReadyToCalculate")));
}

void Tglobals::ImplementLanguageChange()
{
    // The label default texts come from the UI catalogue, so this must run once the catalogue has
    // been read.
    const auto ui = [this](const char *key) { return GlobalsSteps::uiText(*this, QLatin1String(key)); };
    maleNode.defaultTxt = ui("Male");
    femaleNode.defaultTxt = ui("Female");
    info.defaultTxt = ui("Info");
    home.defaultTxt = ui("Home");
    outline.defaultTxt = ui("Outline");
    textual.defaultTxt = ui("Text");
    start.defaultTxt = ui("GotoProband");
}

bool Tglobals::OldVersionBefore(const QString &referenceVersion) const { return versionBefore(oldVersion, referenceVersion); }

bool versionBefore(const QString &older, const QString &reference)
{
    // The first character is dropped and the rest split at dots; parts compare as numbers, and a
    // part toInt cannot read counts as 0.
    QStringList a = older.mid(1).split(u'.');
    QStringList b = reference.mid(1).split(u'.');
    // "V" alone has no parts at all.
    if (older.size() <= 1)
        a.clear();
    if (reference.size() <= 1)
        b.clear();
    qsizetype i = 0;
    for (; i < a.size() && i < b.size(); ++i) {
        const int x = a.at(i).trimmed().toInt();
        const int y = b.at(i).trimmed().toInt();
        if (x != y)
            return x < y;
    }
    // With equal common parts, the older is before only when the reference has more. "V1.2" is
    // before "V1.2.0", equal versions are not, and "V1.10" is not before "V1.9".
    return i < b.size();
}
