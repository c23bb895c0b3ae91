/*
 * Turns a generic paint area into a chart tableau: it adds five fixed labels (info, home, outline,
 * text, start) and two sex legend boxes, a per-person memory of typed titles, and lazily read name
 * and privacy rules. setUp takes the program context and must run before building;
 * ImplementINDIchange sets the focus person and rebuilds when the chart is on screen. BuildTheTree
 * copies the current settings, clears the elements, has the chart subclass construct its nodes and
 * indexes them by person. scaleTree turns a grid extent into pixel scales and a paint size large
 * enough for every label. Drawing adds the fixed labels and legends after the base labels, and
 * published drawings filter box contents through the privacy rules.
 */
#include "tableau/tableau_area.h"

#include "foundation/ui_text.h"
#include "model/individual.h"
#include "model/individual_list.h"
#include "settings/globals.h"
#include "settings/parameter_source.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

TtableauArea::TtableauArea(QString typeName, QString captionKey, const TextMetrics &metrics)
    : TpaintArea(metrics), m_typeName(std::move(typeName)), m_captionKey(std::move(captionKey))
{
    // Keys are person IDs, so "I1" and "i1" keep separate titles.
    recordedTitles.setCaseSensitive(true);
    // A grey default that BuildTheTree replaces with the program's background whenever globals are
    // present.
    bgColor = Colors::rgb(192, 192, 192);
    fMaleNode = std::make_unique<TdrawBoxedTxt>(50, 50, tpCenter, QString(), this);
    fFemaleNode = std::make_unique<TdrawBoxedTxt>(50, 70, tpCenter, QString(), this);
    fInfo = std::make_unique<TdrawInfo>(50, 100, tpCenter, QString(), this);
    fHome = std::make_unique<TdrawHome>(50, 120, tpCenter, QString(), this);
    fOutline = std::make_unique<TdrawOutline>(50, 150, tpCenter, QString(), this);
    fTextual = std::make_unique<TdrawTextual>(50, 190, tpCenter, QString(), this);
    fStart = std::make_unique<TdrawStart>(50, 250, tpCenter, QString(), this);
    // Fixed labels appear once the user adds them; only the legend boxes show from the start.
    for (TdrawFormatTxt *label : {static_cast<TdrawFormatTxt *>(fInfo.get()), static_cast<TdrawFormatTxt *>(fHome.get()),
                                  static_cast<TdrawFormatTxt *>(fOutline.get()), static_cast<TdrawFormatTxt *>(fTextual.get()),
                                  static_cast<TdrawFormatTxt *>(fStart.get())})
        label->enabled = false;
    // Legend boxes start at full box size, which matches legend style 0.
    fMaleNode->setNodeSize(true);
    fFemaleNode->setNodeSize(true);
    fInfo->setLinkWindow(0);
}

TtableauArea::~TtableauArea() = default;

void TtableauArea::setUp(const TtableauContext &context)
{
    m_context = context;
    if (m_context.globals)
        prepositions = m_context.globals->prepositions;
    fOutline->enabled = offersOutline();
    fStart->enabled = offersStartLabel();
    fInfo->enabled = fHome->enabled = fTextual->enabled = true;
    assignLabels();
    loadSettings(TparameterSource());
    title->reveal = true;
    ImplementLanguageChange();
}

QString TtableauArea::uiText(const QString &key) const
{
    // Without a catalogue every text is empty, which leaves captions and default texts blank.
    return m_context.ui ? m_context.ui->getValue(key) : QString();
}

void TtableauArea::ImplementLanguageChange()
{
    // The catalogue gives the text of a lower-case key in lower case; a caption starts with a capital.
    m_caption = uiText(m_captionKey);
    if (!m_caption.isEmpty())
        m_caption[0] = m_caption[0].toUpper();
    const struct {
        TdrawFormatTxt *label;
        const char *key;
    } defaults[] = {{fMaleNode.get(), "Male"},  {fFemaleNode.get(), "Female"}, {fInfo.get(), "Info"},
                    {fHome.get(), "Home"},      {fOutline.get(), "Outline"},   {fTextual.get(), "Text"},
                    {fStart.get(), "GotoProband"}};
    // Every label gets its new default text, but only the legend boxes have their shown text
    // replaced; the other labels take their default only when setLabelShown finds them empty.
    for (const auto &d : defaults) {
        const QString before = d.label->defaultTxt;
        d.label->defaultTxt = uiText(QLatin1String(d.key));
        // Legend boxes show their default text until the user types another.
        if ((d.label == fMaleNode.get() || d.label == fFemaleNode.get())
            && (d.label->txt.isEmpty() || d.label->txt == before))
            d.label->txt = d.label->defaultTxt;
    }
}

QString TtableauArea::DefaultTitle() const
{
    // Empty when no person is in focus; name format 0 is used when there are no globals.
    return m_focus ? NamePresentation::PrincipalName(m_focus, m_context.globals ? m_context.globals->nameFormat : 0)
                   : QString();
}

void TtableauArea::RememberTitle()
{
    // Only a title that differs from the default is recorded, so returning to this person later
    // brings the typed title back.
    if (!m_focus || title->txt.isEmpty() || title->txt == DefaultTitle())
        return;
    recordedTitles.setValue(m_focus->ID, title->txt);
}

void TtableauArea::ImplementINDIchange(Tindividual *focus)
{
    m_focus = focus;
    m_rulesRead = false; // the proband's surname is one of the name rules' conditions
    // Without a focus person the title falls back to DefaultTitle, which is then empty.
    const QString remembered = focus ? recordedTitles.value(focus->ID) : QString();
    title->txt = remembered.isEmpty() ? DefaultTitle() : remembered;
    titleReference = focus ? focus->ID : QString();
    if (shownOnScreen)
        BuildTheTree();
}

void TtableauArea::readRules() const
{
    // Without globals the privacy rules are left as they were, and the name rules have no
    // conditions or styles; only the year and the proband's surname are set.
    m_nameRules = NamePresentation::RuleContext();
    if (const Tglobals *g = m_context.globals) {
        m_privacy = Privacy::Rules::fromGlobals(*g, m_context.currentYear);
        m_nameRules.conditions = g->nameConditions;
        m_nameRules.styles = g->nameStyles;
    }
    m_nameRules.currentYear = m_context.currentYear;
    if (m_focus)
        m_nameRules.probandSurname = m_focus->name.surname;
    m_rulesRead = true;
}

bool TtableauArea::suppressed(const Tindividual *person) const
{
    // Without globals nobody is suppressed.
    if (!m_context.globals)
        return false;
    if (!m_rulesRead)
        readRules();
    return Privacy::SuppressPerson(person, m_privacy);
}

QString TtableauArea::boxName(const Tindividual *person) const
{
    if (!m_rulesRead)
        readRules();
    return NamePresentation::ShowBoxName(person, m_nameRules);
}

void TtableauArea::BuildTheTree()
{
    // The drawing works from its own copies, so a settings change takes effect only at the next
    // build or through the presentation model's setters.
    if (const Tglobals *g = m_context.globals) {
        maleColor = g->MaleColor;
        femaleColor = g->FemaleColor;
        bgColor = g->bgColor;
        prepositions = g->prepositions;
        colorNodeStyle = g->ColorNodeStyle;
    }
    if (m_context.persons)
        m_runStamp = m_context.persons->NewRun();
    buildError = false;
    buildMessage.clear();
    m_builtFocus = m_focus;
    readRules(); // the settings may have changed since the last build
    prepare();
    // A zero scale makes drawAll paint only the background until the chart is scaled.
    Xscale = Yscale = 0;
    paintSize = parentSize;
    constructTableau();
    // The dictionary is sized for at least 100 entries, even for small charts.
    nodeDictionary.initialize(qMax(100, Nodes.count()));
    for (TtableauNode *node : Nodes)
        nodeDictionary.Store(node->reference, node);
    // A failed build leaves no boxes or lines, while the labels remain.
    if (buildError) {
        Nodes.clearAll();
        connections.clearAll();
        nodeDictionary.initialize(100);
    }
}

void TtableauArea::makeNameIndexForPrint(StringList &names) const
{
    names.clear();
    if (publishedDrawing && !m_rulesRead)
        readRules();
    for (TtableauNode *node : Nodes) {
        // Nodes with no person, such as joining points, have no name to index.
        if (!node->reference)
            continue;
        // A printout that shows the chart as the web pages do lists no name its boxes leave out.
        if (publishedDrawing && !Privacy::publishedName(suppressed(node->reference), m_privacy))
            continue;
        names.add(node->reference->name.sortName(), node);
    }
}

void TtableauArea::scaleTree(const TreeLayout::Extent &extent)
{
    // For example, a box width of 80 with a left margin of 10 gives xC 90; with a horizontal
    // spacing of 20, Xscale is 100, and a maxColumn of 4 gives a width of 5 × 100 + 90 = 590
    // pixels.
    xC = fBoxW + fLeftMargin;
    yC = fBoxH + fTopMargin;
    Xscale = float(fHorizSpacing + fBoxW);
    Yscale = float(fVertSpacing + fBoxH);
    const int width = int(std::lround((extent.maxColumn + 1) * Xscale)) + xC;
    const int height = int(std::lround((extent.maxRow + 1) * Yscale)) + yC;
    // The title and the labels may lie beyond the boxes (always so in a small chart): the drawing
    // reaches them too, with a small border, so that a picture of it cuts nothing off.
    const QRect labels = labelsExtent();
    // With nothing shown, the labels add no size, so the chart alone and the parent decide.
    const int labelsWidth = labels.isEmpty() ? 0 : labels.right() + labelBorder;
    const int labelsHeight = labels.isEmpty() ? 0 : labels.bottom() + labelBorder;
    paintSize = QSize(std::max({parentSize.width(), width, labelsWidth}), std::max({parentSize.height(), height, labelsHeight}));
    scaleElements();
}

bool TtableauArea::drawAll(QPainter &painter, const QRect &repaint)
{
    eraseBackground(painter);
    if (Xscale == 0)
        return false;
    painter.setPen(QPen(Qt::black));
    // Only what touches the part being repainted: a chart of thousands of boxes scrolls smoothly.
    for (const TdrawConnection *c : connections)
        if (!repaint.isValid() || repaint.intersects(c->extent().normalized().adjusted(-1, -1, 1, 1)))
            drawConnection(painter, *c);
    for (const TtableauNode *n : Nodes)
        drawNode(painter, *n, repaint);
    DrawLabels(painter);
    return true;
}

TpaintArea::BoxLook TtableauArea::boxLook(const TtableauNode &node) const
{
    BoxLook look = TpaintArea::boxLook(node);
    // The screen look is returned unchanged unless the drawing is the published one.
    if (!publishedDrawing)
        return look;
    if (!m_rulesRead)
        readRules();
    return publishedLook(look, node.suppress, m_privacy, bgColor);
}

QList<TdrawFormatTxt *> TtableauArea::fixedLabels() const
{
    return {fInfo.get(), fHome.get(), fTextual.get(), fOutline.get(), fStart.get()};
}

void TtableauArea::DrawLabels(QPainter &painter)
{
    // The base class's labels are drawn first, then the fixed labels over them, then the legend
    // boxes on top.
    TpaintArea::DrawLabels(painter);
    drawFixedLabels(painter);
    DrawExtraLabels(painter);
}

void TtableauArea::drawFixedLabels(QPainter &painter)
{
    for (TdrawFormatTxt *label : fixedLabels()) {
        // Hidden labels are skipped; bold, italic and underline come from the bits of the label's
        // font style.
        if (!label->shownOnScreen())
            continue;
        const FontSpec font{label->attributes.fontName, label->attributes.fontSize, bool(label->attributes.fontStyle & fsBold),
                            bool(label->attributes.fontStyle & fsItalic), bool(label->attributes.fontStyle & fsUnderline)};
        painter.setFont(TextFonts::font(font));
        painter.setPen(QColor(Colors::red(label->attributes.fontColor), Colors::green(label->attributes.fontColor),
                              Colors::blue(label->attributes.fontColor)));
        painter.drawText(labelBounds(*label), Qt::AlignLeft | Qt::AlignVCenter, label->txt);
    }
}

QRect TtableauArea::legendRect(const TdrawBoxedTxt &box) const
{
    // Style 0 draws legend boxes at box size, style 1 as small squares.
    const int w = colorNodeStyle == 0 ? fBoxW : fBoxH, h = fBoxH;
    return QRect(box.xP - w / 2, box.yP - h / 2, w, h);
}

QRect TtableauArea::labelsExtent() const
{
    // Starts empty, so with no label shown the result is empty and scaleTree ignores it.
    QRectF all;
    auto add = [&all, this](const TdrawFormatTxt *label) {
        if (label && label->shownOnScreen())
            all |= labelBounds(*label);
    };
    add(title.get());
    for (const TdrawFormatTxt *label : formatTxt)
        add(label);
    for (const TdrawFormatTxt *label : fixedLabels())
        add(label);
    // Legend boxes count only in the two styles that draw them, matching DrawExtraLabels.
    if (colorNodeStyle == 0 || colorNodeStyle == 1)
        for (const TdrawBoxedTxt *box : {fMaleNode.get(), fFemaleNode.get()})
            if (box->reveal)
                all |= legendRect(*box);
    return all.toAlignedRect();
}

void TtableauArea::DrawExtraLabels(QPainter &painter)
{
    if (colorNodeStyle != 0 && colorNodeStyle != 1)
        return;
    const struct {
        TdrawBoxedTxt *box;
        QChar sex;
    } legends[] = {{fMaleNode.get(), u'M'}, {fFemaleNode.get(), u'F'}};
    for (const auto &l : legends) {
        TdrawBoxedTxt *box = l.box;
        // The box size is updated on every draw, even for hidden boxes, so that nodeSize follows
        // the current style.
        box->setNodeSize(colorNodeStyle == 0);
        if (!box->reveal)
            continue;
        const QRect r = legendRect(*box);
        const Colors::Color fill = sexColor(l.sex);
        painter.fillRect(r, QColor(Colors::red(fill), Colors::green(fill), Colors::blue(fill)));
        painter.setFont(TextFonts::font(FontSpec{box->attributes.fontName, box->attributes.fontSize}));
        painter.setPen(Qt::black);
        // A square is too small for the whole word and shows only the first letter.
        painter.drawText(r, Qt::AlignCenter, box->nodeSize() ? box->txt : box->txt.left(1));
        painter.setBrush(Qt::NoBrush);
        // The rectangle is shrunk by one pixel so that the outline falls inside the filled area.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
}
