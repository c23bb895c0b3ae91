#include "tableau/tableau_area.h"

#include "foundation/ui_text.h"
#include "model/individual.h"
#include "model/individual_list.h"
#include "report/name_presentation.h"
#include "report/privacy_rules.h"
#include "settings/globals.h"
#include "settings/parameter_source.h"

#include <QPainter>

#include <cmath>

TtableauArea::TtableauArea(QString typeName, QString caption, const TextMetrics &metrics)
    : TpaintArea(metrics), m_typeName(std::move(typeName)), m_caption(std::move(caption))
{
    recordedTitles.setCaseSensitive(true);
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
    return m_context.ui ? m_context.ui->getValue(key) : QString();
}

void TtableauArea::ImplementLanguageChange()
{
    const struct {
        TdrawFormatTxt *label;
        const char *key;
    } defaults[] = {{fMaleNode.get(), "Male"},  {fFemaleNode.get(), "Female"}, {fInfo.get(), "Info"},
                    {fHome.get(), "Home"},      {fOutline.get(), "Outline"},   {fTextual.get(), "Text"},
                    {fStart.get(), "GotoProband"}};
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
    return m_focus ? NamePresentation::PrincipalName(m_focus, m_context.globals ? m_context.globals->nameFormat : 0)
                   : QString();
}

void TtableauArea::RememberTitle()
{
    if (!m_focus || title->txt.isEmpty() || title->txt == DefaultTitle())
        return;
    recordedTitles.setValue(m_focus->ID, title->txt);
}

void TtableauArea::ImplementINDIchange(Tindividual *focus)
{
    m_focus = focus;
    const QString remembered = focus ? recordedTitles.value(focus->ID) : QString();
    title->txt = remembered.isEmpty() ? DefaultTitle() : remembered;
    titleReference = focus ? focus->ID : QString();
    if (shownOnScreen)
        BuildTheTree();
}

bool TtableauArea::suppressed(const Tindividual *person) const
{
    if (!m_context.globals)
        return false;
    return Privacy::SuppressPerson(person, Privacy::Rules::fromGlobals(*m_context.globals, m_context.currentYear));
}

QString TtableauArea::boxName(const Tindividual *person) const
{
    NamePresentation::RuleContext rules;
    if (const Tglobals *g = m_context.globals) {
        rules.conditions = g->nameConditions;
        rules.styles = g->nameStyles;
    }
    rules.currentYear = m_context.currentYear;
    if (m_focus)
        rules.probandSurname = m_focus->name.surname;
    return NamePresentation::ShowBoxName(person, rules);
}

void TtableauArea::BuildTheTree()
{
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
    m_builtFocus = m_focus;
    prepare();
    Xscale = Yscale = 0;
    paintSize = parentSize;
    constructTableau();
    nodeDictionary.initialize(qMax(100, Nodes.count()));
    for (TtableauNode *node : Nodes)
        nodeDictionary.Store(node->reference, node);
    if (buildError) {
        Nodes.clearAll();
        connections.clearAll();
        nodeDictionary.initialize(100);
    }
}

void TtableauArea::scaleTree(const TreeLayout::Extent &extent)
{
    xC = fBoxW + fLeftMargin;
    yC = fBoxH + fTopMargin;
    Xscale = float(fHorizSpacing + fBoxW);
    Yscale = float(fVertSpacing + fBoxH);
    const int width = int(std::lround((extent.maxColumn + 1) * Xscale)) + xC;
    const int height = int(std::lround((extent.maxRow + 1) * Yscale)) + yC;
    paintSize = QSize(qMax(parentSize.width(), width), qMax(parentSize.height(), height));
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

QList<TdrawFormatTxt *> TtableauArea::fixedLabels() const
{
    return {fInfo.get(), fHome.get(), fTextual.get(), fOutline.get(), fStart.get()};
}

void TtableauArea::DrawLabels(QPainter &painter)
{
    TpaintArea::DrawLabels(painter);
    drawFixedLabels(painter);
    DrawExtraLabels(painter);
}

void TtableauArea::drawFixedLabels(QPainter &painter)
{
    for (TdrawFormatTxt *label : fixedLabels()) {
        if (!label->shownOnScreen())
            continue;
        const FontSpec font{label->attributes.fontName, label->attributes.fontSize, bool(label->attributes.fontStyle & fsBold),
                            bool(label->attributes.fontStyle & fsItalic), bool(label->attributes.fontStyle & fsUnderline)};
        painter.setFont(TextFonts::font(font));
        painter.setPen(QColor(Colors::red(label->attributes.fontColor), Colors::green(label->attributes.fontColor),
                              Colors::blue(label->attributes.fontColor)));
        const double w = metrics().width(label->txt, font), h = metrics().height(label->txt, font);
        double left = label->xP;
        if (label->position == tpCenter)
            left -= w / 2;
        else if (label->position == tpRight)
            left -= w;
        painter.drawText(QRectF(left, label->yP - h / 2, w + 1, h), Qt::AlignLeft | Qt::AlignVCenter, label->txt);
    }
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
        box->setNodeSize(colorNodeStyle == 0);
        if (!box->reveal)
            continue;
        const int w = box->nodeSize() ? fBoxW : fBoxH, h = fBoxH;
        const QRect r(box->xP - w / 2, box->yP - h / 2, w, h);
        const Colors::Color fill = sexColor(l.sex);
        painter.fillRect(r, QColor(Colors::red(fill), Colors::green(fill), Colors::blue(fill)));
        painter.setFont(TextFonts::font(FontSpec{box->attributes.fontName, box->attributes.fontSize}));
        painter.setPen(Qt::black);
        painter.drawText(r, Qt::AlignCenter, box->nodeSize() ? box->txt : box->txt.left(1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
}
