/*
 * Implements the layout model over the live Tglobals of the context. Three static tables (items,
 * flags, texts) bind a UI text key and an English caption to a bit of includeItems or to a member
 * pointer of Tglobals, so a window can build its controls from them and write back through the
 * matching setter. Every setter compares first, then writes and calls notify only on a difference,
 * so `changed` fires once per real change. The FAM phrasing lives in the one string
 * uniformPhrasing: a bare convention name means uniform, "&name" means by type while keeping the
 * name.
 */
#include "report/forms/report_layout_model.h"

#include "report/fam_situation_list.h"
#include "report/report.h"

#include "settings/globals.h"

#include <QDir>

// A function-local static, built on the first call and shared by every model; its order is the
// order the window shows.
const std::vector<TreportLayoutModel::Item> &TreportLayoutModel::items()
{
    using namespace ReportItems;
    static const std::vector<Item> list = {
        {QStringLiteral("IncludeLifeEvents"), QStringLiteral("Life events (birth, baptism, death, burial)"), lifeEvents},
        {QStringLiteral("IncludeOccupation"), QStringLiteral("Occupation"), occupation},
        {QStringLiteral("IncludeParents"), QStringLiteral("Parents"), parents},
        {QStringLiteral("IncludeRelations"), QStringLiteral("Relations"), relations},
        {QStringLiteral("IncludeMarriageDates"), QStringLiteral("Marriage and divorce date/place"), 0x0010},
        {QStringLiteral("IncludePartnerDetails"), QStringLiteral("Partner details"), partnerDetails},
        {QStringLiteral("IncludePartnerLife"), QStringLiteral("Life events of partner"), partnerLife},
        {QStringLiteral("IncludePartnerParents"), QStringLiteral("Parents of partner"), partnerParents},
        {QStringLiteral("IncludeEarlierRelations"), QStringLiteral("Earlier relations of partner"), partnerRelations},
        {QStringLiteral("IncludeLaterRelations"), QStringLiteral("Later relations of partner"), 0x0800},
        {QStringLiteral("IncludeChildren"), QStringLiteral("Children"), children},
        {QStringLiteral("IncludeNotes"), QStringLiteral("Gedcom NOTE"), notes},
        {QStringLiteral("IncludeSources"), QStringLiteral("Gedcom SOURce"), sources},
        {QStringLiteral("IncludePhotos"), QStringLiteral("Photo's"), photos},
    };
    return list;
}

// An item counts as included when any bit of `bit` is set in includeItems.
bool TreportLayoutModel::included(int bit) const { return (m_c.globals.includeItems & bit) != 0; }

void TreportLayoutModel::setIncluded(int bit, bool on)
{
    // Only the given bit changes, e.g. includeItems 6 (binary 110) with bit 2: off gives 4, on
    // keeps 6.
    int value = on ? m_c.globals.includeItems | bit : m_c.globals.includeItems & ~bit;
    // Ticking "Parents" sets partnerParents in the same value, so one write and one notify cover
    // both; unticking leaves partnerParents as it was.
    if (bit == ReportItems::parents && on)
        value |= ReportItems::partnerParents;
    // setNumber writes only when the combined value differs, so re-ticking a ticked box does not
    // call `changed`.
    setNumber(&Tglobals::includeItems, value);
}

bool TreportLayoutModel::itemEnabled(int bit) const
{
    // Every item except partnerParents is always enabled; partnerParents is locked while parents
    // is included, because setIncluded keeps it on then.
    return bit != ReportItems::partnerParents || !included(ReportItems::parents);
}

const std::vector<TreportLayoutModel::Flag> &TreportLayoutModel::flags()
{
    using G = Tglobals;
    // Each entry holds a member pointer to a bool of Tglobals, which setFlag writes through.
    static const std::vector<Flag> list = {
        {QStringLiteral("OneEventPerLine"), QStringLiteral("Force one event per line"), &G::OneEventPerLine},
        {QStringLiteral("ShowREFN"), QStringLiteral("Show REFN in tooltip"), &G::showREFN},
        {QStringLiteral("ShowRIN"), QStringLiteral("Show RIN in tooltip"), &G::showRIN},
        {QStringLiteral("ParagraphStyle"), QStringLiteral("Paragraph style"), &G::Paragraphstyle},
        {QStringLiteral("ParagraphLifespan"), QStringLiteral("With lifespan data"), &G::ParaLifespan},
        {QStringLiteral("AddNameIndex"), QStringLiteral("Add index of names"), &G::makeNameIndex},
        {QStringLiteral("ReportNoteTruncation"), QStringLiteral("Report NOTE truncation"), &G::NOTEtruncReport},
        {QStringLiteral("NoteOnNewLine"), QStringLiteral("Start each NOTE on a new line"), &G::NOTEonNewLine},
    };
    return list;
}

const std::vector<TreportLayoutModel::Text> &TreportLayoutModel::texts()
{
    using G = Tglobals;
    // Each entry holds a member pointer to a QString of Tglobals, which setText writes through.
    static const std::vector<Text> list = {
        {QStringLiteral("LinkText"), QStringLiteral("Link to tableau: text"), &G::linkText},
        {QStringLiteral("LinkTooltip"), QStringLiteral("Link to tableau: tooltip"), &G::linkTooltip},
        {QStringLiteral("GenerationHeaders"), QStringLiteral("(Generation) section headers"), &G::generation},
        {QStringLiteral("HTMLcharset"), QStringLiteral("HTML charset"), &G::charset},
        {QStringLiteral("SearchTextLabel"), QStringLiteral("Search text"), &G::searchText},
        {QStringLiteral("SearchExampleLabel"), QStringLiteral("Search example"), &G::searchExample},
        {QStringLiteral("TrailerLabel"), QStringLiteral("Trailer (at end of report)"), &G::trailer},
        {QStringLiteral("NotePhraseLabel"), QStringLiteral("Note phrase"), &G::NOTEphrase},
        {QStringLiteral("NotesSectionLabel"), QStringLiteral("NOTES section header"), &G::NOTEsection},
        {QStringLiteral("SourcePhraseLabel"), QStringLiteral("Source phrase"), &G::SOURCEphrase},
        {QStringLiteral("SourcesSectionLabel"), QStringLiteral("SOURCES section header"), &G::SOURCEsection},
    };
    return list;
}

// `changed` may be unset, so it is tested before the call.
void TreportLayoutModel::notify()
{
    if (changed)
        changed();
}

// setFlag, setText, setNumber and setLines share one pattern: write through the member pointer
// only when the value differs, then notify; an equal value leaves settings and example untouched.
void TreportLayoutModel::setFlag(bool Tglobals::*field, bool on)
{
    if (m_c.globals.*field == on)
        return;
    m_c.globals.*field = on;
    notify();
}

void TreportLayoutModel::setText(QString Tglobals::*field, const QString &text)
{
    if (m_c.globals.*field == text)
        return;
    m_c.globals.*field = text;
    notify();
}

void TreportLayoutModel::setNumber(int Tglobals::*field, int value)
{
    if (m_c.globals.*field == value)
        return;
    m_c.globals.*field = value;
    notify();
}

void TreportLayoutModel::setLines(QStringList Tglobals::*field, const QStringList &lines)
{
    if (m_c.globals.*field == lines)
        return;
    m_c.globals.*field = lines;
    notify();
}

void TreportLayoutModel::setPhotoDirectory(const QString &folder)
{
    QString text = folder.trimmed();
    // Only a non-empty entry gets a delimiter; a trailing slash or backslash is accepted as is,
    // otherwise the platform separator is appended, so "photos" becomes "photos/" on Unix and
    // "photos/" stays unchanged. An empty entry is stored empty.
    if (!text.isEmpty() && !text.endsWith(u'/') && !text.endsWith(u'\\'))
        text += QDir::separator();
    setText(&Tglobals::reportPhotoDir, text);
}

QStringList TreportLayoutModel::conventionNames() const { return m_c.situations.conventions().names(); }

bool TreportLayoutModel::uniform() const
{
    // After trimming, "ABC" is uniform, while "&ABC" and an empty setting are not.
    const QString setting = m_c.globals.uniformPhrasing.trimmed();
    return !setting.isEmpty() && !setting.startsWith(u'&');
}

QString TreportLayoutModel::phrasingConvention() const
{
    const QString setting = m_c.globals.uniformPhrasing.trimmed();
    // One leading "&" is stripped, so "&ABC" and "ABC" both give "ABC"; an empty setting gives an
    // empty name.
    return setting.startsWith(u'&') ? setting.mid(1) : setting;
}

void TreportLayoutModel::setPhrasing(bool uniform, const QString &convention)
{
    QString name = convention.trimmed();
    // An empty name falls back to the first convention when there is one; with no conventions it
    // stays empty.
    if (name.isEmpty() && m_c.situations.conventions().count() > 0)
        name = m_c.situations.conventions().name(0);
    // Uniform stores the name bare, by type prefixes "&"; by type with no name stores an empty
    // setting rather than a lone "&", and uniform with no name is also empty, which uniform()
    // reads as not uniform.
    const QString setting = uniform ? name : (name.isEmpty() ? QString() : u'&' + name);
    // The exact stored string is compared, so repeating the current choice skips both
    // forceUniformPhrasing and notify.
    if (setting == m_c.globals.uniformPhrasing)
        return;
    m_c.globals.uniformPhrasing = setting;
    // The situation list gets the same string just written to the settings, so both agree before
    // `changed` is called.
    m_c.situations.forceUniformPhrasing(setting);
    notify();
}
