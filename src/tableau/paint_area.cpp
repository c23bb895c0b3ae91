/*
 * Builds and paints one tableau. The new* methods create connections, nodes, plain texts and
 * formatted labels and add each to its list; drawAll erases the background, then paints
 * connections, plain texts, nodes and labels in that order, so each later kind covers the earlier
 * ones. Hit tests share the drawing geometry: PointsInBox uses the same centred box of fBoxW by
 * fBoxH per line as drawNode, and labelAt uses labelBounds like DrawLabels. Widths and heights
 * come from m_metrics, so shortening and bounds follow the fonts actually passed.
 */
#include "tableau/paint_area.h"

#include "report/privacy_rules.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace {
QColor qcolor(Colors::Color c) { return QColor(Colors::red(c), Colors::green(c), Colors::blue(c)); }

FontSpec labelFont(const RtextAttrib &a)
{
    return FontSpec{a.fontName, a.fontSize, bool(a.fontStyle & fsBold), bool(a.fontStyle & fsItalic),
                    bool(a.fontStyle & fsUnderline)};
}

// Node texts separate their lines with this marker, matched case-insensitively, in both
// PointsInBox and boxLook.
const QString lineBreak = QStringLiteral("&nbsp;<br>");
} // namespace

Qt::PenStyle TpaintArea::penStyle(TpenStyle s)
{
    switch (s) {
    case psSolid: return Qt::SolidLine;
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    }
    // Fallback for a value outside the enumeration.
    return Qt::SolidLine;
}

TpaintArea::TpaintArea(const TextMetrics &metrics) : m_metrics(metrics)
{
    title = std::make_unique<TdrawTitle>(300, 25, tpLeft, QString(), this);
}

TpaintArea::~TpaintArea() = default;

TdrawConnection *TpaintArea::newLine(float x0, float y0, float x1, float y1)
{
    auto *c = new TdrawConnection(x0, y0, x1, y1, this);
    connections.add(c);
    return c;
}

TdrawConnection *TpaintArea::newArea(float x0, float y0, float x1, float y1)
{
    TdrawConnection *c = newLine(x0, y0, x1, y1);
    c->connectType = ctArea;
    return c;
}

TtableauNode *TpaintArea::newNode(float x, float y, Colors::Color color, const QString &text, TtableauNode *stem,
                                  Tindividual *person)
{
    // The argument order differs from this method's: person comes before stem.
    return Nodes.make(x, y, color, text, person, stem, this);
}

TdrawPlainTxt *TpaintArea::newPlainTxt(float x, float y, TtextPosition position, const QString &text)
{
    auto *t = new TdrawPlainTxt(x, y, position, text, this);
    plainTxt.add(t);
    return t;
}

TdrawFormatTxt *TpaintArea::newFormatTxt(float x, float y, TtextPosition position, const QString &text,
                                         const RtextAttrib &attributes)
{
    auto *t = new TdrawFormatTxt(x, y, position, text, this);
    t->attributes = attributes;
    formatTxt.add(t);
    return t;
}

void TpaintArea::prepare()
{
    Nodes.clearAll();
    connections.clearAll();
    plainTxt.clearAll();
    formatTxt.clearInternal();
}

void TpaintArea::scaleElements()
{
    connections.scale();
    Nodes.scale();
    plainTxt.scale();
}

int TpaintArea::PointsInBox(int x, int y) const
{
    for (int i = 0; i < Nodes.count(); ++i) {
        const TtableauNode *n = Nodes.at(i);
        if (!n->visible)
            continue;
        // One more line than there are markers, e.g. "A&nbsp;<br>B" gives 2 lines and a box 2 *
        // fBoxH high.
        const int lines = int(n->txt.count(lineBreak, Qt::CaseInsensitive)) + 1;
        const int h = fBoxH * lines;
        // The box is centred on (xP, yP), left and top edges inclusive and right and bottom
        // exclusive; the first visible node in list order wins when boxes overlap.
        if (x >= n->xP - fBoxW / 2 && x < n->xP - fBoxW / 2 + fBoxW && y >= n->yP - h / 2 && y < n->yP - h / 2 + h)
            return i;
    }
    return -1;
}

TdrawFormatTxt *TpaintArea::labelAt(int x, int y) const
{
    auto hit = [&](const TdrawFormatTxt *label) {
        if (!label || !label->reveal || label->txt.isEmpty())
            return false;
        const QRectF b = labelBounds(*label); // where the label is drawn, across or down
        // Edges are inclusive on all four sides here, unlike the node test.
        return x >= b.left() && x <= b.right() && y >= b.top() && y <= b.bottom();
    };
    // The title is tested before the other labels, so it wins where they overlap.
    if (hit(title.get()))
        return title.get();
    for (TdrawFormatTxt *label : formatTxt)
        if (hit(label))
            return label;
    return nullptr;
}

Colors::Color TpaintArea::highlightColor() const
{
    // Picks the tint farther from the background by squared RGB distance. On white (255,255,255)
    // both are 1+4+1681 = 1686 away; since that is not strictly greater, b is chosen.
    const Colors::Color a = Colors::rgb(254, 253, 214), b = Colors::rgb(254, 214, 253);
    auto distance = [this](Colors::Color c) {
        const int dr = Colors::red(c) - Colors::red(bgColor), dg = Colors::green(c) - Colors::green(bgColor),
                  db = Colors::blue(c) - Colors::blue(bgColor);
        return dr * dr + dg * dg + db * db;
    };
    return distance(a) > distance(b) ? a : b;
}

Colors::Color TpaintArea::sexColor(QChar sex) const
{
    // A zero colour counts as unset and gives the built-in tint; any sex other than 'F' or 'M'
    // gives the background colour.
    if (sex == QLatin1Char('F'))
        return femaleColor ? femaleColor : Colors::rgb(255, 238, 221);
    if (sex == QLatin1Char('M'))
        return maleColor ? maleColor : Colors::rgb(221, 238, 255);
    return bgColor;
}

void TpaintArea::eraseBackground(QPainter &painter)
{
    painter.fillRect(QRect(QPoint(0, 0), paintSize), qcolor(bgColor));
}

bool TpaintArea::drawAll(QPainter &painter, const QRect &repaint)
{
    eraseBackground(painter);
    // With a zero Xscale only the background is painted and false is returned.
    if (Xscale == 0)
        return false;
    painter.setPen(QPen(Qt::black));
    for (const TdrawConnection *c : connections)
        drawConnection(painter, *c);
    painter.setFont(TextFonts::font(boxFont()));
    painter.setPen(QPen(Qt::black));
    painter.setBrush(Qt::NoBrush);
    // Half of the box font's line height, so each plain text is centred vertically on its yP.
    const double half = m_metrics.height(QStringLiteral("fg"), boxFont()) / 2;
    for (const TdrawPlainTxt *t : plainTxt) {
        const double w = m_metrics.width(t->txt, boxFont());
        double left = t->xP;
        // xP is the left edge, the centre or the right edge of the text, as its position says.
        if (t->position == tpCenter)
            left -= w / 2;
        else if (t->position == tpRight)
            left -= w;
        painter.drawText(QRectF(left, t->yP - half, w + 1, 2 * half), Qt::AlignLeft | Qt::AlignVCenter, t->txt);
    }
    // Nodes come after connections, so their filled boxes are painted over any lines beneath them.
    for (const TtableauNode *n : Nodes)
        drawNode(painter, *n, repaint);
    DrawLabels(painter);
    return true;
}

void TpaintArea::drawConnection(QPainter &painter, const TdrawConnection &c)
{
    QPen pen(qcolor(c.color));
    pen.setStyle(penStyle(c.style));
    painter.setBrush(Qt::NoBrush);
    switch (c.connectType) {
    case ctHorLine:
    case ctVertLine:
        painter.setPen(pen);
        painter.drawLine(c.xP, c.yP, c.xP1, c.yP1);
        break;
    case ctFreeLine:
        pen.setWidth(c.strength);
        painter.setPen(pen);
        painter.drawLine(c.xP, c.yP, c.xP1, c.yP1);
        break;
    case ctLeftTable:
        painter.setPen(pen);
        // A bracket open to the right: from (xP1,yP) left to xP, down to yP1, then right back to
        // xP1.
        painter.drawPolyline(QPolygon({QPoint(c.xP1, c.yP), QPoint(c.xP, c.yP), QPoint(c.xP, c.yP1), QPoint(c.xP1, c.yP1)}));
        break;
    case ctCorner:
        painter.setPen(pen);
        // Down from (xP,yP) to yP1, then across to xP1.
        painter.drawPolyline(QPolygon({QPoint(c.xP, c.yP), QPoint(c.xP, c.yP1), QPoint(c.xP1, c.yP1)}));
        break;
    case ctArea:
        // normalized() makes the fill work whichever corner comes first.
        painter.fillRect(QRect(QPoint(c.xP, c.yP), QPoint(c.xP1, c.yP1)).normalized(), qcolor(c.color));
        break;
    case ctHighlight:
        // Printing is recognised by the device type, PDF and SVG output by the paint engine type.
        if ((painter.device() && painter.device()->devType() == QInternal::Printer)
            || (painter.paintEngine()
                && (painter.paintEngine()->type() == QPaintEngine::Pdf || painter.paintEngine()->type() == QPaintEngine::SVG)))
            break; // screen only: never on paper, in a PDF or in an SVG
        pen.setColor(qcolor(highlightColor()));
        pen.setWidth(13);
        painter.setPen(pen);
        painter.drawLine(c.xP, c.yP, c.xP1, c.yP1);
        break;
    }
}

void TpaintArea::drawNode(QPainter &painter, const TtableauNode &node, const QRect &repaint)
{
    if (!node.visible)
        return;
    const BoxLook look = boxLook(node);
    const QStringList &lines = look.lines;
    const int h = fBoxH * int(lines.size());
    const QRect box(node.xP - fBoxW / 2, node.yP - h / 2, fBoxW, h);
    // Only single-line boxes are skipped outside the repaint rectangle; multi-line boxes and an
    // invalid rectangle always paint.
    if (lines.size() == 1 && repaint.isValid() && !repaint.intersects(box))
        return;
    painter.setPen(Qt::NoPen);
    painter.fillRect(box, qcolor(look.fill));
    painter.setFont(TextFonts::font(boxFont()));
    painter.setPen(look.grey ? QColor(Qt::gray) : QColor(Qt::black));
    // With a font size of zero the box is still filled and framed, but carries no text.
    for (int i = 0; fFontsize > 0 && i < lines.size(); ++i) {
        QString text = lines[i];
        text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
        // A line wider than the box less 2 pixels is shortened to fit 8 pixels less than the box,
        // leaving a margin at each side.
        if (textWidth(text) > fBoxW - 2)
            text = shortenName(text, fBoxW - 8);
        painter.drawText(QRect(box.left(), box.top() + i * fBoxH, fBoxW, fBoxH), Qt::AlignCenter, text);
    }
    painter.setPen(QPen(qcolor(node.border)));
    painter.setBrush(Qt::NoBrush);
    // Shrunk by one pixel at the right and bottom so the frame lies on the filled box rather than
    // one pixel beyond it.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
}

TpaintArea::BoxLook TpaintArea::boxLook(const TtableauNode &node) const
{
    // A text without "<br>" is a single line; empty parts are kept, so "A&nbsp;<br>&nbsp;<br>B"
    // gives three lines, the middle one empty.
    const QStringList lines = node.txt.contains(QLatin1String("<br>"), Qt::CaseInsensitive)
                                  ? node.txt.split(lineBreak, Qt::KeepEmptyParts, Qt::CaseInsensitive)
                                  : QStringList{node.txt};
    return {node.screenColor(), lines, node.suppress};
}

TpaintArea::BoxLook TpaintArea::publishedLook(BoxLook look, bool hidden, const Privacy::Rules &rules,
                                              Colors::Color background)
{
    // A published look is never grey; a hidden sex takes the background fill, and a hidden name
    // blanks every line but keeps their number, so the box height stays the same.
    look.grey = false;
    if (!Privacy::publishedSex(hidden, rules))
        look.fill = background;
    if (!Privacy::publishedName(hidden, rules))
        look.lines.fill(QString());
    return look;
}

void TpaintArea::DrawLabels(QPainter &painter)
{
    auto draw = [&](const TdrawFormatTxt *label) {
        if (!label || !label->shownOnScreen())
            return;
        painter.setFont(TextFonts::font(labelFont(label->attributes)));
        painter.setPen(qcolor(label->attributes.fontColor));
        const QRectF bounds = labelBounds(*label);
        if (!label->attributes.vertical) {
            painter.drawText(bounds, Qt::AlignLeft | Qt::AlignVCenter, label->txt);
            return;
        }
        // Top to bottom, the letters turned a quarter to the right, as the web page writes it.
        painter.save();
        // Moves the origin to the column's top right corner and turns a quarter clockwise; the
        // text rectangle then swaps width and height, so the line runs downward inside bounds.
        painter.translate(bounds.right(), bounds.top());
        painter.rotate(90);
        painter.drawText(QRectF(0, 0, bounds.height(), bounds.width()), Qt::AlignLeft | Qt::AlignVCenter, label->txt);
        painter.restore();
    };
    draw(title.get());
    for (const TdrawFormatTxt *label : formatTxt)
        draw(label);
}

QRectF TpaintArea::labelBounds(const TdrawFormatTxt &label) const
{
    const FontSpec font = labelFont(label.attributes);
    const double w = m_metrics.width(label.txt, font), h = m_metrics.height(label.txt, font);
    // A vertical label is a column as wide as a line and as long as its text.
    const bool vertical = label.attributes.vertical;
    // E.g. a text 40 wide and 12 high gives 41 by 12 across, and 12 by 41 when vertical.
    const double across = vertical ? h : w + 1, along = vertical ? w + 1 : h;
    double left = label.xP;
    if (label.position == tpCenter)
        left -= across / 2;
    else if (label.position == tpRight)
        left -= across;
    // The label is centred vertically on yP in either direction.
    return QRectF(left, label.yP - along / 2, across, along);
}

QString TpaintArea::shortenName(const QString &text, double width, const FontSpec &font) const
{
    auto fits = [&](const QString &s) { return m_metrics.width(s, font) < width; };
    QString s = text;
    // Initials: "J R R Tolkien" keeps the first initial only.
    if (s.size() >= 2 && s[0].isUpper() && s[1] == QLatin1Char(' ')) {
        int at = 2;
        // For "J R R Tolkien" the scan moves at from 2 to 6, stopping at "To", so s becomes "J " +
        // "Tolkien", which is "J Tolkien".
        while (at + 1 < s.size() && s[at].isUpper() && s[at + 1] == QLatin1Char(' '))
            at += 2;
        s = s.left(2) + s.mid(at);
    }
    if (m_metrics.width(s, font) > width) {
        QStringList words = s.split(QLatin1Char(' '));
        // The last word is never shortened; an earlier word that starts in lower case and is in
        // prepositions keeps only its first letter.
        for (int i = 0; i + 1 < words.size(); ++i) {
            const QString &w = words[i];
            if (!w.isEmpty() && w[0] >= QLatin1Char('a') && w[0] <= QLatin1Char('z')
                && prepositions.contains(w, Qt::CaseInsensitive))
                words[i] = w.left(1);
        }
        s = words.join(QLatin1Char(' '));
    }
    const double full = m_metrics.width(s, font);
    if (full < width)
        return s;
    // First guess by proportion, e.g. 20 characters 100 wide in a width of 60 give n = 12; the
    // loops below then correct it letter by letter.
    int n = full > 0 ? int(std::lround(s.size() * width / full)) : 0;
    n = qBound(0, n, int(s.size()));
    if (fits(s.left(n))) {
        while (n < s.size() && fits(s.left(n + 1)))
            ++n;
    } else {
        // Shrinks until a prefix fits; a box too narrow for one letter gets none.
        while (n > 0 && !fits(s.left(n - 1)))
            --n;
        n = qMax(0, n - 1);
    }
    // The ".." is appended after fitting and is not counted in the width check.
    return s.left(n) + QStringLiteral("..");
}
