/*
 * Builds the sort key fresh from the name parts on each call.
 */
#include "model/rindi_name.h"

QString RindiName::sortName() const
{
    const QString &prefixes = this->prefixes();
    QString sort;
    sort.reserve(surname.size() + prefixes.size() + givenNames.size() + 4);
    // A separator goes in only between two non-empty parts. For example, prefixes "van der" with
    // given names "Jan" and no surname give "van der; Jan".
    const auto add = [&sort](QLatin1StringView separator, const QString &part) {
        if (part.isEmpty())
            return;
        if (!sort.isEmpty())
            sort += separator;
        sort += part;
    };
    add(QLatin1StringView(), surname);
    add(QLatin1StringView(", "), prefixes);
    add(QLatin1StringView("; "), givenNames);
    return sort.isEmpty() ? QString() : sort; // a name without parts sorts as the null string, as read
}
