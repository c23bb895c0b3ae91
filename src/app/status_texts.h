#pragma once
// The texts of the status line's panels, and the choice of entries for the recent-files menu.
#include <QList>
#include <QString>
#include <QStringList>

namespace StatusTexts {

inline constexpr int panelWidths[6] = {275, 100, 100, 100, 50, 50};

QString gedcom(const QString &path);                 // panel 0
QString indi(qsizetype count);                       // panel 1
QString fam(qsizetype count);                        // panel 2
QString tree(const QString &treeText, int count);    // panel 3; `treeText` is the UI text "TREE"
QString run(int runNumber);                          // panel 4

} // namespace StatusTexts

struct RecentFileEntry {
    int index;       // position in the recent-files list
    QString caption; // short form of the path
};

// The "Recent files ..." items: the first entry only when it is not the file open now, then all
// the others.
QList<RecentFileEntry> recentFileEntries(const QStringList &recentFiles, const QString &currentParameters);
