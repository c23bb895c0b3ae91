#include "gedcom/date_qualifier_codes.h"

#include <QHash>
#include <QMutex>

namespace DateQualifierCodes {

namespace {

// A text is written once, before its code is handed out, and never changed after: readers need no
// lock.
QString texts[capacity];

struct Table {
    QMutex lock;
    QHash<QString, quint16> codes;
    quint32 count = 1; // code 0 is the empty text
};

Table &table()
{
    static Table t;
    return t;
}

} // namespace

quint16 codeOf(const QString &text)
{
    if (text.isEmpty())
        return 0;
    Table &t = table();
    const QMutexLocker locked(&t.lock);
    if (const auto it = t.codes.constFind(text); it != t.codes.cend())
        return *it;
    // The grammar keeps the number of texts far below the capacity (see the header). Were it ever
    // reached, later texts would all share the last code, whose text stays the first one given it.
    if (t.count == capacity)
        return capacity - 1;
    const quint16 code = quint16(t.count++);
    texts[code] = text;
    t.codes.insert(text, code);
    return code;
}

const QString &textOf(quint16 code) { return texts[code]; }

} // namespace DateQualifierCodes
