#include "foundation/numbers.h"

#include "foundation/text_shaping.h"

namespace Numbers {

int compareText(const QString &a, const QString &b)
{
    const int c = QString::compare(a, b, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

QString intListToText(const QList<int> &values)
{
    QString result;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            result += u',';
        result += QString::number(values[i]);
    }
    return result;
}

QList<int> textToIntList(const QString &s, int n)
{
    QList<int> result;
    if (n < 0)
        return result;
    result.reserve(n + 1);
    QString rest = s;
    for (int i = 0; i <= n; ++i) {
        const TextShaping::Split parts = TextShaping::splitAt(QStringLiteral(","), rest);
        result.append(intOrDefault(parts.left, 0));
        // With no comma left, `rest` stays as it is, so the last item is read again.
        if (rest.contains(u','))
            rest = parts.rest;
    }
    return result;
}

std::optional<int> readInt(const QString &s)
{
    const QString t = TextShaping::trimBoth(s);
    bool ok = false;
    if (t.startsWith(u'$')) {
        // Hexadecimal settings values are bit patterns (colours, flags): read them as 32 bits.
        const QStringView digits = QStringView(t).mid(1);
        if (digits.isEmpty() || !digits[0].isLetterOrNumber())
            return std::nullopt;
        const uint bits = digits.toUInt(&ok, 16);
        return ok ? std::optional<int>(int(bits)) : std::nullopt;
    }
    const int value = t.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace Numbers
