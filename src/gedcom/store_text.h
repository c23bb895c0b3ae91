#pragma once
// Small text helpers shared by the line store's operations.
#include <QString>

#include "gedcom/store_line_view.h"

namespace StoreText {

// Trims characters with codes up to 32 at both ends (blanks and control characters).
inline StoreLineView trimControls(StoreLineView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b) <= 32)
        ++b;
    while (e > b && s.at(e - 1) <= 32)
        --e;
    return s.mid(b, e - b);
}

// What follows the stored line's tag of `tagSize` characters (and its blank), trimmed as
// trimControls does: the line's value as a view into the store.
inline StoreLineView valueAfterTag(StoreLineView stored, qsizetype tagSize)
{
    return stored.visit([tagSize](auto text) {
        qsizetype b = qMin(text.size(), tagSize + 3), e = text.size();
        while (b < e && text[b].unicode() <= 32)
            ++b;
        while (e > b && text[e - 1].unicode() <= 32)
            --e;
        return StoreLineView(text.sliced(b, e - b));
    });
}

// True when the stored line's tag (from its third character) begins with `tag`.
inline bool tagMatches(StoreLineView stored, QStringView tag)
{
    // Tags are a few characters: comparing them here beats a call into the string library.
    if (stored.size() < 2 + tag.size())
        return false;
    for (qsizetype i = 0; i < tag.size(); ++i)
        if (stored.at(2 + i) != tag[i].unicode())
            return false;
    return true;
}

} // namespace StoreText
