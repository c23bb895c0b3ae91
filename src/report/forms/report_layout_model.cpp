#include "report/forms/report_layout_model.h"

#include "report/fam_situation_list.h"
#include "report/report.h"

#include "settings/globals.h"

#include <QDir>

const std::vector<TreportLayoutModel::Item> &TreportLayoutModel::items()
{
    using namespace ReportItems;
    static const std::vector<Item> list = {
        {QStringLiteral("Life events (birth, baptism, death, burial)"), lifeEvents},
        {QStringLiteral("Occupation"), occupation},
        {QStringLiteral("Parents"), parents},
        {QStringLiteral("Relations"), relations},
        {QStringLiteral("Marriage and divorce date/place"), 0x0010},
        {QStringLiteral("Partner details"), partnerDetails},
        {QStringLiteral("Life events of partner"), partnerLife},
        {QStringLiteral("Parents of partner"), partnerParents},
        {QStringLiteral("Earlier relations of partner"), partnerRelations},
        {QStringLiteral("Later relations of partner"), 0x0800},
        {QStringLiteral("Children"), children},
        {QStringLiteral("Gedcom NOTE"), notes},
        {QStringLiteral("Gedcom SOURce"), sources},
        {QStringLiteral("Photo's"), photos},
    };
    return list;
}

bool TreportLayoutModel::included(int bit) const { return (m_c.globals.includeItems & bit) != 0; }

void TreportLayoutModel::setIncluded(int bit, bool on)
{
    int value = on ? m_c.globals.includeItems | bit : m_c.globals.includeItems & ~bit;
    if (bit == ReportItems::parents && on)
        value |= ReportItems::partnerParents;
    setNumber(&Tglobals::includeItems, value);
}

bool TreportLayoutModel::itemEnabled(int bit) const
{
    return bit != ReportItems::partnerParents || !included(ReportItems::parents);
}

const std::vector<TreportLayoutModel::Flag> &TreportLayoutModel::flags()
{
    using G = Tglobals;
    static const std::vector<Flag> list = {
        {QStringLiteral("Force one event per line"), &G::OneEventPerLine},
        {QStringLiteral("Show REFN in tooltip"), &G::showREFN},
        {QStringLiteral("Show RIN in tooltip"), &G::showRIN},
        {QStringLiteral("Paragraph style"), &G::Paragraphstyle},
        {QStringLiteral("With lifespan data"), &G::ParaLifespan},
        {QStringLiteral("Add index of names"), &G::makeNameIndex},
        {QStringLiteral("Report NOTE truncation"), &G::NOTEtruncReport},
        {QStringLiteral("Start each NOTE on a new line"), &G::NOTEonNewLine},
    };
    return list;
}

const std::vector<TreportLayoutModel::Text> &TreportLayoutModel::texts()
{
    using G = Tglobals;
    static const std::vector<Text> list = {
        {QStringLiteral("Link to tableau: text"), &G::linkText},
        {QStringLiteral("Link to tableau: tooltip"), &G::linkTooltip},
        {QStringLiteral("(Generation) section headers"), &G::generation},
        {QStringLiteral("HTML charset"), &G::charset},
        {QStringLiteral("Search text"), &G::searchText},
        {QStringLiteral("Search example"), &G::searchExample},
        {QStringLiteral("Trailer (at end of report)"), &G::trailer},
        {QStringLiteral("Note phrase"), &G::NOTEphrase},
        {QStringLiteral("NOTES section header"), &G::NOTEsection},
        {QStringLiteral("Source phrase"), &G::SOURCEphrase},
        {QStringLiteral("SOURCES section header"), &G::SOURCEsection},
    };
    return list;
}

void TreportLayoutModel::notify()
{
    if (changed)
        changed();
}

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
    if (!text.isEmpty() && !text.endsWith(u'/') && !text.endsWith(u'\\'))
        text += QDir::separator();
    setText(&Tglobals::reportPhotoDir, text);
}

QStringList TreportLayoutModel::conventionNames() const { return m_c.situations.conventions().names(); }

bool TreportLayoutModel::uniform() const
{
    const QString setting = m_c.globals.uniformPhrasing.trimmed();
    return !setting.isEmpty() && !setting.startsWith(u'&');
}

QString TreportLayoutModel::phrasingConvention() const
{
    const QString setting = m_c.globals.uniformPhrasing.trimmed();
    return setting.startsWith(u'&') ? setting.mid(1) : setting;
}

void TreportLayoutModel::setPhrasing(bool uniform, const QString &convention)
{
    QString name = convention.trimmed();
    if (name.isEmpty() && m_c.situations.conventions().count() > 0)
        name = m_c.situations.conventions().name(0);
    const QString setting = uniform ? name : (name.isEmpty() ? QString() : u'&' + name);
    if (setting == m_c.globals.uniformPhrasing)
        return;
    m_c.globals.uniformPhrasing = setting;
    m_c.situations.forceUniformPhrasing(setting);
    notify();
}
