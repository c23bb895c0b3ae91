#include "settings/globals_steps.h"

#include "foundation/text_shaping.h"

#include <algorithm>

namespace GlobalsSteps {

using GlobalsTable::commaItems;
using GlobalsTable::commaText;

QString uiText(const Tglobals &g, const QString &key) { return g.host ? g.host->uiText(key) : QString(); }

void saveParamVersion(const Tglobals &, QStringList &out) { out.append(QStringLiteral("paramVersion=2")); }

void saveTableauType(const Tglobals &g, QStringList &out)
{
    QString type = g.host ? g.host->currentTableauType() : QString();
    if (type.isEmpty())
        type = g.tableauType;
    out.append(QLatin1String("tableauType=") + type);
}

void saveFocusID(const Tglobals &g, QStringList &out)
{
    // The person in focus now, not the one the project was opened with; with a running program
    // and no focus person the key stays empty.
    const QString id = g.host ? g.host->focusPersonID() : g.focusID;
    out.append(QLatin1String("focusID=") + id);
}

void loadFavourites(Tglobals &g, const TsectionValues &values)
{
    g.favourites.clear();
    for (const QString &item : commaItems(values.value(QStringLiteral("favourites")))) {
        const TextShaping::Split parts = TextShaping::splitAt(QStringLiteral("="), item);
        if (parts.left.isEmpty())
            continue;
        bool ok = false;
        const int count = parts.rest.toInt(&ok);
        g.favourites.append({parts.left, ok ? count : 0});
    }
}

void saveFavourites(const Tglobals &g, QStringList &out)
{
    if (g.favourites.isEmpty())
        return;
    QList<Tfavourite> kept = g.favourites;
    std::stable_sort(kept.begin(), kept.end(), [](const Tfavourite &a, const Tfavourite &b) {
        if (a.count != b.count)
            return a.count > b.count;
        return a.id.compare(b.id, Qt::CaseInsensitive) < 0;
    });
    constexpr int keep = 11;
    if (kept.size() > keep)
        kept.resize(keep);
    // Counts are written relative to the lowest kept one, so they stay small over the years.
    const int lowest = kept.last().count;
    QStringList items;
    for (const Tfavourite &f : kept)
        items.append(f.id + u'=' + QString::number(f.count - lowest));
    out.append(QLatin1String("favourites=") + commaText(items));
}

void saveDefaultDialect(const Tglobals &g, QStringList &out)
{
    out.append(QLatin1String("defaultDialct=") + (g.host ? g.host->defaultDialect() : QString()));
}

void loadCheckForLoops(Tglobals &g, const TsectionValues &) { g.checkForLoops = true; }

void saveIncludeDefined(const Tglobals &, QStringList &out) { out.append(QStringLiteral("IncludeDefined=32639")); }

void fixIncludeItems(Tglobals &g, const TsectionValues &)
{
    // Report items that the file's program version did not know about are switched on.
    g.includeItems |= ~g.includeDefined;
}

void loadSOURCEtags(Tglobals &g, const TsectionValues &values)
{
    const QString value = values.value(QStringLiteral("SOURCEtags"));
    g.SOURCEtags = commaItems(value.isEmpty() ? QString::fromUtf8(defaultSourceTags) : value);
    g.SOURCEtags.removeIf([](const QString &item) { return TextShaping::trimBoth(item).isEmpty(); });
}

void loadShowMonth(Tglobals &g, const TsectionValues &values)
{
    const QString value = values.value(QStringLiteral("showMonth"));
    if (value.isEmpty())
        return;
    const QStringList items = commaItems(value);
    while (g.showMonth.size() < 13)
        g.showMonth.append(QString());
    for (qsizetype i = 1; i <= std::min<qsizetype>(12, items.size() - 1); ++i)
        g.showMonth[i] = items.at(i);
}

QStringList plainOrdinals()
{
    QStringList days;
    for (int i = 0; i <= 31; ++i)
        days.append(QString::number(i));
    return days;
}

void loadOrdinals(Tglobals &g, const TsectionValues &values)
{
    // Day numbers are looked up by index 0 to 31: a missing or short list is completed with the
    // plain numbers, so no reader ever indexes past its end.
    const QString value = values.value(QStringLiteral("ordinals"));
    g.ordinals = value.isEmpty() ? QStringList() : commaItems(value);
    const QStringList plain = plainOrdinals();
    for (qsizetype i = g.ordinals.size(); i < plain.size(); ++i)
        g.ordinals.append(plain.at(i));
}

void loadPrepositions(Tglobals &g, const TsectionValues &values)
{
    g.prepositions = commaItems(values.value(QStringLiteral("Prepositions")));
    std::stable_sort(g.prepositions.begin(), g.prepositions.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

static void readBooks(Tglobals &g, const TsectionValues &values);

void loadDictionaries(Tglobals &g, const TsectionValues &values)
{
    // The reports translate with each set's current book: reading the books anew (a project, or a
    // settings window's Undo) selects the book of the report language again, or the one that was
    // current before when the language is not known, so the translations keep working.
    const bool knownDialect = !g.dialect.isEmpty() && g.dialect != QLatin1String("?");
    Tdictionaries *const sets[] = {&g.OCCUdictionaries, &g.PLACdictionaries, &g.NOTEdictionaries};
    QString selected[3];
    for (int i = 0; i < 3; ++i) {
        const Tbook *current = sets[i]->currentBook();
        selected[i] = knownDialect ? g.dialect : current ? current->dialect : QString();
        sets[i]->Clear();
    }
    readBooks(g, values);
    for (int i = 0; i < 3; ++i)
        if (!selected[i].isEmpty())
            sets[i]->SetCurrent(selected[i]);
}

// The "dictionaries" lines, one book each, up to the first line that is none.
static void readBooks(Tglobals &g, const TsectionValues &values)
{
    for (const QString &line : values.lines()) {
        if (line.size() < 5 || line.startsWith(u'[') || line.at(3) != u'-')
            break;
        const TextShaping::Split parts = TextShaping::splitAt(QStringLiteral(":"), line);
        if (parts.left.isEmpty())
            break;
        Tdictionaries *set = nullptr;
        switch (line.at(0).unicode()) {
        case 'N': set = &g.NOTEdictionaries; break;
        case 'O': set = &g.OCCUdictionaries; break;
        case 'P': set = &g.PLACdictionaries; break;
        default: break;
        }
        if (!set)
            break;
        Tbook book;
        book.dialect = parts.left.mid(4);
        book.lines.setCommaText(parts.rest);
        book.translate = line.at(1) == u'Y';
        book.suppressEmptyCells = line.at(2) == u'Y';
        set->add(std::move(book));
    }
}

void saveDictionaries(const Tglobals &g, QStringList &out)
{
    g.OCCUdictionaries.saveToList(out);
    g.PLACdictionaries.saveToList(out);
    g.NOTEdictionaries.saveToList(out);
}

void loadInfoLabel(Tglobals &g, const TsectionValues &values)
{
    g.info.LoadFromString(values.value(QStringLiteral("TableauInfo")));
    g.info.setHyperlink(uiText(g, QStringLiteral("kqHome")));
    const QString tip = TextShaping::trimBoth(g.info.tooltip()).toUpper();
    if (tip.isEmpty() || tip.startsWith(QLatin1String("TELLAVINE")))
        g.info.setTooltip(QStringLiteral("Tellavine (@DATE)"));
}

void loadHomeLabel(Tglobals &g, const TsectionValues &values)
{
    const QString line = values.value(QStringLiteral("TableauHome"));
    g.home.LoadFromString(line);
    // A line that names no link, as the shipped settings' does, leaves Home linking the catalogue's
    // "KQhome" address, so that a site written on them has a Home that goes somewhere. "hyperlink="
    // with nothing after it is a Home without a link, which the site points out. The catalogue
    // reads keys regardless of case (it is the Info label's "kqHome") and gives a key that begins
    // with a capital its text with a capital: asked for in this spelling, the address stays as
    // written.
    StringList items;
    items.setCommaText(line);
    if (items.indexOfName(QStringLiteral("hyperlink")) < 0 && g.home.hyperlink().isEmpty())
        g.home.setHyperlink(uiText(g, QStringLiteral("kqHome")));
}

void loadStartLabel(Tglobals &g, const TsectionValues &values)
{
    g.start.LoadFromString(values.value(QStringLiteral("TableauStart")));
    if (g.start.hyperlink().isEmpty())
        g.start.setHyperlink(QStringLiteral("#proband"));
}

} // namespace GlobalsSteps
