// What the mouse does on a tableau: dragging labels, the hint over a box, the name menu of a box
// and the label menu beside the boxes. The paint box of the window shows the menus and hints.
#include "tableau/tableau_area.h"

#include "model/individual.h"
#include "report/name_presentation.h"

#include <cmath>

namespace {

// True when (x, y) lies on a shown label that has text. A legend box is hit over its box area:
// BoxW wide when drawn at node size, otherwise a BoxH square. With BoxW 80 and BoxH 16, a
// node-size legend centred at (200, 100) covers x 160..240 and y 92..108.
bool hitLabel(const TdrawFormatTxt *label, const TextMetrics &metrics, int x, int y)
{
    if (!label || !label->reveal || label->txt.isEmpty())
        return false;
    if (const auto *box = dynamic_cast<const TdrawBoxedTxt *>(label)) {
        const int halfW = (box->nodeSize() ? label->owner->BoxW() : label->owner->BoxH()) / 2;
        const int halfH = label->owner->BoxH() / 2;
        return qAbs(x - label->xP) <= halfW && qAbs(y - label->yP) <= halfH;
    }
    // Other labels are measured in their own font. xP is the left edge, the centre or the right
    // edge according to position, and yP is the vertical middle, so a centred label 60 wide at xP
    // 100 covers x 70..130.
    const FontSpec font{label->attributes.fontName, label->attributes.fontSize};
    const int w = int(std::lround(metrics.width(label->txt, font)));
    const int h = int(std::lround(metrics.height(label->txt, font)));
    int left = label->xP;
    if (label->position == tpCenter)
        left -= w / 2;
    else if (label->position == tpRight)
        left -= w;
    return x >= left && x <= left + w && y >= label->yP - h / 2 && y <= label->yP + h / 2;
}

// The "(generation) number" part of a hint, such as "(3) 5".
QString nodeNumber(const TtableauNode &n)
{
    return u'(' + QString::number(n.GenNr) + QStringLiteral(") ") + QString::number(n.Pnr);
}

} // namespace

QList<TdrawFormatTxt *> TtableauArea::labelsInHitOrder() const
{
    QList<TdrawFormatTxt *> labels{title.get(),    fHome.get(),     fStart.get(),       fOutline.get(),
                                   fTextual.get(), fMaleNode.get(), fFemaleNode.get(), fInfo.get()};
    for (TdrawFormatTxt *label : formatTxt)
        labels.append(label);
    return labels;
}

TdrawFormatTxt *TtableauArea::labelHit(int x, int y) const
{
    // The first hit in this order wins, so where labels overlap a fixed label is picked before any
    // user label.
    for (TdrawFormatTxt *label : labelsInHitOrder()) {
        const bool legend = label == fMaleNode.get() || label == fFemaleNode.get();
        // Legend boxes ignore the enabled flag and count only while colorNodeStyle shows them (0
        // or 1); every other label must be enabled to be hit.
        if (legend && colorNodeStyle != 0 && colorNodeStyle != 1)
            continue;
        if ((legend || label->enabled) && hitLabel(label, metrics(), x, y))
            return label;
    }
    return nullptr;
}

bool TtableauArea::leftMouseDown(int x, int y)
{
    // The press point is the start of the drag, and mouseMove moves the label by the distance from
    // it.
    m_dragFrom = QPoint(x, y);
    referenceFormatTxt = labelHit(x, y);
    if (referenceFormatTxt) {
        mouseIsDown = true;
        return true;
    }
    // With no label under the point, the box index from PointsInBox goes to nodeClicked and no
    // drag starts.
    nodeClicked(PointsInBox(x, y));
    mouseIsDown = false;
    return false;
}

bool TtableauArea::mouseMove(int x, int y)
{
    if (!mouseIsDown || !referenceFormatTxt)
        return false;
    // The label moves by the step since the last event, and this point then becomes the new start,
    // so the steps add up: going from (100, 50) to (110, 45) shifts the label by 10 and -5. Only
    // the pixel position xP, yP changes here.
    referenceFormatTxt->xP += x - m_dragFrom.x();
    referenceFormatTxt->yP += y - m_dragFrom.y();
    m_dragFrom = QPoint(x, y);
    return true;
}

bool TtableauArea::mouseUp()
{
    // Only a finished drag asks for a redraw; the dragged label is forgotten either way.
    const bool redraw = mouseIsDown;
    mouseIsDown = false;
    referenceFormatTxt = nullptr;
    return redraw;
}

QString TtableauArea::hintAt(int x, int y) const
{
    const int index = PointsInBox(x, y);
    if (index >= 0) {
        const TtableauNode &n = *Nodes.at(index);
        QString hint = nodeNumber(n);
        // A repeated person's box also names the first box of that person, found through the node
        // dictionary, e.g. "(4) 9 = (2) 3". The const_cast is there because Find is called on the
        // dictionary from this const method.
        if (n.dualTrace && n.reference) {
            TtableauNode *first = nullptr;
            if (const_cast<TnodeDictionary &>(nodeDictionary).Find(n.reference, first) && first && first != &n)
                hint += QStringLiteral(" = ") + nodeNumber(*first);
        }
        // The second line is the ID followed by the personTooltip text when one is set, otherwise
        // by the principal name.
        if (n.reference)
            hint += u'\n' + n.reference->ID + QStringLiteral(": ")
                    + (personTooltip ? personTooltip(*n.reference) : NamePresentation::PrincipalName(n.reference, 0));
        return hint;
    }
    // Away from every box, the hint is the move-and-edit text over a label and empty elsewhere.
    return labelHit(x, y) ? uiText(QStringLiteral("HintMoveEdit")) : QString();
}

QStringList TtableauArea::nameMenu(int nodeIndex)
{
    if (nodeIndex < 0 || nodeIndex >= Nodes.count() || !Nodes.at(nodeIndex)->reference)
        return {};
    // Remembered for chooseNameMenu, which applies the choice to this node.
    referenceNode = nodeIndex;
    // Positions are 0 SetAsProband, 1 separator, 2 ChangeName, and from 3 on the box name styles
    // in ListBoxNameStyles order, each indented by three spaces.
    QStringList menu{uiText(QStringLiteral("SetAsProband")), QString(), uiText(QStringLiteral("ChangeName"))};
    for (const QString &name : NamePresentation::ListBoxNameStyles(Nodes.at(nodeIndex)->reference,
                                                                   uiText(QStringLiteral("SuppressName"))))
        menu << QStringLiteral("   ") + name;
    return menu;
}

Tindividual *TtableauArea::chooseNameMenu(int position)
{
    if (referenceNode < 0 || referenceNode >= Nodes.count())
        return nullptr;
    TtableauNode &node = *Nodes.at(referenceNode);
    Tindividual *person = node.reference;
    if (!person)
        return nullptr;
    if (position == 0)
        return person;
    // Menu position 3 is style 0, so position 5 sets style 2. Positions 1 and 2, and styles at or
    // past styleCount, change nothing here.
    const int style = position - 3;
    if (style < 0 || style >= NamePresentation::styleCount)
        return nullptr;
    node.txt = NamePresentation::BoxNameStyle(style, person);
    // The suppressed style is always kept as the person's explicit style.
    if (style == NamePresentation::suppressedStyle) {
        person->nameStyle = qint16(style);
    } else {
        // A choice equal to what the rules give anyway is no explicit style.
        person->nameStyle = -1;
        // nameStyle is cleared first so that boxName gives what the rules alone give, not the
        // person's earlier explicit style.
        person->nameStyle = boxName(person) == node.txt ? qint16(-1) : qint16(style);
    }
    // After a style change, the suppress flag of every node is set again from suppressed().
    for (TtableauNode *n : Nodes)
        n->suppress = suppressed(n->reference);
    // Only position 0 hands a person back; a style choice changes the box in place and returns
    // nullptr.
    return nullptr;
}

QList<TlabelMenuEntry> TtableauArea::labelMenu() const
{
    // An entry is enabled only while its label is hidden, empty or disabled, so a label already on
    // the chart is not offered again. The outline and start entries also need the chart type to
    // offer them.
    auto notShown = [](const TdrawFormatTxt *label) { return !label->reveal || label->txt.isEmpty() || !label->enabled; };
    return {{QStringLiteral("AddTitle"), notShown(title.get())},
            {QStringLiteral("AddHome"), notShown(fHome.get())},
            {QStringLiteral("AddInfo"), notShown(fInfo.get())},
            {QStringLiteral("AddOutline"), notShown(fOutline.get()) && offersOutline()},
            {QString(), false},
            // A chart without a text page (all persons in context) offers no link to one.
            {QStringLiteral("AddTextLink"), notShown(fTextual.get()) && fTextual->enabled && fFrameSetup != fsIntegrate},
            {QStringLiteral("Addstart"), notShown(fStart.get()) && offersStartLabel()},
            {QStringLiteral("AddGeneral"), true},
            {QString(), false},
            {QStringLiteral("EditTableau"), true}};
}

bool TtableauArea::editLabel(TdrawFormatTxt &label)
{
    // An editor already on the label is kept; otherwise the label gets the program's label
    // windows, which may be none.
    if (!label.editor)
        label.editor = labelEditor;
    return label.edit();
}

bool TtableauArea::runLabelMenu(const QString &key, int x, int y)
{
    auto show = [this](TdrawFormatTxt *label) {
        label->enabled = true;
        label->reveal = true;
        // A label whose text was emptied gets its default text back so that it shows.
        if (label->txt.isEmpty())
            label->txt = label->defaultTxt;
        editLabel(*label);
        return true;
    };
    if (key == QLatin1String("AddTitle")) {
        // An empty title starts from DefaultTitle; after editing, RememberTitle stores it for the
        // current proband.
        if (title->txt.isEmpty())
            title->txt = DefaultTitle();
        title->reveal = true;
        editLabel(*title);
        RememberTitle();
        return true;
    }
    if (key == QLatin1String("AddHome"))
        return show(fHome.get());
    if (key == QLatin1String("AddInfo"))
        return show(fInfo.get());
    // When the chart does not offer the label, nothing changes and the result is false.
    if (key == QLatin1String("AddOutline"))
        return offersOutline() && show(fOutline.get());
    if (key == QLatin1String("AddTextLink"))
        return show(fTextual.get());
    if (key == QLatin1String("Addstart"))
        return offersStartLabel() && show(fStart.get());
    if (key == QLatin1String("AddGeneral")) {
        // Creates a new left-aligned user label at the clicked point with the "newText" caption
        // and default attributes; it counts as a change whatever the editor returns.
        TdrawFormatTxt *label = newFormatTxt(float(x), float(y), tpLeft, uiText(QStringLiteral("newText")), RtextAttrib());
        editLabel(*label);
        return true;
    }
    return false; // "EditTableau" opens the layout window, which the window does
}
