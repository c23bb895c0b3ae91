#pragma once
// Reading and writing the values of the settings texts (parameter files, dialect defaults, the
// application data file). Reading never fails: an empty or unreadable value yields the default.
#include "foundation/colors.h"

#include <QString>

namespace SettingsValues {

// "0" is false, any other integer true, "true"/"false" in any letter case; else `defaultValue`.
bool boolOrDefault(const QString &s, bool defaultValue);
// "-1" for true, "0" for false.
QString boolToText(bool value);

// A standard colour name, "$" + hexadecimal, or a decimal number. Values that are not 24-bit
// colours (system colour codes, negative numbers) yield `defaultValue`.
Colors::Color colorOrDefault(const QString &s, Colors::Color defaultValue);
// The standard name when the colour has one, else "$" + eight upper-case hexadecimal digits.
QString colorToText(Colors::Color c);

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const FontStyle &, const FontStyle &) = default;
};

// The letters "B", "I", "U" of the styles that are on, in that order.
QString fontStyleToText(FontStyle style);
// Each of the capitals "B", "I", "U" anywhere in `s` switches its style on.
FontStyle textToFontStyle(const QString &s);

} // namespace SettingsValues
