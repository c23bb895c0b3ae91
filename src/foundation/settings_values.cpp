/*
 * Converts settings texts to booleans, colours and font styles, and back again. Each reader trims
 * the text first and tries the named forms before an integer read through Numbers::readInt. When
 * nothing fits, it returns the caller's default.
 */
#include "foundation/settings_values.h"

#include "foundation/numbers.h"
#include "foundation/text_shaping.h"

namespace SettingsValues {

bool boolOrDefault(const QString &s, bool defaultValue)
{
    const QString t = TextShaping::trimBoth(s);
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    const auto number = Numbers::readInt(t);
    return number ? *number != 0 : defaultValue;
}

// Writing true as "-1" still reads back as true, because boolOrDefault takes any nonzero integer
// as true.
QString boolToText(bool value) { return value ? QStringLiteral("-1") : QStringLiteral("0"); }

Colors::Color colorOrDefault(const QString &s, Colors::Color defaultValue)
{
    const QString t = TextShaping::trimBoth(s);
    if (const auto named = Colors::fromStandardName(t))
        return *named;
    const auto number = Numbers::readInt(t);
    // Only 0 to 0xFFFFFF count as colours, so negative numbers and values with bits above 24 yield
    // the default.
    if (!number || *number < 0 || *number > 0xFFFFFF)
        return defaultValue;
    return Colors::Color(*number);
}

QString colorToText(Colors::Color c)
{
    const QString name = Colors::standardName(c);
    if (!name.isEmpty())
        return name;
    // Width 8, base 16 and zero fill, so an unnamed colour of 255 becomes "$000000FF".
    return u'$' + QStringLiteral("%1").arg(c, 8, 16, QLatin1Char('0')).toUpper();
}

QString fontStyleToText(FontStyle style)
{
    QString result;
    if (style.bold)
        result += u'B';
    if (style.italic)
        result += u'I';
    if (style.underline)
        result += u'U';
    return result;
}

FontStyle textToFontStyle(const QString &s)
{
    return {s.contains(u'B'), s.contains(u'I'), s.contains(u'U')};
}

} // namespace SettingsValues
