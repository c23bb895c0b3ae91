/*
 * Turns the layout positions of drawing elements into pixels with the scale their owning area
 * publishes, and saves and reads them as one comma-separated name=value line. A connection adds a
 * second end, scales both ends the same way and is classified by them when built. Reading keeps
 * each current value whose item is missing or unreadable.
 */
#include "tableau/draw_element.h"

#include "foundation/string_list.h"

#include <charconv>
#include <cmath>

// At scale 1 and offset 10, 2.5 gives 12 and 3.5 gives 14.
int TdrawElement::toPixel(float logical, float scale, int offset)
{
    // lrint rounds half to even in the default rounding mode.
    return int(std::lrint(double(logical) * double(scale))) + offset;
}

QString TdrawElement::floatText(float value)
{
    char buffer[32];
    // to_chars writes the shortest text that reads back as the same float, independent of the
    // locale.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

void TdrawElement::scale()
{
    // Without an owner, scale and offset are zero, so every position maps to pixel 0.
    const ScaleParams s = owner ? owner->exportedScale() : ScaleParams{};
    xP = toPixel(xx, s.Xscale, s.xC);
    yP = toPixel(yy, s.Yscale, s.yC);
}

QRect TdrawElement::extent() const { return QRect(QPoint(xP, yP), QPoint(xP, yP)); }

QString TdrawElement::SaveToString() const
{
    return QStringLiteral("xx=") + floatText(xx) + QStringLiteral(",yy=") + floatText(yy) + QStringLiteral(",x=")
           + QString::number(xP) + QStringLiteral(",y=") + QString::number(yP);
}

void TdrawElement::LoadFromString(const QString &text)
{
    StringList items;
    items.setCommaText(text);
    LoadFromStringlist(items);
}

namespace {
// An unreadable or missing value keeps the current one. A comma as decimal point is accepted too,
// as older files may hold one inside a quoted item.
void readFloat(const StringList &items, const char *name, float &target)
{
    QString value = items.value(QLatin1String(name)).trimmed();
    value.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const float f = value.toFloat(&ok);
    // Infinity and NaN are refused as well as text that is not a number.
    if (ok && std::isfinite(f))
        target = f;
}
void readInt(const StringList &items, const char *name, int &target)
{
    bool ok = false;
    const int i = items.value(QLatin1String(name)).trimmed().toInt(&ok);
    if (ok)
        target = i;
}
} // namespace

void TdrawElement::LoadFromStringlist(const StringList &items)
{
    readFloat(items, "xx", xx);
    readFloat(items, "yy", yy);
    readInt(items, "x", xP);
    readInt(items, "y", yP);
}

void TdrawElement::Assign(const TdrawElement &source)
{
    xx = source.xx;
    yy = source.yy;
    xP = source.xP;
    yP = source.yP;
}

TconnectType TdrawConnection::classify(float x0, float y0, float x1, float y1)
{
    // Equal x wins even when y is equal too, so a single point counts as vertical.
    if (x0 == x1)
        return ctVertLine;
    return y0 != y1 ? ctLeftTable : ctHorLine;
}

TdrawConnection::TdrawConnection(float x0, float y0, float x1_, float y1_, TelementOwner *owner_)
    : TdrawElement(x0, y0, owner_), x1(x1_), y1(y1_), connectType(classify(x0, y0, x1_, y1_))
{
}

void TdrawConnection::scale()
{
    TdrawElement::scale();
    // Both ends use the same scale, read from the owner a second time.
    const ScaleParams s = owner ? owner->exportedScale() : ScaleParams{};
    xP1 = toPixel(x1, s.Xscale, s.xC);
    yP1 = toPixel(y1, s.Yscale, s.yC);
}

// Normalized, so the rectangle is the same whichever end comes first.
QRect TdrawConnection::extent() const { return QRect(QPoint(xP, yP), QPoint(xP1, yP1)).normalized(); }
