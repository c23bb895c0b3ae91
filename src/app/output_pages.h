#pragma once
// When the generated pages are too big to show inside the program's web views.
#include <QList>
#include <QString>

namespace OutputPages {

inline constexpr qint64 largestShownFile = 5000000;
inline constexpr qint64 largestShownTotal = 10000000;

// Size in bytes of `relative` below `workingFolder`; a missing file counts as 0.
qint64 fileSize(const QString &workingFolder, const QString &relative);
// The frames page shows several files at once: too big when one of them exceeds 5 000 000 bytes or
// all of them together exceed 10 000 000.
bool framesTooBig(const QList<qint64> &sizes);
// A single page is too big beyond 5 000 000 bytes.
bool pageTooBig(qint64 size);

} // namespace OutputPages
