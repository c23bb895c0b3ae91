/*
 * Measures generated files and compares their sizes with the limits for showing them inside the
 * program.
 */
#include "app/output_pages.h"

#include <QFileInfo>

#include <algorithm>
#include <numeric>

namespace OutputPages {

qint64 fileSize(const QString &workingFolder, const QString &relative)
{
    const QFileInfo info(workingFolder + relative);
    // The folder and the relative path are joined without a separator; a folder or a missing path
    // counts as 0 bytes.
    return info.isFile() ? info.size() : 0;
}

bool framesTooBig(const QList<qint64> &sizes)
{
    // An empty list is never too big.
    if (sizes.isEmpty())
        return false;
    const qint64 largest = *std::max_element(sizes.begin(), sizes.end());
    const qint64 total = std::accumulate(sizes.begin(), sizes.end(), qint64(0));
    return largest > largestShownFile || total > largestShownTotal;
}

bool pageTooBig(qint64 size) { return size > largestShownFile; }

} // namespace OutputPages
