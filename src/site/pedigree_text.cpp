/*
 * Writes the ancestor chart's text page. body() walks the chart's nodes generation by generation
 * and turns each box into a table row: a numbered anchor cell, then the person's report text. A
 * husband followed by his wife, numbered one higher, share one couple entry. The constructor
 * records each person's first non-dual box. Later boxes of the same person, and anyone already
 * reported, get only a name linked to the chart and a reference to that first entry. While body()
 * runs, the report holds callbacks into this object, which are cleared at its end; from generation
 * 32 on, renumber() replaces ancestor numbers with generation-and-position labels before that
 * generation's entries are written.
 */
#include "site/pedigree_text.h"

#include "site/html_page.h"
#include "site/pedigree_report.h"
#include "site/person_links.h"

#include "charts/pedigree_tableau.h"
#include "foundation/html_escape.h"
#include "foundation/ui_text.h"
#include "model/family.h"
#include "model/individual.h"
#include "report/language_rules.h"
#include "report/report_text.h"
#include "model/name_list.h"
#include "settings/globals.h"

namespace {
const QString crlf = QStringLiteral("\r\n");
// Generations from this one on get their numbers renumbered within the generation.
constexpr int firstRenumbered = 32;
} // namespace

TpedigreeText::TpedigreeText(TpedigreeTableau &chart, TpedigreeReport &report, const TsiteFiles &files)
    : m_chart(chart), m_report(report), m_files(files)
{
    // Only a person's first non-dual box is kept, so every reference to that person points at one
    // entry even when the person has several boxes.
    for (const TtableauNode *node : m_chart.Nodes)
        if (node->reference && !node->dualTrace && !m_firstNode.contains(node->reference))
            m_firstNode.insert(node->reference, node);
}

QString TpedigreeText::generationRow(int generation) const { return generationRow(m_report, generation); }

QString TpedigreeText::generationRow(const Treport &report, int generation)
{
    // The globals' generation phrase is filled with the roman numeral, so generation 3 is shown as
    // "III".
    const QString phrase = TUI::Format1(report.globals().generation, HtmlPage::roman(generation));
    return QStringLiteral("<tr>\r\n<td><td><br><center>") + report.grayBold(HtmlEscape::text(phrase)) +
           QStringLiteral("</center><br>&nbsp;</tr>");
}

QString TpedigreeText::numberLabel(const TtableauNode &node) const
{
    // Below generation 32 the label is the ancestor number itself; from there on it is
    // "generation.position", e.g. "33.5", with the position stored by renumber() for this node.
    if (node.GenNr < firstRenumbered)
        return QString::number(node.Pnr);
    return QString::number(node.GenNr) + u'.' + QString::number(m_renumbered.value(&node));
}

void TpedigreeText::renumber(int generation, const QList<const TtableauNode *> &nodes)
{
    if (generation < firstRenumbered)
        return;
    // A wife right after her husband takes his number + 1, a man the next even number, anyone
    // else (a woman without her husband before her) a number of her own.
    int a = 0;
    qint64 previous = -1;
    for (const TtableauNode *n : nodes) {
        // The wife test looks only at the previous box's number, not at that person's sex;
        // previous starts at -1.
        const bool wife = n->reference && n->reference->sex != u'M' && n->Pnr == previous + 1;
        if (wife) {
            m_renumbered.insert(n, a + 1);
        } else if (n->reference && n->reference->sex == u'M') {
            m_renumbered.insert(n, a + 2);
            a += 2;
        } else {
            m_renumbered.insert(n, a + 3);
            a += 4;
        }
        previous = n->Pnr;
    }
}

QString TpedigreeText::chartLink(const Tindividual &person, const QString &name, const QString &cls) const
{
    return PersonLinks::chartLink(m_chart.HyperlinkStyle, m_files, person.ID, name, cls);
}

QString TpedigreeText::reference(const Tindividual &person) const
{
    const TtableauNode *node = m_firstNode.value(&person);
    if (!node)
        return QString();
    // In renumbered generations the reference shows the UI text "eqHere" instead of a number.
    const QString label = node->GenNr >= firstRenumbered ? m_chart.uiText(QStringLiteral("eqHere")) : numberLabel(*node);
    // Plain text gives " (12)"; HTML gives the report's reference word and the label linked to the
    // person's bookmark, with the record tooltip.
    if (!m_report.HTMLstyle())
        return QStringLiteral(" (") + label + u')';
    HtmlPage::Anchor a;
    a.href = PersonLinks::bookmark(m_chart.HyperlinkStyle, person.ID);
    a.title = m_report.RINtooltip(&person);
    a.text = label;
    return QStringLiteral(" (") + HtmlEscape::text(m_report.globals().reference) + u' ' + HtmlPage::anchor(a) + u')';
}

QString TpedigreeText::numberCell(const TtableauNode &node, const QString &cls) const
{
    HtmlPage::Anchor a;
    a.cls = cls;
    // The cell is the person's anchor that references link to; node.reference must not be null.
    // When the box has leaves and the first one has a person, the number links on to that person's
    // bookmark.
    a.name = PersonLinks::webID(m_chart.HyperlinkStyle, node.reference->ID);
    if (!node.Leaves.isEmpty() && node.Leaves.at(0)->reference)
        a.href = PersonLinks::bookmark(m_chart.HyperlinkStyle, node.Leaves.at(0)->reference->ID);
    a.title = m_report.RINtooltip(node.reference);
    a.text = numberLabel(node);
    return HtmlPage::anchor(a);
}

QString TpedigreeText::row(const TtableauNode &node, const QString &cls, const QString &text) const
{
    return QStringLiteral("<tr><td valign=top>") + numberCell(node, cls) + QStringLiteral("&nbsp;&nbsp;<td>") + text +
           QStringLiteral("&nbsp;</tr>");
}

QString TpedigreeText::nameInSentence(const Tindividual &person) { return m_report.nameInSentence(person); }

QString TpedigreeText::personHead(const Tindividual &person, const QString &cls) { return m_report.entryHead(person, cls); }

QString TpedigreeText::coupleEntry(const TtableauNode &husbandNode, const TtableauNode &wifeNode)
{
    Tindividual *husband = husbandNode.reference, *wife = wifeNode.reference;
    const QString cls = m_report.showParagraphstyle() && m_report.HTMLstyle() ? QStringLiteral("p") : QString();
    const bool relations = m_report.includeItems() & ReportItems::relations;
    // A hidden person's entry tells none of his or her relations (their dates and places, and the
    // partners, would say what the privacy rules hide); the couple's children are listed as the
    // reveal rules allow for each child.
    const bool hisHidden = m_report.SuppressPerson(husband), herHidden = m_report.SuppressPerson(wife);
    QString his = personHead(*husband, cls);
    int together = -1;
    // The first family shared with the wife is kept in together and handled below; every other
    // family's relation is added only when relations are included and the husband is not hidden.
    for (int i = 0; i < husband->FAMSlist.count(); ++i) {
        const Tfamily *family = husband->getFAMS(i);
        if (family && family->PartnerOf(husband) == wife && together < 0)
            together = i;
        else if (relations && !hisHidden)
            if (const QString r = m_report.ShowRelation(i, husband, QString(), true, false); !r.isEmpty())
                his += m_report.br() + r;
    }
    if (together >= 0 && relations && !hisHidden) {
        const bool hidden = herHidden;
        // The wife's entry follows, but the sentence still names her ("He married (1) Anna Berg."),
        // as the stand-in when she is hidden: a phrase cut at its "$" would end in "with." or "(1).".
        const QString marriage = ReportText::finishSentence(m_report.languageRules().substitutePlaceholder(
            m_report.showRelationStartEnd(together, husband, hidden), QStringLiteral("$"), nameInSentence(*wife)));
        if (!marriage.isEmpty())
            his += m_report.br() + marriage;
    }
    // The children of the shared family are listed once, under the wife's entry.
    QString hers = personHead(*wife, cls);
    if (together >= 0)
        if (Tfamily *family = husband->getFAMS(together))
            if (const QString children = m_report.showChildren(*family); !children.isEmpty())
                hers += m_report.br() + children;
    // The wife's other relations, skipping every family whose partner is this husband.
    for (int i = 0; relations && !herHidden && i < wife->FAMSlist.count(); ++i) {
        const Tfamily *family = wife->getFAMS(i);
        if (family && family->PartnerOf(wife) == husband)
            continue;
        if (const QString r = m_report.ShowRelation(i, wife, QString(), true, false); !r.isEmpty())
            hers += m_report.br() + r;
    }
    // Both are marked reported, so any later box of either gets only the short reference entry;
    // reportReference is cleared so no person stays set after the couple's texts.
    husband->reported = wife->reported = true;
    if (TnameList *names = m_report.names())
        names->reportReference = nullptr;
    return row(husbandNode, cls, his) + crlf + row(wifeNode, cls, hers);
}

QString TpedigreeText::entry(const TtableauNode &node)
{
    Tindividual *person = node.reference;
    const QString cls = m_report.showParagraphstyle() && m_report.HTMLstyle() ? QStringLiteral("p") : QString();
    QString text;
    // A dual-trace box always takes this branch, even for a person not yet reported.
    if (person->reported || node.dualTrace) {
        // The second box of a person: the name and where the first entry is.
        text = chartLink(*person, nameInSentence(*person), cls) + reference(*person) + QStringLiteral("&nbsp;<br>&nbsp;");
    } else if (node.GenNr == 1 && m_chart.ProbandStyle == psSiblings && person->BirthFamily()) {
        // The proband's box holds all children of the parents: each gets an anchor and a text.
        const Tfamily *parents = person->BirthFamily();
        QStringList texts;
        for (int i = 0; i < parents->childCount(); ++i) {
            Tindividual *child = parents->getChild(i);
            if (!child)
                continue;
            if (TnameList *names = m_report.names())
                names->reportReference = child;
            // The proband's anchor is the number cell's.
            QString one = child == person ? QString()
                                          : QStringLiteral("<a name=\"") +
                                                PersonLinks::webID(m_chart.HyperlinkStyle, child->ID) + QStringLiteral("\"></a>");
            one += m_report.ShowINDI(child);
            // A text ending in a table gets no spacer line after it.
            if (!one.endsWith(QLatin1String("</TABLE>"), Qt::CaseInsensitive))
                one += QStringLiteral("&nbsp;<br>");
            texts << one;
            // Each sibling is marked reported, so a sibling who also has a box of their own later
            // gets only the short reference there.
            child->reported = true;
        }
        text = texts.join(QStringLiteral("&nbsp;<br>\r\n"));
    } else {
        if (TnameList *names = m_report.names())
            names->reportReference = person;
        text = m_report.ShowINDI(person);
        if (!text.endsWith(QLatin1String("</TABLE>"), Qt::CaseInsensitive))
            text += QStringLiteral("&nbsp;<br>");
        person->reported = true;
    }
    return QStringLiteral("<tr><td valign=top>") + numberCell(node, cls) + QStringLiteral("&nbsp;&nbsp;<td>") + text +
           QStringLiteral("&nbsp;</tr>");
}

QString TpedigreeText::body()
{
    if (m_chart.Nodes.isEmpty())
        return QString();
    // Entries test reported to choose between full text and reference, so flags left from an
    // earlier run are cleared first.
    for (const TtableauNode *node : m_chart.Nodes)
        if (node->reference)
            node->reference->reported = false;
    // These callbacks capture this object; they are set to null at the end of body so the report
    // no longer calls into it afterwards.
    m_report.entryReference = [this](const Tindividual &p) { return reference(p); };
    m_report.chartLink = [this](const Tindividual &p, const QString &name, const QString &cls) {
        return chartLink(p, name, cls);
    };
    // A child with a box in the chart gets that box's number, bracketed and linked; a child
    // without a box gets nothing.
    m_report.onChildReference = [this](const Tindividual &child) -> QString {
        const TtableauNode *node = m_firstNode.value(&child);
        if (!node)
            return QString();
        HtmlPage::Anchor a;
        a.href = PersonLinks::bookmark(m_chart.HyperlinkStyle, child.ID);
        a.title = m_report.RINtooltip(&child);
        a.text = numberLabel(*node);
        return u'[' + HtmlPage::anchor(a) + u']';
    };

    // Nodes lists the chart generation by generation.
    QString rows;
    // Generation starts at 0, so the first node's change calls flush on an empty block, which
    // returns at once. Nodes of one generation must lie together in the list, or that generation
    // is written under two headings.
    int generation = 0;
    QList<const TtableauNode *> block;
    const auto flush = [&] {
        if (block.isEmpty())
            return;
        // Renumbering sees invisible and unreferenced boxes too, so they still take positions in
        // the generation.
        renumber(generation, block);
        QStringList entries;
        for (int i = 0; i < block.size(); ++i) {
            const TtableauNode *n = block[i];
            if (!n->reference || !n->visible)
                continue;
            const TtableauNode *next = i + 1 < block.size() ? block[i + 1] : nullptr;
            const auto fresh = [](const TtableauNode *x) { return x && x->reference && x->visible && !x->dualTrace && !x->reference->reported; };
            // A man followed by a fresh box numbered one higher that holds another person makes a
            // couple, e.g. Pnr 4 and 5; ++i then skips the wife's box.
            if (fresh(n) && fresh(next) && n->reference->sex == u'M' && next->Pnr == n->Pnr + 1 &&
                next->reference != n->reference) {
                entries << coupleEntry(*n, *next);
                ++i;
            } else {
                entries << entry(*n);
            }
        }
        // A generation whose boxes are all hidden or empty gets no heading row.
        if (!entries.isEmpty())
            rows += generationRow(generation) + crlf + entries.join(crlf) + crlf;
        block.clear();
    };
    for (const TtableauNode *node : m_chart.Nodes) {
        if (node->GenNr != generation) {
            flush();
            generation = node->GenNr;
        }
        block << node;
    }
    flush();
    if (TnameList *names = m_report.names())
        names->reportReference = nullptr;
    m_report.entryReference = nullptr;
    m_report.onChildReference = nullptr;
    m_report.chartLink = nullptr;
    return rows;
}
