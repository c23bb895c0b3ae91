/*
 * Converts 00BBGGRR colour values to HTML text and to a darker shade. It also maps colours to and
 * from standard names through one table, which both lookups scan in order.
 */
#include "foundation/colors.h"

namespace Colors {

namespace {
// One row of the name table.
struct NamedColor {
    const char *name;
    Color value;
};

// The first entry with a value gives that value's name on writing; later entries with the same
// value are aliases accepted on reading.
constexpr NamedColor namedColors[] = {
    {"clBlack", 0x000000},     {"clMaroon", 0x000080}, {"clGreen", 0x008000},
    {"clOlive", 0x008080},     {"clNavy", 0x800000},   {"clPurple", 0x800080},
    {"clTeal", 0x808000},      {"clGray", 0x808080},   {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},       {"clLime", 0x00FF00},   {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},      {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},     {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},     {"clMedGray", 0xA4A0A0}, {"clLtGray", 0xC0C0C0},
    {"clDkGray", 0x808080},
};
} // namespace

QString htmlColor(Color c)
{
    static const char digits[] = "0123456789ABCDEF";
    QString result(7, u'#');
    const int parts[] = {red(c), green(c), blue(c)};
    for (int i = 0; i < 3; ++i) {
        // Each component is split into its high and low hex digit. rgb(255, 128, 0), stored as
        // 0x0080FF, gives "#FF8000".
        result[1 + 2 * i] = QLatin1Char(digits[parts[i] >> 4]);
        result[2 + 2 * i] = QLatin1Char(digits[parts[i] & 0xF]);
    }
    return result;
}

Color darker(Color c)
{
    // A component of 30 becomes 5, and one of 20 becomes 0.
    auto down = [](int v) { return v > 25 ? v - 25 : 0; };
    return rgb(down(red(c)), down(green(c)), down(blue(c)));
}

QString standardName(Color c)
{
    // The first match in table order wins, so 0xC0C0C0 gives "clSilver" and never "clLtGray".
    for (const NamedColor &entry : namedColors)
        if (entry.value == c)
            return QLatin1String(entry.name);
    return QString();
}

std::optional<Color> fromStandardName(QStringView name)
{
    for (const NamedColor &entry : namedColors)
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.value;
    return std::nullopt;
}

} // namespace Colors
