#pragma once
// Small text helpers shared by the line store's operations.
#include <QString>

namespace StoreText {

// Trims characters with codes up to 32 at both ends (blanks and control characters).
inline QStringView trimControls(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 32)
        ++b;
    while (e > b && s[e - 1].unicode() <= 32)
        --e;
    return s.mid(b, e - b);
}

// True when the stored line's tag (from its third character) begins with `tag`.
inline bool tagMatches(QStringView stored, QStringView tag)
{
    return stored.size() >= 2 + tag.size() && stored.mid(2, tag.size()) == tag;
}

} // namespace StoreText
