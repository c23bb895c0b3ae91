#include "site/genealogy_text.h"

#include "site/genealogy_report.h"
#include "site/html_page.h"
#include "site/pedigree_text.h"
#include "site/person_links.h"

#include "charts/genealogy_tableau.h"
#include "model/family.h"
#include "model/individual.h"
#include "model/name_list.h"

namespace {
const QString crlf = QStringLiteral("\r\n");
} // namespace

TgenealogyText::TgenealogyText(TgenealogyTableau &chart, TgenealogyReport &report, const TsiteFiles &files)
    : m_chart(chart), m_report(report), m_files(files)
{
    for (const TtableauNode *node : m_chart.Nodes) {
        if (!node->reference)
            continue;
        auto &boxes = m_boxes[node->reference];
        if (!boxes.first)
            boxes.first = node;
        else if (!boxes.second)
            boxes.second = node;
    }
}

QString TgenealogyText::chartLink(const Tindividual &person, const QString &name, const QString &cls) const
{
    return PersonLinks::chartLink(m_chart.HyperlinkStyle, m_files, person.ID, name, cls);
}

QString TgenealogyText::numberCell(const TtableauNode &node, const QString &cls, bool named) const
{
    HtmlPage::Anchor a;
    a.cls = cls;
    // Named with the web identifier, which every link to the entry uses, whatever the link style.
    if (named)
        a.name = PersonLinks::webID(m_chart.HyperlinkStyle, node.reference->ID);
    if (node.Stem && node.Stem->reference)
        a.href = PersonLinks::bookmark(m_chart.HyperlinkStyle, node.Stem->reference->ID);
    a.title = m_report.RINtooltip(node.reference);
    a.text = TgenealogyTableau::numberLabel(node);
    const QString cell = HtmlPage::anchor(a);
    // An anchor with neither a name nor a link is plain text; the class still marks the number.
    if (a.name.isEmpty() && a.href.isEmpty() && !cls.isEmpty())
        return QStringLiteral("<span class=") + cls + u'>' + cell + QStringLiteral("</span>");
    return cell;
}

QString TgenealogyText::childReference(const Tindividual &child) const
{
    const TtableauNode *node = m_children.value(&child);
    if (!node)
        return QString();
    HtmlPage::Anchor a;
    a.href = PersonLinks::bookmark(m_chart.HyperlinkStyle, child.ID);
    a.title = m_report.RINtooltip(&child);
    a.text = TgenealogyTableau::numberLabel(*node);
    QString reference = u'[' + HtmlPage::anchor(a);
    const auto boxes = m_boxes.value(&child);
    if (const TtableauNode *other = boxes.first == node ? boxes.second : boxes.first)
        reference += QStringLiteral(" = ") + TgenealogyTableau::numberLabel(*other);
    return reference + u']';
}

QString TgenealogyText::entry(const TtableauNode &node)
{
    Tindividual *person = node.reference;
    const QString cls = m_report.showParagraphstyle() && m_report.HTMLstyle() ? QStringLiteral("p") : QString();
    if (person->reported || node.dualTrace) {
        // The second box of a person: the name and where the entry is.
        if (TnameList *names = m_report.names())
            names->reportReference = person;
        const QString text = chartLink(*person, m_report.nameInSentence(*person), cls) +
                             m_report.tableauReference(person) + QStringLiteral("&nbsp;<br>&nbsp;");
        return QStringLiteral("<tr><td valign=top>") + numberCell(node, cls, false) + QStringLiteral("&nbsp;&nbsp;<td>") +
               text + QStringLiteral("&nbsp;</tr>");
    }
    person->reported = true;
    // The children's boxes follow in the next generation, and the children lists of this entry
    // refer to them.
    m_children.clear();
    for (const TtableauNode *leaf : node.Leaves) {
        m_toDo.push_back(leaf);
        if (leaf->reference)
            m_children.insert(leaf->reference, leaf);
    }
    QString text = m_report.entryHead(*person, cls);
    // A hidden person's relations are told only when the privacy rules reveal names, and then
    // without their dates and places (those would say what the rules hide) and without the
    // children, who have entries of their own.
    const bool hidden = m_report.SuppressPerson(person);
    if ((!hidden || m_report.RevealName()) && (m_report.includeItems() & ReportItems::relations)) {
        for (int i = 0; i < person->FAMSlist.count(); ++i) {
            const Tfamily *family = person->getFAMS(i);
            if (!family)
                continue;
            const Tindividual *partner = family->PartnerOf(person);
            const QString equivalence = partner && partner != person ? m_report.tableauReference(partner) : QString();
            if (const QString r = m_report.ShowRelation(i, person, equivalence, !hidden, hidden); !r.isEmpty())
                text += m_report.br() + r;
        }
    }
    m_children.clear();
    if (!text.endsWith(QLatin1String("</TABLE>"), Qt::CaseInsensitive))
        text += QStringLiteral("&nbsp;<br>");
    return QStringLiteral("<tr><td valign=top>") + numberCell(node, cls, true) + QStringLiteral("&nbsp;&nbsp;<td>") +
           text + QStringLiteral("&nbsp;</tr>");
}

QString TgenealogyText::body()
{
    if (m_chart.Nodes.isEmpty())
        return QString();
    for (const TtableauNode *node : m_chart.Nodes)
        if (node->reference)
            node->reference->reported = false;
    m_report.chartLink = [this](const Tindividual &p, const QString &name, const QString &cls) {
        return chartLink(p, name, cls);
    };
    m_report.onChildReference = [this](const Tindividual &child) { return childReference(child); };

    // Generation by generation: the entries of one generation put the boxes of their children in
    // the work list of the next, so each generation is written in the order of its numbers.
    QString rows;
    m_toDo.assign(1, m_chart.Nodes.at(0));
    std::vector<const TtableauNode *> work;
    for (int generation = 1; !m_toDo.empty(); ++generation) {
        work.swap(m_toDo);
        m_toDo.clear();
        QStringList entries;
        for (const TtableauNode *node : work)
            if (node->reference && node->visible)
                entries << entry(*node);
        if (!entries.isEmpty())
            rows += TpedigreeText::generationRow(m_report, generation) + crlf + entries.join(crlf) + crlf;
    }
    if (TnameList *names = m_report.names())
        names->reportReference = nullptr;
    m_report.onChildReference = nullptr;
    m_report.chartLink = nullptr;
    return rows;
}
