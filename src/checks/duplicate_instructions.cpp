#include "checks/duplicate_instructions.h"

#include "checks/duplicate_descriptions.h"
#include "checks/islands.h"
#include "checks/namesake_distinction.h"
#include "checks/similarity.h"

#include "foundation/html_escape.h"
#include "foundation/ui_text.h"
#include "model/genealogy.h"
#include "report/report_variants.h"

#include <vector>

namespace {

using namespace DuplicateMarks;
using DuplicateDescriptions::familyDescription;
using DuplicateDescriptions::maroon;
using DuplicateDescriptions::personDescription;

const QLatin1String breakLine("&nbsp;<br>");
const QLatin1String sideBySide("<td width=\"50%\" valign=top>");

// The person and family marks, claimed and cleared on both ends: released on every way out.
class Claims {
public:
    explicit Claims(Genealogy &model) : m_model(model)
    {
        m_model.persons.claimTags(QStringLiteral("DuplicateInstructions"));
        m_model.families.claimTags(QStringLiteral("DuplicateInstructions"));
        m_model.persons.ResetTags();
        m_model.families.ResetTags();
    }
    ~Claims()
    {
        m_model.persons.ResetTags();
        m_model.families.ResetTags();
        m_model.persons.releaseTags();
        m_model.families.releaseTags();
    }
    Claims(const Claims &) = delete;
    Claims &operator=(const Claims &) = delete;

private:
    Genealogy &m_model;
};

// Of the partner families of `b`, the one most like `f` (a family of `a`): the highest family
// similarity, the first of equals, above 49. Dates alone do not make a match where they say
// nothing: two undated marriages are alike by 50, so where both families have the other partner,
// those partners must be alike above 49 too. Where one lacks it, nothing speaks against the match
// (a parents' family recorded with the father alone is the family of that father): the families'
// similarity decides, and the kept family gets the other's partner as a new partner.
Tfamily *matchingFamily(const Tindividual &a, const Tfamily &f, const Tindividual &b)
{
    const Tindividual *aPartner = f.PartnerOf(&a);
    Tfamily *best = nullptr;
    int bestScore = 49;
    for (int i = 0; i < b.FAMSlist.count(); ++i) {
        Tfamily *g = b.getFAMS(i);
        if (!g)
            continue;
        const int score = Similarity::families(f, *g);
        if (score <= bestScore)
            continue;
        const Tindividual *bPartner = g->PartnerOf(&b);
        if (aPartner && bPartner && Similarity::persons(*aPartner, *bPartner) <= 49)
            continue;
        best = g;
        bestScore = score;
    }
    return best;
}

// The child of `g` most like `c`, above 49.
Tindividual *matchingChild(const Tfamily &g, const Tindividual &c)
{
    Tindividual *best = nullptr;
    int bestScore = 49;
    for (int i = 0; i < g.childCount(); ++i) {
        Tindividual *d = g.getChild(i);
        if (!d)
            continue;
        const int score = Similarity::persons(c, *d);
        if (score > bestScore) {
            best = d;
            bestScore = score;
        }
    }
    return best;
}

// The two persons' report texts side by side, with their ancestors and matching descendants.
class Comparison {
public:
    Comparison(const DuplicateContext &c) : m_report(c.reports) {}

    QString table(const Tindividual &p, const Tindividual &q)
    {
        ancestors(p.father, q.father, 2);
        ancestors(p.mother, q.mother, 2);
        // The pair itself always; its descendants while the table is short.
        row(p, q);
        descendants(p, q, 2);
        for (int i = 0; i < p.FAMSlist.count(); ++i) {
            const Tfamily *f = p.getFAMS(i);
            const Tfamily *g = f ? matchingFamily(p, *f, q) : nullptr;
            if (g)
                ancestors(f->PartnerOf(&p), g->PartnerOf(&q), 1);
        }
        return QLatin1String("<table border=\"2\" cellpadding=\"5\" cellspacing=\"2\" width=\"100%\">") + m_rows
            + QLatin1String("</table>");
    }

private:
    void row(const Tindividual &a, const Tindividual &b)
    {
        m_rows += QLatin1String("<tr>") + sideBySide + m_report.showINDIgeneral(&a, false) + QLatin1String("</td>")
            + sideBySide + m_report.showINDIgeneral(&b, false) + QLatin1String("</td></tr>\r\n");
        ++m_count;
    }
    // Fathers' rows, mothers' rows, then the pair; `up` generations above the pair.
    void ancestors(const Tindividual *a, const Tindividual *b, int up)
    {
        if (!a || !b)
            return;
        if (up > 0) {
            ancestors(a->father, b->father, up - 1);
            ancestors(a->mother, b->mother, up - 1);
        }
        row(*a, *b);
    }
    void descendants(const Tindividual &a, const Tindividual &b, int down)
    {
        if (down == 0)
            return;
        for (int i = 0; i < a.FAMSlist.count(); ++i) {
            const Tfamily *f = a.getFAMS(i);
            const Tfamily *g = f ? matchingFamily(a, *f, b) : nullptr;
            if (!g)
                continue;
            for (int k = 0; k < f->childCount(); ++k) {
                const Tindividual *c = f->getChild(k);
                const Tindividual *d = c ? matchingChild(*g, *c) : nullptr;
                if (!d || m_count >= 10)
                    continue;
                row(*c, *d);
                descendants(*c, *d, down - 1);
            }
        }
    }

    TsimilarityReport m_report;
    QString m_rows;
    int m_count = 0;
};

// The steps of merging P's group into Q's records, one table row each.
class MergeSteps {
public:
    MergeSteps(const DuplicateContext &c, QStringList &lines)
        : m_ui(c.ui), m_lines(lines), m_report(c.reports),
          m_names(c.model.persons, c.model.gedcom, c.ui)
    {
    }

    bool ambiguous() const { return m_names.ambiguous(); }

    // Merges P into Q. The walk over persons, families, children, partners and parents keeps its
    // own stack, so a line of any number of generations is merged without deep recursion.
    void merge(Tindividual *p, Tindividual *q)
    {
        m_stack.push_back(Frame::person(p, q));
        while (!m_stack.empty())
            step();
    }

private:
    // One pending piece of the merge: a person into a person (its families, itself, its parents),
    // the partner families of a person into those of another, or a family into a family (its
    // children, then itself).
    struct Frame {
        enum Kind { personInto, familiesInto, familyInto } kind;
        Tindividual *a = nullptr, *b = nullptr; // the persons; for a family, the child in hand and its match
        Tfamily *f = nullptr, *g = nullptr;     // the families; for a person's families, the pair in hand
        int index = 0;
        int stage = 0;
        static Frame person(Tindividual *a, Tindividual *b) { return {personInto, a, b}; }
        static Frame families(Tindividual *a, Tindividual *b) { return {familiesInto, a, b}; }
        static Frame family(Tfamily *f, Tfamily *g) { return {familyInto, nullptr, nullptr, f, g}; }
    };

    static bool inScope(const Tindividual *x) { return x && (x->tag & inGroup) && !(x->tag & processing); }
    static bool inScope(const Tfamily *x) { return x && (x->tag & inGroup) && !(x->tag & processing); }
    template <typename T>
    static void deal(T *x, qint64 what)
    {
        x->tag = (x->tag & ~(inGroup | processing)) | what;
    }

    void step()
    {
        // A copy: pushing a frame may move the stack.
        Frame fr = m_stack.back();
        Frame &top = m_stack.back();
        switch (fr.kind) {
        case Frame::personInto:
            personStep(fr, top);
            break;
        case Frame::familiesInto:
            familiesStep(fr, top);
            break;
        case Frame::familyInto:
            familyStep(fr, top);
            break;
        }
    }

    // Person A into person B: its partner families, then A itself, then its parents.
    void personStep(const Frame &fr, Frame &top)
    {
        Tindividual *a = fr.a, *b = fr.b;
        switch (fr.stage) {
        case 0:
            if (!inScope(a)) {
                m_stack.pop_back();
                return;
            }
            a->tag |= processing;
            top.stage = 1;
            m_stack.push_back(Frame::families(a, b));
            return;
        case 1:
            a->tag &= ~qint64(processing);
            removePerson(*a, *b);
            top.stage = 2;
            parent(a->father, b->father, b, true);
            return;
        case 2:
            top.stage = 3;
            parent(a->mother, b->mother, b, false);
            return;
        default:
            m_stack.pop_back();
        }
    }

    void parent(Tindividual *own, Tindividual *kept, Tindividual *b, bool father)
    {
        if (!inScope(own))
            return;
        if (kept)
            m_stack.push_back(Frame::person(own, kept));
        else
            makeParent(*own, *b, father);
    }

    // The partner families of A into those of B (a matching family is merged, any other moved),
    // each merged family followed by its partners.
    void familiesStep(const Frame &fr, Frame &top)
    {
        Tindividual *a = fr.a, *b = fr.b;
        if (fr.stage == 1) {
            top.stage = 0;
            Tindividual *aPartner = fr.f->PartnerOf(a);
            Tindividual *bPartner = fr.g->PartnerOf(b);
            if (!inScope(aPartner))
                return;
            if (bPartner)
                m_stack.push_back(Frame::person(aPartner, bPartner));
            else
                newPartner(*b, *aPartner, *fr.g, true); // the kept family lacks that partner
            return;
        }
        while (top.index < a->FAMSlist.count()) {
            Tfamily *f = a->getFAMS(top.index++);
            if (!f)
                continue;
            if (Tfamily *g = matchingFamily(*a, *f, *b)) {
                top.f = f;
                top.g = g;
                top.stage = 1;
                m_stack.push_back(Frame::family(f, g));
                return;
            }
            moveFamily(*f, *a, *b);
        }
        m_stack.pop_back();
    }

    // Family F into family G: each child that G has too is merged (its partner families, then
    // itself), the others are made children of G; then F goes.
    void familyStep(const Frame &fr, Frame &top)
    {
        Tfamily *f = fr.f, *g = fr.g;
        if (fr.stage == 0) {
            if (!inScope(f)) {
                m_stack.pop_back();
                return;
            }
            f->tag |= processing;
            top.stage = 1;
            return;
        }
        if (fr.stage == 2) {
            removePerson(*fr.a, *fr.b);
            top.stage = 1;
            return;
        }
        while (top.index < f->childCount()) {
            Tindividual *c = f->getChild(top.index++);
            if (!inScope(c))
                continue;
            if (Tindividual *d = matchingChild(*g, *c)) {
                top.a = c;
                top.b = d;
                top.stage = 2;
                m_stack.push_back(Frame::families(c, d));
                return;
            }
            makeChild(*c, familyDescription(*g, m_ui));
        }
        removeMarriage(*f);
        m_stack.pop_back();
    }

    // Family F of A, which B has no match for, becomes B's: when A's partner there is still to be
    // dealt with, B takes A's place beside that partner; otherwise B gets a new marriage with F's
    // dates and F's children are made its children.
    void moveFamily(Tfamily &f, Tindividual &a, Tindividual &b)
    {
        if (!inScope(&f))
            return;
        f.tag |= processing;
        Tindividual *x = f.PartnerOf(&a);
        if (!inScope(x)) {
            const bool husband = f.husbandREF == &a;
            const QString newFamily = familyDescription(husband ? &b : nullptr, husband ? nullptr : &b, QString(), m_ui);
            newMarriage(b, f);
            for (int i = 0; i < f.childCount(); ++i) {
                Tindividual *c = f.getChild(i);
                if (inScope(c))
                    makeChild(*c, newFamily);
            }
        } else {
            removePartner(a, *x, f);
            newPartner(b, *x, f, false);
            b.tag |= kept;
        }
        deal(&f, kept);
    }

    // --- the instructions, one table row each ---

    void row(const QStringList &parts)
    {
        QStringList shown;
        for (QString part : parts) {
            if (part.endsWith(breakLine))
                part.chop(breakLine.size());
            if (!part.isEmpty())
                shown << part;
        }
        m_lines << QLatin1String("<tr><td>") + shown.join(breakLine) + QLatin1String("</td></tr>");
    }
    QString text(const char *key, const QStringList &arguments = {}) const
    {
        return TUI::FormatN(m_ui.getValue(QLatin1String(key)), arguments);
    }
    QString person(const Tindividual &x) const { return personDescription(x, m_ui); }

    void makeChild(Tindividual &c, const QString &family)
    {
        QStringList parts{text("DupInstruction"), text("Identify", {person(c)}), m_names.distinction(c)};
        for (int i = 0; i < c.FAMClist.count(); ++i)
            if (const Tfamily *birth = c.getFAMC(i))
                parts << text("DisconnectParents", {familyDescription(*birth, m_ui)});
        parts << text("MakeChildOf", {family});
        row(parts);
        c.tag = 0;
    }

    void removePerson(Tindividual &a, Tindividual &b)
    {
        const QString facts = QLatin1String("<table border=1 width=\"100%\" cellpadding=1 cellspacing=1><tr>") + sideBySide
            + m_report.showINDIgeneral(&a, false) + QLatin1String("</td>") + sideBySide + m_report.showINDIgeneral(&b, false)
            + QLatin1String("</td></tr></table>");
        row({text("RemovePerson", {person(a), person(b)}), m_names.distinction(a), text("CheckFacts"), facts});
        deal(&a, removed);
    }

    void makeParent(Tindividual &parent, Tindividual &b, bool father)
    {
        row({text(father ? "MakeFather" : "MakeMother", {person(parent), person(b)}), m_names.distinction(parent),
             m_names.distinction(b)});
        deal(&parent, kept);
        b.tag |= father ? newFather : newMother;
    }

    void removePartner(Tindividual &a, Tindividual &x, Tfamily &f)
    {
        row({text("RemovePartner", {person(x), person(a)}), m_names.distinction(x), m_names.distinction(a)});
        f.tag |= partnerRemoved;
    }

    // B and X become the partners of F. `xJoins`: X (of P's group) joins B's family F, where B
    // had no partner; else B takes the place of X's partner in F.
    void newPartner(Tindividual &b, Tindividual &x, Tfamily &f, bool xJoins)
    {
        row({text("NewPartner", {person(b) + QLatin1String(" &amp; ") + person(x), familyDescription(f, m_ui)}),
             m_names.distinction(b), m_names.distinction(x)});
        f.tag |= kept;
        b.tag |= kept;
        if (xJoins)
            deal(&x, kept);
    }

    void newMarriage(Tindividual &b, const Tfamily &f)
    {
        row({text("NewMarriage", {person(b)}), text("CopyDates", {familyDescription(f, m_ui)}), m_names.distinction(b)});
        b.tag |= DuplicateMarks::newMarriage;
    }

    void removeMarriage(Tfamily &f)
    {
        row({text("RemoveMarriage", {familyDescription(f, m_ui)}) + QLatin1String(" (")
             + text(f.childCount() > 0 ? "ChildrenRemoved" : "NoChildren") + QLatin1Char(')')});
        deal(&f, removed);
    }

    const TUI &m_ui;
    QStringList &m_lines;
    TindiReport m_report;
    TnamesakeDistinction m_names;
    std::vector<Frame> m_stack;
};

QString header(const TUI &ui, bool ambiguous)
{
    const auto t = [&ui](const char *key) { return ui.getValue(QLatin1String(key)); };
    QString text = QLatin1String("<table border=0 width=\"100%\"><tr><td><b>") + t("DupEntries?")
        + QLatin1String("</b></td><td align     =center>") + maroon(t("PrintInstruction"))
        + QLatin1String("</td><td align     =center>") + maroon(QStringLiteral("F1 -&gt; Help"))
        + QLatin1String("</td><td align     =right><A HREF=\"BACK\">") + t("GoBack") + QLatin1String("</A></td></tr></table>")
        + breakLine + breakLine + t("DupIntro") + breakLine + breakLine;
    if (ambiguous)
        text += DuplicateDescriptions::red(t("AmbiguityWarning")) + breakLine + breakLine;
    return text;
}

} // namespace

QString DuplicateInstructions(const DuplicateContext &c, const QString &firstId, const QString &secondId)
{
    Tindividual *p = c.model.persons.Retrieve(firstId);
    Tindividual *q = c.model.persons.Retrieve(secondId);
    if (!p || !q || p == q)
        return QStringLiteral("Error");
    QStringList lines;
    lines << TUI::FormatN(c.ui.getValue(QStringLiteral("SamePersons?")), {maroon(personDescription(*p, c.ui)),
                                                                          maroon(personDescription(*q, c.ui))})
                 + breakLine + breakLine;
    lines << Comparison(c).table(*p, *q) + breakLine + breakLine;
    bool ambiguous = false;
    {
        Claims claims(c.model);
        Islands::flood(p, inGroup);
        lines << TUI::FormatN(c.ui.getValue(QStringLiteral("DupSteps")), {HtmlEscape::text(c.model.gedcom.sourceProgram())})
                     + breakLine + breakLine;
        lines << QStringLiteral("<table border=\"2\" cellpadding=\"5\" cellspacing=\"0\" width=\"100%\">");
        MergeSteps steps(c, lines);
        steps.merge(p, q);
        lines << QStringLiteral("</table>");
        ambiguous = steps.ambiguous();
    }
    return header(c.ui, ambiguous) + QLatin1String("\r\n") + lines.join(QLatin1String("\r\n"));
}
