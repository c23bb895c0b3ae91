#pragma once
// The two error pages of a check run: the full page and the abbreviated one, filled check by check
// and written to the page folder (or removed when the run found nothing).
#include "checks/error_list.h"
#include "checks/page_body.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

struct CheckContext;
class TknownErrorsList;

// What one check handed to the pages: its title, the findings that are not known errors, and the
// tick-box names of all its rows.
struct CheckFindings {
    QString title;
    int count = 0;
    QStringList tickNames;
    // Checks that list lines of the file: for every row, the record holding the line and the line
    // as written.
    QStringList records;
    QStringList lines;
    QList<int> lineNumbers; // of the lines in the file, from 1
};

class TcheckReport {
public:
    // `moreText`: the link text to the rest of a check on the full page, with "%1" for the title.
    // The bodies wait in temporary files in `folder`, where the pages go.
    TcheckReport(const TknownErrorsList &known, bool limitAbbreviated, const QString &moreText, const QString &folder);

    static QString fullPageName() { return QStringLiteral("GedcomErrors.htm"); }
    static QString abbreviatedPageName() { return QStringLiteral("GedcomErrorsAbbr.htm"); }

    // The bodies of the two pages, check after check; the run puts head and end around them.
    PageBody full;
    PageBody abbreviated;
    QList<CheckFindings> checks;
    // The number of the check that ran last in this run (set by each check as it starts): rows of
    // the life-span rules, which have no number of their own, carry it.
    int lastCheck = 0;

    // Hands the rows of one check to both pages and empties `list`. The abbreviated page gets at
    // most `limit` rows (or half of them when fewer than twice the limit) unless the limit is off;
    // rows the user ticked as known stay on the full page only. `always` false: the check's heading
    // goes to the abbreviated page even when every row is known. Returns the rows not known.
    int flush(bool always, TerrorList &list, int limit, const QString &title);
    // Where the pages go: a check's rows that wait in a file wait there too.
    const QString &folder() const { return m_folder; }

private:
    const TknownErrorsList &m_known;
    bool m_limit;
    QString m_moreText;
    QString m_folder;
};

namespace CheckPages {

// The head of page `pageName` up to and including the table of run facts.
QString pageHead(const CheckContext &p, const QString &pageName);
// The states of the check switches as "Y"/"N" groups.
QString checkCode(const CheckContext &p);

} // namespace CheckPages
