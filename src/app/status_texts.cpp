/*
 * Formats the status line's panel texts, each as fixed spaces and a label before a number or a
 * shortened path, and picks the recent-files menu entries.
 */
#include "app/status_texts.h"

#include "foundation/path_utils.h"

namespace StatusTexts {

QString gedcom(const QString &path) { return QLatin1String("  Gedcom: .../") + PathUtils::shortPath(path); }
QString indi(qsizetype count) { return QLatin1String("  INDI:  ") + QString::number(count); }
QString fam(qsizetype count) { return QLatin1String("  FAM:  ") + QString::number(count); }
QString tree(const QString &treeText, int count)
{
    return QLatin1String("   ") + treeText + QLatin1String(":  ") + QString::number(count);
}
QString run(int runNumber) { return QLatin1String("   R:  ") + QString::number(runNumber); }

} // namespace StatusTexts

QList<RecentFileEntry> recentFileEntries(const QStringList &recentFiles, const QString &currentParameters)
{
    QList<RecentFileEntry> entries;
    for (int i = 0; i < recentFiles.size(); ++i) {
        // Only the first entry can be skipped, when it is the open parameters file. Kept entries
        // keep their index, so for {A, B} with A open the single entry has index 1.
        if (i == 0 && recentFiles.at(0) == currentParameters)
            continue;
        entries.append({i, PathUtils::shortPath(recentFiles.at(i))});
    }
    return entries;
}
