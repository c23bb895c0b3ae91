#include "checks/proper_name.h"

#include <string_view>

namespace ProperName {

bool isProper(const QString &sortName)
{
    if (sortName.isEmpty() || sortName.front() == u'[')
        return false;
    // Only names starting with one of the letters below can be placeholders; an ASCII first letter
    // tells that without putting the whole name in capitals.
    const char16_t first = sortName.front().unicode();
    if (first < 0x80 && std::string_view("?DdLlOoSsNn").find(char(first)) == std::string_view::npos)
        return true;
    const QString name = sortName.toUpper();
    const auto has = [&name](const char *word) { return name.contains(QLatin1String(word)); };
    switch (name.front().unicode()) {
    case '?':
        return name.size() > 1;
    case 'D':
        return name != QLatin1String("DOOD") && !has("DOODGEBOREN");
    case 'L':
        return !has("LEVELOOS") && !has("LEVENLOOS");
    case 'O':
        return !has("ONBEKEND");
    case 'S':
        return !has("STILLBORN");
    case 'N':
        for (const char *placeholder : {"N", "N.", "N.N", "N.N."})
            if (name == QLatin1String(placeholder))
                return false;
        if (name.size() > 1 && name.at(1) == QLatin1Char('N'))
            return name.size() > 2 && name.at(2) != QLatin1Char('.');
        return true;
    default:
        return true;
    }
}

} // namespace ProperName
