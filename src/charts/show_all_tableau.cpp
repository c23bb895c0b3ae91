/*
 * Draws a fixed browser view of the focus person. The grandparents sit in row 0, the parents in
 * row 1 and the person in column 3 of row 2. Below, each of the person's own families adds the
 * partner in column 6 and then each child in column 4, one row apiece, joined by dotted lines.
 * fixLayout forces the box sizes, spacing, margins and font. loadSettings keeps the loaded values
 * and saveSettings writes them, not the fixed ones. drawAll adds a grey facts panel and a title.
 * factsRect and searchRect place panels on the same grid as the boxes, using the Xscale, Yscale,
 * xC and yC that constructTableau sets; before a build Xscale is 0 and they return empty
 * rectangles.
 */
#include "charts/show_all_tableau.h"

#include "model/family.h"
#include "model/individual.h"
#include "platform/text_metrics.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

TshowAllTableau::TshowAllTableau(const TextMetrics &metrics)
    : TtableauArea(QStringLiteral("TshowAllTableau"), QStringLiteral("showAllTableau"), metrics)
{
    // The fixed layout applies from the start, before any settings are read.
    fixLayout();
}

void TshowAllTableau::fixLayout()
{
    fBoxW = boxWidth;
    fBoxH = boxHeight;
    fHorizSpacing = horizSpacing;
    fVertSpacing = vertSpacing;
    fLeftMargin = leftMargin;
    fTopMargin = topMargin;
    fFontname = QStringLiteral("MS Sans Serif");
    fFontsize = 8;
    fFrameSetup = fsNew;
}

void TshowAllTableau::keep()
{
    m_stored = {fBoxW, fBoxH, fHorizSpacing, fVertSpacing, fLeftMargin, fTopMargin, fFontsize, fFontname, fFrameSetup};
}

void TshowAllTableau::restore()
{
    fBoxW = m_stored.boxW;
    fBoxH = m_stored.boxH;
    fHorizSpacing = m_stored.horiz;
    fVertSpacing = m_stored.vert;
    fLeftMargin = m_stored.left;
    fTopMargin = m_stored.top;
    fFontsize = m_stored.fontSize;
    fFontname = m_stored.fontName;
    fFrameSetup = m_stored.frames;
}

void TshowAllTableau::loadSettings(const TparameterSource &source)
{
    TtableauArea::loadSettings(source);
    // keep must come before fixLayout; the other order would store the fixed values instead of the
    // loaded ones.
    keep();
    fixLayout();
}

void TshowAllTableau::saveSettings(TparameterSource &destination)
{
    // The kept values go into the settings, and the fixed layout is then put back for drawing.
    restore();
    TtableauArea::saveSettings(destination);
    fixLayout();
}

void TshowAllTableau::assignLabels()
{
    // The base class's labels are not assigned: start, outline and text label are all switched
    // off.
    fStart->enabled = false;
    fOutline->enabled = false;
    fTextual->enabled = false;
    colorNodeStyle = 2;
}

QString TshowAllTableau::boxText(const Tindividual *person) const
{
    if (!person)
        return QStringLiteral("?");
    if (suppressed(person) && !m_privacy.RevealName())
        return uiText(QStringLiteral("ShowAllPrivacyBox"));
    const QString sortName = person->name.sortName();
    // A sort name with a semicolon becomes two lines, the part after it first. Example: "Smith;
    // John" gives "John&nbsp;<br>Smith".
    const qsizetype semicolon = sortName.indexOf(u';');
    if (semicolon < 0)
        return sortName;
    return sortName.mid(semicolon + 1).trimmed() + QStringLiteral("&nbsp;<br>") + sortName.left(semicolon).trimmed();
}

TtableauNode *TshowAllTableau::box(float column, float row, const Tindividual *person, QChar expectedSex)
{
    Tindividual *p = const_cast<Tindividual *>(person);
    // A missing person still gets a "?" box, coloured by expectedSex; the partner slot passes a
    // blank for no particular sex.
    TtableauNode *node = p ? newNode(column, row, sexColor(p->sex), boxText(p), nullptr, p)
                           : newNode(column, row, sexColor(expectedSex), QStringLiteral("?&nbsp;<br> "), nullptr, nullptr);
    node->suppress = p && suppressed(p);
    return node;
}

void TshowAllTableau::bracket(float a, float b, float r, float s)
{
    // A U shape: down from column a at row r to row s, across to column b, then back up. Example:
    // bracket(1, 5, 1, 2) joins the parents' boxes in row 1 through row 2, where the person's box
    // in column 3 sits.
    newLine(a, r, a, s);
    newLine(a, s, b, s);
    newLine(b, s, b, r);
}

void TshowAllTableau::constructTableau()
{
    fixLayout();
    colorNodeStyle = 2; // no legend boxes: the browser needs none
    if (!m_focus)
        return;
    readRules();
    const Tindividual *father = m_focus->father, *mother = m_focus->mother;
    box(3, 2, m_focus, m_focus->sex);
    box(1, 1, father, u'M');
    box(0, 0, father ? father->father : nullptr, u'M');
    box(2, 0, father ? father->mother : nullptr, u'F');
    box(5, 1, mother, u'F');
    box(4, 0, mother ? mother->father : nullptr, u'M');
    box(6, 0, mother ? mother->mother : nullptr, u'F');
    bracket(1, 5, 1, 2);
    bracket(0, 2, 0, 1);
    bracket(4, 6, 0, 1);

    // Rows from 3 down are used in order. Example: a first family with two children takes rows 3
    // (partner), 4 and 5; a second family's partner takes row 6.
    int row = 3;
    for (int f = 0; f < m_focus->FAMSlist.count(); ++f) {
        const Tfamily *family = m_focus->getFAMS(f);
        if (!family)
            continue;
        box(6, float(row), family->PartnerOf(m_focus), u' ');
        for (TdrawConnection *line : {newLine(3, 2, 3, float(row)), newLine(3, float(row), 6, float(row))})
            line->style = psDot;
        ++row;
        for (int c = 0; c < family->childCount(); ++c) {
            const Tindividual *child = family->getChild(c);
            if (!child)
                continue;
            box(4, float(row), child, child->sex);
            // Each child's dotted line reaches up one row, so the lines chain from the partner row
            // down through the children.
            newLine(4, float(row - 1), 4, float(row))->style = psDot;
            ++row;
        }
    }
    // The first row left unused, where further content can start.
    m_freeRow = row;

    xC = fBoxW + fLeftMargin;
    yC = fBoxH + fTopMargin;
    // One column unit is half a box plus a spacing. Boxes in one row are always two columns apart
    // (0, 2, 4, 6), so a box width plus two spacings separates their centres.
    Xscale = float(fHorizSpacing + fBoxW / 2);
    Yscale = float(fVertSpacing + fBoxH / 2);
    // Wide enough for the seventh column's boxes and a margin after them.
    const int width = int(std::lround(6 * Xscale)) + xC + fBoxW / 2 + fLeftMargin;
    const int height = int(std::lround((row + 1) * Yscale)) + yC;
    // The drawing never shrinks below the parent's size.
    paintSize = QSize(std::max(parentSize.width(), width), std::max(parentSize.height(), height));
    scaleElements();
}

int TshowAllTableau::columnLeft(int column) const
{
    return TdrawElement::toPixel(float(column), Xscale, xC) - fBoxW / 2;
}

int TshowAllTableau::rowTop(int row) const
{
    return TdrawElement::toPixel(float(row), Yscale, yC) - fBoxH / 2;
}

namespace {
QFont panelFont(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(TshowAllTableau::panelFontSize);
    font.setBold(bold);
    return font;
}
} // namespace

QStringList TshowAllTableau::factLines() const
{
    if (!m_focus || !factsOf)
        return QStringList();
    // The facts are kept per person and run stamp, so factsOf is called again only for a new focus
    // person or a new run.
    if (m_factsPerson != m_focus || m_factsStamp != runStamp()) {
        m_facts = factsOf(*m_focus);
        m_factsPerson = m_focus;
        m_factsStamp = runStamp();
    }
    return m_facts;
}

QRect TshowAllTableau::factsRect() const
{
    if (Xscale == 0 || !m_focus)
        return QRect();
    // The panel reaches from the left edge of column 0 to the right edge of column 2's box, under
    // the paternal grandparents.
    const int left = columnLeft(0), width = columnLeft(2) + fBoxW - left;
    const QFontMetrics plain(panelFont(false));
    int lines = 0;
    const QStringList texts = factLines();
    // The first line counts as one line because drawAll elides it. Every other text counts its
    // wrapped height divided by the line height, at least 1. One extra line and 12 pixels of
    // padding follow.
    for (int i = 0; i < texts.size(); ++i)
        lines += i == 0 ? 1
                        : std::max(1, plain.boundingRect(QRect(0, 0, width - 8, 100000), Qt::TextWordWrap, texts[i]).height() /
                                          std::max(1, plain.height()));
    return QRect(left, rowTop(3), width, (lines + 1) * plain.height() + 12);
}

QRect TshowAllTableau::searchRect() const
{
    if (Xscale == 0 || !m_focus)
        return QRect();
    const QRect panel = factsRect();
    // The search panel starts at row 7 or 12 pixels under the facts panel, whichever is lower, and
    // is always 220 pixels high.
    const int top = std::max(rowTop(7), panel.bottom() + 12);
    const int left = columnLeft(1);
    return QRect(left, top, columnLeft(2) + fBoxW - left, 220);
}

bool TshowAllTableau::drawAll(QPainter &painter, const QRect &repaint)
{
    const bool drawn = TtableauArea::drawAll(painter, repaint);
    if (Xscale == 0 || !m_focus)
        return drawn;
    const QRect panel = factsRect();
    painter.save();
    painter.fillRect(panel, QColor(0xF5, 0xF5, 0xF5));
    const QStringList texts = factLines();
    int y = panel.top() + 6;
    for (int i = 0; i < texts.size(); ++i) {
        // The drawing's own fonts (sized for the device a printout draws on), measured there.
        painter.setFont(TextFonts::font(FontSpec{QStringLiteral("Arial"), panelFontSize, i == 0}));
        painter.setPen(Qt::black);
        // Measuring on the painter's device keeps line heights right when a printout draws at
        // another resolution.
        const QFontMetrics metrics(painter.font(), painter.device());
        if (i == 0) {
            painter.drawText(panel.left() + 4, y + metrics.ascent(),
                             metrics.elidedText(texts[i], Qt::ElideRight, panel.width() - 8));
            y += metrics.height();
            continue;
        }
        const QRect box(panel.left() + 4, y, panel.width() - 8, panel.bottom() - y);
        const QRect used = painter.boundingRect(box, Qt::TextWordWrap, texts[i]);
        painter.drawText(box, Qt::TextWordWrap, texts[i]);
        y += std::max(used.height(), metrics.height());
    }
    // The title: the person's name, centred over the middle of the chart.
    painter.setFont(TextFonts::font(FontSpec{QStringLiteral("Arial"), panelFontSize + 2, true}));
    // Since xC is fBoxW plus fLeftMargin, this is xC plus three times (fBoxW / 2 + fHorizSpacing),
    // i.e. column 3 of the person's box, in whole pixels.
    const int centre = (fBoxW / 2) * 3 + fHorizSpacing * 3 + fBoxW + fLeftMargin;
    const QFontMetrics titleMetrics(painter.font(), painter.device());
    QString name = m_focus->GeneralName();
    if (publishedDrawing) // a picture handed out names the person as its box does, privacy rules applied
        name = boxText(m_focus).replace(QLatin1String("&nbsp;<br>"), QLatin1String(" ")).replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    painter.drawText(centre - titleMetrics.horizontalAdvance(name) / 2, 30 + titleMetrics.ascent() / 2, name);
    painter.restore();
    return drawn;
}

bool TshowAllTableau::nodeClicked(int index)
{
    // A "?" box has no person, so clicking it does nothing and reports false.
    if (index < 0 || index >= Nodes.count() || !Nodes.at(index)->reference)
        return false;
    searchMatch.clear();
    searchIndex = -1;
    if (onPersonClicked)
        onPersonClicked(Nodes.at(index)->reference);
    return true;
}
