/*
 * Measures, saves, loads and copies the drawing's text labels. Plain texts add "text=" and
 * "position=" items after the element's own items and read them back from a StringList. Formatted
 * labels add typography, a reveal flag, hyperlink, tooltip, link window and node size. When a
 * label has a global copy, the last three are read from it and each setter writes both copies.
 * Editing goes through the label's TlabelEditor when one is set, and the home label overrides the
 * link getter and setter so that an empty link means the outside home URL.
 */
#include "tableau/draw_text.h"

#include "foundation/string_list.h"

#include <QRandomGenerator>

#include <cmath>

// Width comes from the owner's width of txt and height from a fixed sample string, so all labels
// in one font get the same height whatever their letters; with no owner both are 0. Example with
// xP 100 and w 40: tpLeft spans 95..145, tpCenter 75..125 and tpRight 55..105.
QRect TdrawPlainTxt::extent() const
{
    const int w = owner ? int(std::lround(owner->textWidth(txt))) : 0;
    const int h = owner ? int(std::lround(owner->textHeight(QStringLiteral("fg")))) : 0;
    int left = xP - 5, right = xP + w + 5;
    if (position == tpCenter) {
        left = xP - w / 2 - 5;
        right = xP + w / 2 + 5;
    } else if (position == tpRight) {
        left = xP - w - 5;
        right = xP + 5;
    }
    // yP is the vertical middle: with h 14 and yP 50 the box runs from 40 to 60.
    return QRect(QPoint(left, yP - h / 2 - 3), QPoint(right, yP + h / 2 + 3));
}

QString TdrawPlainTxt::SaveToString() const
{
    QString text = txt;
    // Doubling each quote keeps a quote inside the text from ending the quoted item early when it
    // is read back.
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return TdrawElement::SaveToString() + QStringLiteral(",\"text=") + text + QStringLiteral("\",position=")
           + QString::number(int(position));
}

QString TdrawPlainTxt::SavePositionToString() const
{
    // Same items as SaveToString but without the text, for saving only where a label sits.
    return TdrawElement::SaveToString() + QStringLiteral(",position=") + QString::number(int(position));
}

void TdrawPlainTxt::LoadFromStringlist(const StringList &items)
{
    TdrawElement::LoadFromStringlist(items);
    bool ok = false;
    const int p = items.value(QStringLiteral("position")).toInt(&ok);
    // An unreadable or out-of-range value, such as "7", falls back to tpLeft.
    position = ok && p >= tpLeft && p <= tpRight ? TtextPosition(p) : tpLeft;
    const QString text = items.value(QStringLiteral("text"));
    // An empty or absent text item keeps the current txt, for example the one given to the
    // constructor.
    if (!text.isEmpty())
        txt = text;
}

// Pairs with exportPosition; assignCommon uses the two to carry a label's own position across an
// assign.
void TdrawPlainTxt::copyPosition(const RlabelPosition &p)
{
    xP = p.xAbs;
    yP = p.yAbs;
    position = p.alignment;
}

RlabelPosition TdrawPlainTxt::exportPosition() const { return {xP, yP, position}; }

void TdrawPlainTxt::assign(const TdrawPlainTxt &source)
{
    Assign(source);
    txt = source.txt;
    defaultTxt = source.defaultTxt;
    position = source.position;
}

// The base keeps the float coordinates; the pixel position is rounded, with halves going away from
// zero (12.5 becomes 13).
TdrawFormatTxt::TdrawFormatTxt(float x, float y, TtextPosition position_, const QString &text,
                               TelementOwner *owner_, TdrawFormatTxt *globalRef_)
    : TdrawPlainTxt(x, y, position_, text, owner_), globalRef(globalRef_)
{
    xP = int(std::lround(x));
    yP = int(std::lround(y));
}

void TdrawFormatTxt::setTooltip(const QString &t)
{
    // Writing both copies means that a later read through globalRef sees the new value; with no
    // global copy only the own field changes.
    fTooltip = t;
    if (globalRef)
        globalRef->fTooltip = t;
}

void TdrawFormatTxt::setLinkWindow(int w)
{
    fLinkWindow = w;
    if (globalRef)
        globalRef->fLinkWindow = w;
}

void TdrawFormatTxt::setNodeSize(bool b)
{
    fNodeSize = b;
    if (globalRef)
        globalRef->fNodeSize = b;
}

// Returns false without opening anything when no editor is set.
bool TdrawFormatTxt::edit() { return editor && editor->edit(*this, TlabelEditor::ekText); }

// The link fields go through the setters, so an overriding setHyperlink applies and the global
// copy also receives the tooltip and link window. Node size is copied only by
// TdrawBoxedTxt::assign.
void TdrawFormatTxt::assign(const TdrawFormatTxt &source)
{
    TdrawPlainTxt::assign(source);
    attributes = source.attributes;
    reveal = source.reveal;
    setHyperlink(source.hyperlink());
    setTooltip(source.tooltip());
    setLinkWindow(source.linkWindow());
    internal = source.internal;
}

void TdrawFormatTxt::assignCommon(const TdrawFormatTxt &source)
{
    // The position is taken before assign, because assign overwrites it with the source's
    // position.
    const RlabelPosition own = exportPosition();
    assign(source);
    copyPosition(own);
}

void TdrawFormatTxt::onChange()
{
    if (globalRef)
        globalRef->assign(*this);
}

// Example: a colour that has no standard name, with value 255, gives "$000000FF".
QString TdrawFormatTxt::colorText(Colors::Color c)
{
    const QString name = Colors::standardName(c);
    if (!name.isEmpty())
        return name;
    return QStringLiteral("$") + QStringLiteral("%1").arg(c, 8, 16, QLatin1Char('0')).toUpper();
}

// Example: fsBold|fsUnderline (5) gives "BU". The strike-out bit has no letter, so it is lost on
// save and load.
QString TdrawFormatTxt::styleLetters(int style)
{
    QString s;
    if (style & fsBold)
        s += QLatin1Char('B');
    if (style & fsItalic)
        s += QLatin1Char('I');
    if (style & fsUnderline)
        s += QLatin1Char('U');
    return s;
}

namespace {
// Writes the forms that readBool reads back as true and false.
QString flag(bool b) { return b ? QStringLiteral("-1") : QStringLiteral("0"); }

// Case and surrounding blanks are ignored. Any other value, including an empty one, gives
// defaultValue.
bool readBool(const QString &value, bool defaultValue)
{
    const QString v = value.trimmed().toLower();
    if (v == QLatin1String("-1") || v == QLatin1String("true"))
        return true;
    if (v == QLatin1String("0") || v == QLatin1String("false"))
        return false;
    return defaultValue;
}

// "$" starts a hex value, and a value that is not valid hex gives nullopt. Any other text is
// looked up as a standard colour name.
std::optional<Colors::Color> readColor(const QString &value)
{
    const QString v = value.trimmed();
    if (v.startsWith(QLatin1Char('$'))) {
        bool ok = false;
        const uint c = v.mid(1).toUInt(&ok, 16);
        if (ok)
            return Colors::Color(c);
        return std::nullopt;
    }
    return Colors::fromStandardName(v);
}
} // namespace

QString TdrawFormatTxt::SaveToString() const
{
    // An internal label writes nothing, so a build's own labels never reach a saved file.
    if (internal)
        return QString();
    const QStringList items{
        QStringLiteral("fontname=") + attributes.fontName,
        QStringLiteral("fontsize=") + QString::number(attributes.fontSize),
        QStringLiteral("fontstyle=") + styleLetters(attributes.fontStyle),
        QStringLiteral("fontcolor=") + colorText(attributes.fontColor),
        QStringLiteral("reveal=") + flag(reveal),
        QStringLiteral("hyperlink=") + hyperlink(),
        QStringLiteral("tooltip=") + tooltip(),
        QStringLiteral("linkWindow=") + QString::number(linkWindow()),
        QStringLiteral("nodeSize=") + flag(nodeSize()),
    };
    return TdrawPlainTxt::SaveToString() + QLatin1Char(',') + StringList(items).commaText();
}

// After the usual load, a label that still sits at 0,0 is moved to a visible spot.
void TdrawFormatTxt::LoadFromString(const QString &text)
{
    TdrawPlainTxt::LoadFromString(text);
    // A label that was never placed gets a visible place.
    if (xx == 0 && yy == 0) {
        xx = 10;
        yy = 10;
    }
    if (xP == 0 && yP == 0) {
        xP = 90;
        // The random row (20 to 219) keeps several unplaced labels from landing on top of each
        // other at x 90.
        yP = QRandomGenerator::global()->bounded(20, 220);
    }
}

// Each field falls back on its own: a blank font name or a size that is not positive or not
// readable takes the RtextAttrib default, and a missing fontcolor takes the default colour.
void TdrawFormatTxt::LoadFromStringlist(const StringList &items)
{
    TdrawPlainTxt::LoadFromStringlist(items);
    const RtextAttrib defaults;
    const QString name = items.value(QStringLiteral("fontname")).trimmed();
    attributes.fontName = name.isEmpty() ? defaults.fontName : name;
    bool ok = false;
    const int size = items.value(QStringLiteral("fontsize")).toInt(&ok);
    attributes.fontSize = ok && size > 0 ? size : defaults.fontSize;
    // Style letters are case-insensitive and may come in any order: "ub" gives bold plus
    // underline.
    const QString style = items.value(QStringLiteral("fontstyle")).toUpper();
    attributes.fontStyle = (style.contains(QLatin1Char('B')) ? fsBold : 0)
                           | (style.contains(QLatin1Char('I')) ? fsItalic : 0)
                           | (style.contains(QLatin1Char('U')) ? fsUnderline : 0);
    attributes.fontColor = readColor(items.value(QStringLiteral("fontcolor"))).value_or(defaults.fontColor);
    // reveal and nodeSize default to true when absent or unreadable, and linkWindow defaults to 1.
    reveal = readBool(items.value(QStringLiteral("reveal")), true);
    // This call is virtual: the home label turns an empty link into the outside home URL, and
    // fixed-link labels ignore it.
    setHyperlink(items.value(QStringLiteral("hyperlink")));
    setTooltip(items.value(QStringLiteral("tooltip")));
    const int window = items.value(QStringLiteral("linkWindow")).toInt(&ok);
    setLinkWindow(ok ? window : 1);
    setNodeSize(readBool(items.value(QStringLiteral("nodeSize")), true));
}

QRect TdrawBoxedTxt::extent() const
{
    const int boxW = owner ? owner->BoxW() : 0;
    const int boxH = owner ? owner->BoxH() : 0;
    const int halfW = nodeSize() ? boxW / 2 : boxH / 2;
    return QRect(QPoint(xP - halfW - 5, yP - boxH / 2 - 3), QPoint(xP + halfW + 5, yP + boxH / 2 + 3));
}

bool TdrawBoxedTxt::edit() { return editor && editor->edit(*this, TlabelEditor::ekBox); }

void TdrawBoxedTxt::assign(const TdrawBoxedTxt &source)
{
    TdrawFormatTxt::assign(source);
    setNodeSize(source.nodeSize());
}

// An own link wins. Without one, the outside home URL is used when links is set.
QString TdrawHome::hyperlink() const
{
    if (!fHyperlink.isEmpty() || !links)
        return fHyperlink;
    return links->homeURL();
}

// An empty link is replaced by the home URL at once, so the stored and saved value is that URL.
void TdrawHome::setHyperlink(const QString &link)
{
    fHyperlink = link.isEmpty() && links ? links->homeURL() : link;
}
