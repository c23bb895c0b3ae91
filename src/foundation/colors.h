#pragma once
// Colours are 24-bit values stored as 00BBGGRR (red in the lowest byte), as the settings texts
// write them. This file holds the conversions to HTML and the table of standard colour names.
#include <QString>
#include <QStringView>

#include <optional>

namespace Colors {

using Color = quint32;

inline constexpr Color rgb(int red, int green, int blue)
{
    return Color(red & 0xFF) | (Color(green & 0xFF) << 8) | (Color(blue & 0xFF) << 16);
}
inline constexpr int red(Color c) { return int(c & 0xFF); }
inline constexpr int green(Color c) { return int((c >> 8) & 0xFF); }
inline constexpr int blue(Color c) { return int((c >> 16) & 0xFF); }

// "#RRGGBB" with upper-case hexadecimal digits.
QString htmlColor(Color c);
// Each component reduced by 25, not below 0.
Color darker(Color c);

// The standard name ("clWhite", "clCream", ...) of a colour, or empty when it has none.
QString standardName(Color c);
// The colour of a standard name, letter case ignored; the aliases "clLtGray" and "clDkGray" are
// accepted too.
std::optional<Color> fromStandardName(QStringView name);

} // namespace Colors
