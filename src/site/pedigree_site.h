#pragma once
// The web site of a tree chart (the ancestor chart's, and every chart type's through its
// TchartPages): the frames page (chart above or beside the text), the chart page, its outline,
// the text page with the narrative of every person of the chart generation by generation, the
// report frameset with the names index, the GENDEX file and the style sheet "KQ.css".
#include "site/site_files.h"

#include "report/privacy_rules.h"
#include "report/report_context.h"

#include <QSize>
#include <QString>
#include <QStringList>

class TchartPages;
class TpedigreeTableau;
class TtableauArea;
class TindividualList;
class TUI;

struct TsiteRequest {
    QString folder;      // the absolute output folder
    TsiteFiles files;    // the names of the pages inside it
    QString date;        // today, as the pages show it
    QString time;        // now, for the GENDEX header ("HH:mm:ss"); may be empty
    bool makeNameIndex = true;
    QSize screen{1280, 800}; // the screen the outline and the proband bookmark are fitted to
    TindividualList *persons = nullptr; // for the names index numbers; none: no numbers
    // Written from the window, whose notes may advise a right click on a label; the command line
    // and the unattended run point at the project file instead.
    bool fromWindow = true;
    // Files the site never writes or deletes, whatever its names say: the open GEDCOM, the
    // project, the known-errors file (absolute paths).
    QStringList protectedFiles;
};

struct TsiteResult {
    QStringList written; // relative to the output folder, in the order written
    QStringList errors;  // one line per file that could not be written or name that was refused
    QStringList notices; // things the user may want to mend (a shown label without its link)
    bool wroteAnything() const { return !written.isEmpty(); }
};

namespace PedigreeSite {

// Writes the site of the built chart. `report` gives the texts, the privacy rules, the names list
// and the endnotes; its UI texts give the messages ("FileWriteError").
TsiteResult write(TpedigreeTableau &chart, const ReportContext &report, const TsiteRequest &request);
// Writes the site of any built tree chart: the shared pages, with what `pages` gives of its chart type.
TsiteResult write(TchartPages &pages, const ReportContext &report, const TsiteRequest &request);
// The chart's title as the pages (and a picture of the chart handed out) show it. The title names
// the proband; a proband whose name the privacy rules hide is named as the report names a hidden
// person.
QString publishedTitle(const TtableauArea &chart, const ReportContext &context, const Privacy::Rules &privacy);
// The row above a text page's table: the chart's home label with its link, the link `chartLink` to
// the chart (none when empty) and the title `rowTitle` (escaped HTML); empty when the home label is
// hidden or there is nothing to show.
QString homeRow(const TtableauArea &chart, const TUI &ui, const QString &chartLink, const QString &rowTitle);

} // namespace PedigreeSite
