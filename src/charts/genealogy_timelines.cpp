#include "charts/genealogy_timelines.h"

#include "charts/time_contours.h"

#include "foundation/html_escape.h"
#include "foundation/string_list.h"
#include "gedcom/line_store.h"
#include "model/clock.h"
#include "model/fam_conventions.h"
#include "model/family.h"
#include "model/individual.h"
#include "report/privacy_rules.h"
#include "settings/globals.h"
#include "settings/parameter_source.h"

#include <QPainter>
#include <QSet>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
const Colors::Color red = Colors::rgb(255, 0, 0);
constexpr int pixelsPerYear = 4;
constexpr int scaleStep = 50;    // years between two red year lines
constexpr int estimatedEnd = 5;  // years drawn dotted at an estimated end of a bar
constexpr int yearMargin = 3;    // years kept free before a birth and after a death

} // namespace

TgenealogyTimelines::TgenealogyTimelines(const TextMetrics &metrics)
    : TgenealogyTableau(QStringLiteral("TgenealogyTimelines"), QStringLiteral("descendantLines"), metrics)
{
    fBoxW = defaultBoxWidth;
    fBoxH = defaultBoxHeight;
    partnerSpacing = defaultPartnerSpacing;
    childSpacing = defaultChildSpacing;
    colorNodeStyle = 2; // no legend boxes, also before the first build
}

void TgenealogyTimelines::loadSettings(const TparameterSource &source)
{
    TgenealogyTableau::loadSettings(source);
    // The base gives every class the ancestor chart's 80 x 16 and 12-row spacings where the file
    // says nothing; the timelines keep their own values then, with or without a section of their
    // own. Their spacings leave room for a line of text between two bars: at 12 rows a name
    // (13 pixels high at size 10) ran over the bar above it.
    const StringList *dimensions = source.findSection(QStringLiteral("tableau dimensions:") + typeName());
    const auto given = [dimensions](const char *key) {
        bool ok = false;
        if (dimensions)
            dimensions->value(QLatin1String(key)).trimmed().toInt(&ok);
        return ok;
    };
    if (!given("boxwidth"))
        fBoxW = defaultBoxWidth;
    if (!given("boxheight"))
        fBoxH = defaultBoxHeight;
    if (!given("partnerspacing"))
        partnerSpacing = defaultPartnerSpacing;
    if (!given("childspacing"))
        childSpacing = defaultChildSpacing;
}

int TgenealogyTimelines::currentYear() const
{
    return m_context.currentYear > 0 ? m_context.currentYear : ModelClock::currentYear();
}

bool TgenealogyTimelines::exactBirth(const Tindividual *person, int year) const
{
    return person && year != 0 && year == person->birthYr();
}

bool TgenealogyTimelines::exactDeath(const Tindividual *person, int year) const
{
    if (!person || year == 0)
        return false;
    // A person still alive ends this year, and that is no guess.
    return year == person->deathYr() || (person->deathYr() == 0 && year == currentYear());
}

int TgenealogyTimelines::barRow(const TtableauNode &node) const
{
    return node.tag >= 0 && size_t(node.tag) < m_barRow.size() ? m_barRow[size_t(node.tag)] : 0;
}

int TgenealogyTimelines::partnerOffset(const TtableauNode &node, int index) const
{
    const int offset = partnerSpacing * (index + 1);
    return node.reference && node.reference->sex == u'F' ? -offset : offset;
}

void TgenealogyTimelines::constructTableau()
{
    colorNodeStyle = 2; // no legend boxes: the bars carry no sex colours
    m_barRow.clear();
    m_textLimit.clear();
    m_firstYear = m_lastYear = m_lowestRow = 0;
    // The year labels of an earlier build go; the user's own labels stay, a red number too.
    for (int i = formatTxt.count() - 1; i >= 0; --i)
        if (formatTxt.at(i)->internal)
            formatTxt.removeAt(i);
    if (!buildDescendants())
        return;
    removeNodesOfUnknownSex();
    for (int i = 0; i < Nodes.count(); ++i) {
        TtableauNode *node = Nodes.at(i);
        node->tag = i;
        node->birthYr = node->reference->estimateBirthYr();
        node->deathYr = node->reference->estimateDeathYr();
        if (node->deathYr == 0)
            node->deathYr = node->birthYr;
    }
    if (Nodes.isEmpty() || !reportUnknownBirthYears())
        return;
    findPartners();
    layOut();

    Xscale = pixelsPerYear;
    Yscale = 1;
    // The fixed labels stand in a column at the left, beside the upper rows: the chart starts
    // right of them, or its first names and years would run under them.
    m_chartLeft = fLeftMargin;
    for (const TdrawFormatTxt *label : fixedLabels())
        if (label->shownOnScreen())
            if (const QRectF b = labelBounds(*label); b.bottom() > fTopMargin - 20)
                m_chartLeft = std::max(m_chartLeft, int(std::ceil(b.right())) + labelBorder);
    xC = m_chartLeft - int(std::lround(m_firstYear * double(pixelsPerYear)));
    yC = fTopMargin;
    // The title and the user's labels may lie beyond the chart; the year labels never do, and a tall
    // chart has tens of thousands of them: measured before they are made.
    const QRect labels = labelsExtent();
    makeScale();
    makeTimelineTrace();
    makeConnections();

    const int width = (m_lastYear - m_firstYear) * pixelsPerYear + m_chartLeft + fLeftMargin + 40;
    const int height = m_lowestRow + 2 * fTopMargin;
    paintSize = QSize(std::max({parentSize.width(), width, labels.isEmpty() ? 0 : labels.right() + labelBorder}),
                      std::max({parentSize.height(), height, labels.isEmpty() ? 0 : labels.bottom() + labelBorder}));
    scaleElements();
    indexTexts();
}

void TgenealogyTimelines::removeNodesOfUnknownSex()
{
    // Nodes lists parents before children: a node below a removed one goes with it.
    QSet<const TtableauNode *> gone;
    std::vector<TtableauNode *> tops;
    for (TtableauNode *node : Nodes) {
        if (node->Stem && gone.contains(node->Stem)) {
            gone.insert(node);
            continue;
        }
        const QChar sex = node->reference ? node->reference->sex : QChar();
        if (sex != u'M' && sex != u'F') {
            gone.insert(node);
            tops.push_back(node);
        }
    }
    if (!tops.empty())
        Nodes.removeBranches(tops);
}

bool TgenealogyTimelines::reportUnknownBirthYears()
{
    QString rows;
    QSet<const Tindividual *> listed;
    for (int i = Nodes.count() - 1; i >= 0; --i) {
        const Tindividual *person = Nodes.at(i)->reference;
        if (person->estimateBirthYr() != 0 || listed.contains(person))
            continue;
        listed.insert(person);
        const QString name = m_context.gedcom ? person->gedcomName(*m_context.gedcom) : person->GeneralName();
        // The ID and the name come from the GEDCOM file: escaped, and the link target quoted.
        rows += QLatin1String("<TR><TD><A HREF=\"") + HtmlEscape::text(person->ID) + QLatin1String("\">")
                + HtmlEscape::name(person->ID) + QLatin1String("</A><TD>&nbsp;&nbsp;&nbsp;&nbsp;")
                + HtmlEscape::name(name) + QLatin1String("</TR>");
    }
    if (listed.isEmpty())
        return true;
    buildError = true;
    buildMessage = uiText(QStringLiteral("UnknownBirthDates")) + QLatin1String("&nbsp;<br><table>") + rows
                   + QLatin1String("</table>");
    return false;
}

void TgenealogyTimelines::findPartners()
{
    QSet<const Tindividual *> inTree;
    for (const TtableauNode *node : Nodes)
        inTree.insert(node->reference);
    for (TtableauNode *node : Nodes) {
        const Tindividual *person = node->reference;
        node->partners.clear();
        for (int f = 0; f < person->FAMSlist.count(); ++f) {
            const Tfamily *family = person->getFAMS(f);
            Tindividual *partner = family ? family->PartnerOf(person) : nullptr;
            if (!partner || partner == person || node->partners.present(partner) >= 0)
                continue;
            auto *p = new Tpartner;
            p->indi = partner;
            p->Xmin = partner->estimateBirthYr();
            p->Xmax = partner->estimateDeathYr();
            // A partner the checks could not date is drawn from the marriage (else from the
            // person's birth) on, as a guess.
            if (p->Xmin == 0)
                p->Xmin = family->StartedInYear() > 0 ? family->StartedInYear() : node->birthYr;
            p->Xmax = std::max(p->Xmax, p->Xmin);
            p->solidBirth = exactBirth(partner, p->Xmin);
            p->solidDeath = exactDeath(partner, p->Xmax);
            p->inTree = inTree.contains(partner);
            node->partners.add(p);
        }
    }
}

void TgenealogyTimelines::layOut()
{
    using namespace TimeContours;
    const int count = Nodes.count();
    std::vector<int> offset(size_t(count), 0); // a node's bar row below its stem's
    // Children come after their parents in Nodes: walked backwards, every node finds its children's
    // blocks finished and packs them against its own.
    for (int i = count - 1; i >= 0; --i) {
        TtableauNode *node = Nodes.at(i);
        const bool male = node->reference->sex == u'M';
        TtimeStructure &own = *TtimeStructure::createFor(*node);
        int partnersEnd = node->deathYr + yearMargin;
        if (!node->partners.isEmpty()) {
            int first = node->birthYr - yearMargin, last = INT_MIN;
            for (const Tpartner *p : node->partners) {
                first = std::min(first, p->Xmin);
                last = std::max(last, p->Xmax + yearMargin);
            }
            partnersEnd = std::max(partnersEnd, last);
            const int depth = partnerSpacing * node->partners.count();
            const RboundaryArray rows{{first, std::max(last, first + 1), male ? depth : -depth}};
            // Where the partners' bars reach beyond the person's own, the first partner's row is
            // the block's edge on the other side too: the families packed there must keep clear of
            // those bars as they keep clear of the person's.
            const RboundaryArray firstRow{{first, std::max(last, first + 1), male ? partnerSpacing : -partnerSpacing}};
            if (male) {
                own.bottom = mergeBottom(own.bottom, rows);
                own.top = mergeTop(own.top, firstRow);
            } else {
                own.top = mergeTop(own.top, rows);
                own.bottom = mergeBottom(own.bottom, firstRow);
            }
        }
        if (node->Leaves.isEmpty())
            continue;

        // Sons below, the last one first; daughters above, likewise.
        RboundaryArray below = own.bottom, above = own.top;
        TtimeStructure sons, daughters;
        std::vector<size_t> sonNodes, daughterNodes;
        for (int l = node->Leaves.count() - 1; l >= 0; --l) {
            TtableauNode *leaf = node->Leaves.at(l);
            TtimeStructure &block = *leaf->structure;
            const bool son = leaf->reference->sex == u'M';
            const std::optional<int> g = son ? gap(below, block.top) : gap(block.bottom, above);
            const int dy = !g ? 0 : (son ? childSpacing - *g : *g - childSpacing);
            offset[size_t(leaf->tag)] = dy;
            shift(block.top, dy);
            shift(block.bottom, dy);
            TtimeStructure &side = son ? sons : daughters;
            side.top = mergeTop(side.top, block.top);
            side.bottom = mergeBottom(side.bottom, block.bottom);
            if (son) {
                below = mergeBottom(below, block.bottom);
                sonNodes.push_back(size_t(leaf->tag));
            } else {
                above = mergeTop(above, block.top);
                daughterNodes.push_back(size_t(leaf->tag));
            }
            leaf->structure.reset();
        }
        // After the person's bar and partners have ended, the daughters' families (above) and the
        // sons' (below) may come closer than childSpacing, or overlap: then both sides move apart
        // until childSpacing lies between them (a gap of a few rows would put two bars on top of
        // each other's names as surely as an overlap).
        const std::optional<int> g = gap(daughters.bottom, sons.top, partnersEnd);
        if (g && *g < childSpacing) {
            const int half = (childSpacing - *g + 1) / 2;
            for (size_t d : daughterNodes)
                offset[d] -= half;
            for (size_t s : sonNodes)
                offset[s] += half;
            shift(daughters.top, -half);
            shift(daughters.bottom, -half);
            shift(sons.top, half);
            shift(sons.bottom, half);
        }
        own.top = mergeTop(mergeTop(own.top, daughters.top), sons.top);
        own.bottom = mergeBottom(mergeBottom(own.bottom, sons.bottom), daughters.bottom);
    }

    // Rows from the proband down, the smallest row of the chart made 0.
    TtableauNode *root = Nodes.at(0);
    const TtimeStructure &whole = *root->structure;
    const int top = topRow(whole.top);
    m_barRow.assign(size_t(count), 0);
    for (int i = 0; i < count; ++i) {
        const TtableauNode *node = Nodes.at(i);
        m_barRow[size_t(i)] = node->Stem ? m_barRow[size_t(node->Stem->tag)] + offset[size_t(i)] : -top;
    }
    m_lowestRow = bottomRow(whole.bottom) - top;
    m_firstYear = currentYear();
    m_lastYear = INT_MIN;
    for (const RboundaryArray *edge : {&whole.top, &whole.bottom}) {
        if (edge->empty())
            continue;
        m_firstYear = std::min(m_firstYear, edge->front().xLow);
        m_lastYear = std::max(m_lastYear, edge->back().xHigh);
    }
    root->structure.reset();

    // The name above a man's bar, below a woman's.
    const int above = fFontsize + 5;
    for (TtableauNode *node : Nodes) {
        const int row = barRow(*node);
        node->xx = float(node->birthYr - yearMargin + 1);
        node->yy = float(node->reference->sex == u'M' ? row - above : row);
    }
}

void TgenealogyTimelines::makeScale()
{
    int earliest = INT_MAX, latest = INT_MIN;
    for (const TtableauNode *node : Nodes) {
        earliest = std::min(earliest, node->birthYr);
        latest = std::max(latest, node->deathYr);
        for (const Tpartner *p : node->partners) {
            earliest = std::min(earliest, p->Xmin);
            latest = std::max(latest, p->Xmax);
        }
    }
    const auto floorTo = [](int year) { return year >= 0 ? year / scaleStep * scaleStep : -((-year + scaleStep - 1) / scaleStep) * scaleStep; };
    const int first = earliest % scaleStep == 0 ? earliest : floorTo(earliest) + scaleStep;
    const int last = floorTo(latest);
    // On a tall chart the years are repeated every few hundred rows, so that one is always in view.
    const int height = m_lowestRow;
    const int repeats = (height + 20) / 300;
    const int step = repeats >= 1 ? (height + 42) / repeats : height + 42;
    RtextAttrib attributes;
    attributes.fontName = QStringLiteral("Arial");
    attributes.fontSize = 10;
    attributes.fontColor = red;
    attributes.vertical = true;
    for (int year = first; year <= last; year += scaleStep) {
        for (int row = 0; row <= m_lowestRow + 20; row += step) {
            newLine(float(year), float(row), float(year), float(row + step - 33))->color = red;
            const int x = m_chartLeft + (year - m_firstYear) * pixelsPerYear - 15;
            TdrawFormatTxt *label = newFormatTxt(float(x), float(fTopMargin + row - 12), tpLeft, QString::number(year), attributes);
            label->internal = true;
        }
    }
}

void TgenealogyTimelines::makeTimelineTrace()
{
    const QString traceID = m_context.globals ? m_context.globals->traceID : QString();
    if (traceID.isEmpty())
        return;
    const auto mark = [this](int x0, int y0, int x1, int y1) {
        newLine(float(x0), float(y0), float(x1), float(y1))->connectType = ctHighlight;
    };
    for (const TtableauNode *node : Nodes) {
        if (node->reference->ID != traceID)
            continue;
        // Along each bar of the line of descent (an ancestor's up to the child's birth), and down
        // from the ancestor's row to the child's at the child's birth.
        int end = node->deathYr;
        for (const TtableauNode *n = node; n; n = n->Stem) {
            mark(n->birthYr, barRow(*n), end, barRow(*n));
            if (n->Stem)
                mark(n->birthYr, barRow(*n->Stem), n->birthYr, barRow(*n));
            end = n->birthYr;
        }
    }
}

void TgenealogyTimelines::bar(float x0, float x1, float row, bool exactStart, bool exactEnd, Colors::Color color)
{
    x1 = std::max(x1, x0 + 1); // a life within one year still shows
    const auto line = [&](float a, float b, TpenStyle style) {
        if (b <= a)
            return;
        TdrawConnection *c = newLine(a, row, b, row);
        c->color = color;
        c->style = style;
    };
    const float solidFrom = exactStart ? x0 : std::min(x0 + estimatedEnd, x1);
    const float solidTo = exactEnd ? x1 : std::max(x1 - estimatedEnd, solidFrom);
    line(x0, solidFrom, psDot);
    line(solidFrom, solidTo, psSolid);
    line(solidTo, x1, psDot);
}

void TgenealogyTimelines::makeConnections()
{
    if (Nodes.isEmpty() || m_barRow.empty())
        return;
    const FamConventions &conventions = m_context.famConventions ? *m_context.famConventions : FamConventions::standIn();
    const Colors::Color marriageColor = m_context.globals ? m_context.globals->MarriageColor : Colors::rgb(119, 230, 134);
    for (int i = Nodes.count() - 1; i >= 0; --i) {
        const TtableauNode &node = *Nodes.at(i);
        const Tindividual *person = node.reference;
        const int row = barRow(node);
        for (int k = 0; k < node.partners.count(); ++k) {
            Tpartner *p = node.partners.at(k);
            p->Ylast = row + partnerOffset(node, k);
            p->Xlast = p->Xmin;
            if (!p->solidBirth) {
                p->Xlast = std::min(p->Xmin + estimatedEnd, std::max(p->Xmax, p->Xmin + 1));
                bar(float(p->Xmin), float(p->Xlast), float(p->Ylast), false, true, grey);
            }
        }
        // The marriages in family order: each partner's bar runs on to the marriage's end, a
        // formal marriage has its band, and a diagonal leads from one partner's row to the next.
        QHash<const Tindividual *, int> childDrop; // the other parent's row of each child
        int previousEnd = node.birthYr + 16, previousRow = INT_MIN;
        for (int f = 0; f < person->FAMSlist.count(); ++f) {
            const Tfamily *family = person->getFAMS(f);
            if (!family)
                continue;
            const Tindividual *partner = family->PartnerOf(person);
            const int k = partner ? node.partners.present(partner) : -1;
            for (int c = 0; c < family->childCount(); ++c)
                if (const Tindividual *child = family->getChild(c); child && !childDrop.contains(child))
                    childDrop.insert(child, k >= 0 ? node.partners.at(k)->Ylast : row);
            if (k < 0)
                continue;
            Tpartner *p = node.partners.at(k);
            const int start = family->StartedInYear() > 0 ? family->StartedInYear() : previousEnd + 2;
            const int familyEnd = family->EstimateEndYear();
            int end = familyEnd > 0 && familyEnd < p->Xmax ? familyEnd : p->Xmax;
            end = std::max(end, start);
            if (MarriageBoxOption && conventions.isFormalFAM(*family)) {
                TdrawConnection *band = newArea(float(start), float(row), float(end), float(row + partnerOffset(node, 0)));
                band->color = marriageColor;
            }
            if (previousRow != INT_MIN && p->Ylast != previousRow) {
                TdrawConnection *diagonal = newLine(float(previousEnd), float(previousRow), float(start), float(p->Ylast));
                diagonal->connectType = ctFreeLine;
                diagonal->color = grey;
            }
            if (end > p->Xlast) {
                bar(float(p->Xlast), float(end), float(p->Ylast), true, end < p->Xmax || p->solidDeath,
                    p->inTree ? black : grey);
                p->Xlast = end;
            }
            previousEnd = end;
            previousRow = p->Ylast;
        }
        for (Tpartner *p : node.partners)
            if (p->Xlast < p->Xmax)
                bar(float(p->Xlast), float(p->Xmax), float(p->Ylast), true, p->solidDeath, grey);

        // The children: from the other parent's row down (or up) to the child's bar at its birth,
        // dotted for an estimated birth; a recorded birth hangs from the parent's own bar.
        for (const TtableauNode *leaf : node.Leaves) {
            const int childRow = barRow(*leaf);
            const int born = leaf->birthYr;
            if (exactBirth(leaf->reference, born)) {
                TdrawConnection *corner = newLine(float(born), float(row), float(born + 1), float(childRow));
                corner->connectType = ctCorner;
            } else {
                newLine(float(born), float(childDrop.value(leaf->reference, row)), float(born), float(childRow))->style = psDot;
            }
            bar(float(born), float(leaf->deathYr), float(childRow), exactBirth(leaf->reference, born),
                exactDeath(leaf->reference, leaf->deathYr), black);
        }
    }
    const TtableauNode &root = *Nodes.at(0);
    bar(float(root.birthYr), float(root.deathYr), float(barRow(root)), exactBirth(root.reference, root.birthYr),
        exactDeath(root.reference, root.deathYr), black);
}

QString TgenealogyTimelines::partnerLabel(const TtableauNode &node, int index) const
{
    const Tpartner *p = node.partners.getItem(index);
    if (!p || !p->indi)
        return QString();
    if (publishedDrawing) {
        if (!m_rulesRead)
            readRules();
        if (!Privacy::publishedName(suppressed(p->indi), m_privacy))
            return QString();
    }
    QString name = boxName(p->indi);
    name.replace(QLatin1String("&nbsp;<br>"), QLatin1String(" "), Qt::CaseInsensitive);
    name.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    return u' ' + name;
}

void TgenealogyTimelines::indexTexts()
{
    // Where each name starts, by pixel row; a name then looks up the rows near its own.
    QHash<int, std::vector<int>> starts;
    for (const TtableauNode *node : Nodes) {
        if (!node->visible)
            continue;
        if (!node->txt.isEmpty())
            starts[node->yP].push_back(node->xP + 12);
        for (int k = 0; k < node->partners.count(); ++k)
            starts[partnerLabelRow(*node, k)].push_back(node->partners.at(k)->XminP);
    }
    for (std::vector<int> &row : starts)
        std::sort(row.begin(), row.end());
    const int near = std::max(fFontsize, 0);
    for (const TtableauNode *node : Nodes) {
        const int from = node->xP + 12;
        int limit = INT_MAX;
        for (int y = node->yP - near; y <= node->yP + near; ++y) {
            const auto found = starts.constFind(y);
            if (found == starts.constEnd())
                continue;
            const auto next = std::upper_bound(found->begin(), found->end(), from);
            if (next != found->end())
                limit = std::min(limit, *next);
        }
        if (limit != INT_MAX)
            m_textLimit.insert(node, limit);
    }
}

int TgenealogyTimelines::partnerLabelRow(const TtableauNode &node, int index) const
{
    const bool male = node.reference && node.reference->sex == u'M';
    return male ? node.yP + partnerSpacing + 1 + index * partnerSpacing : node.yP - partnerSpacing - 1 - index * partnerSpacing;
}

QString TgenealogyTimelines::shownName(const TtableauNode &node) const
{
    if (!node.visible || fFontsize <= 0)
        return QString();
    QString text = boxLook(node).lines.join(QLatin1Char(' '));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    if (text.trimmed().isEmpty())
        return QString();
    const int limit = textLimit(node);
    if (limit != INT_MAX) {
        // Cut to the first name, then letter by letter, until it ends before the next name.
        const double room = limit - (node.xP + 12) - 4;
        if (textWidth(text) > room && text.indexOf(u' ') > 0)
            text.truncate(text.indexOf(u' '));
        while (!text.isEmpty() && textWidth(text) > room)
            text.chop(1);
    }
    return text;
}

void TgenealogyTimelines::drawNode(QPainter &painter, const TtableauNode &node, const QRect &repaint)
{
    const QString text = shownName(node);
    if (text.isEmpty())
        return;
    const BoxLook look = boxLook(node);
    const int left = node.xP + 12;
    const QRect box(left, node.yP, int(std::ceil(textWidth(text))) + 1, int(std::ceil(textHeight(QStringLiteral("tg")))));
    if (repaint.isValid() && !repaint.intersects(box))
        return;
    painter.setFont(TextFonts::font(boxFont()));
    painter.setPen(look.grey ? QColor(Qt::gray) : QColor(Qt::black));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
}

bool TgenealogyTimelines::drawAll(QPainter &painter, const QRect &repaint)
{
    if (!TgenealogyTableau::drawAll(painter, repaint))
        return false;
    if (fFontsize <= 0)
        return true;
    painter.setFont(TextFonts::font(boxFont()));
    const int h = int(std::ceil(textHeight(QStringLiteral("tg"))));
    for (const TtableauNode *node : Nodes) {
        if (!node->visible)
            continue;
        for (int k = 0; k < node->partners.count(); ++k) {
            const Tpartner *p = node->partners.at(k);
            const QString text = partnerLabel(*node, k);
            if (text.isEmpty())
                continue;
            const QRect box(p->XminP, partnerLabelRow(*node, k), int(std::ceil(textWidth(text))) + 1, h);
            if (repaint.isValid() && !repaint.intersects(box))
                continue;
            painter.setPen(p->inTree ? QColor(Qt::black) : QColor(Qt::gray));
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
        }
    }
    return true;
}

int TgenealogyTimelines::PointsInBox(int x, int y) const
{
    const double h = textHeight(QStringLiteral("tg"));
    for (int i = 0; i < Nodes.count(); ++i) {
        const TtableauNode *n = Nodes.at(i);
        // The rows first: measuring every name at each mouse move is slow on a large chart.
        if (!n->visible || n->txt.isEmpty() || y < n->yP || y >= n->yP + h || x < n->xP)
            continue;
        if (x < n->xP + 12 + textWidth(n->txt))
            return i;
    }
    return -1;
}
