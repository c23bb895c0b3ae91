/*
 * Runs the checks in a fixed order against one shared report and one life-span list, adds up the
 * findings of each kind, and then either removes the old error pages or writes the full and the
 * abbreviated page. A stop test sits between the steps. A stop request returns at once with
 * nothing reported or written. Any other exception marks the run as trapped, but the summary and
 * pages are still built from the checks that finished. Pages are written through QSaveFile, which
 * replaces a file only when committed. A path that is a symlink, or that resolves to the GEDCOM or
 * its .ERR file, is never replaced or removed.
 */
#include "checks/check_run.h"

#include "checks/dangling_pointers.h"
#include "checks/date_format_check.h"
#include "checks/dates_checks.h"
#include "checks/dubs_checks.h"
#include "checks/future_date_check.h"
#include "checks/life_span.h"
#include "checks/link_checks.h"
#include "checks/loop_check.h"
#include "checks/loose_ends.h"
#include "checks/removed_families.h"

#include "checks/check_context.h"
#include "foundation/html_escape.h"
#include "foundation/path_utils.h"
#include "foundation/save_file.h"
#include "foundation/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <exception>

namespace CheckRun {

namespace {

// Four non-breaking spaces indent each summary entry under the message that introduces the
// summary.
const QLatin1String nbsp4("&nbsp;&nbsp;&nbsp;&nbsp;");

// Each entry begins with its own line break, so entries can simply be concatenated into one block.
QString summaryLine(const QString &text) { return QLatin1String("&nbsp;<br>") + nbsp4 + text; }

// For example, key "DubiousDates" with n = 3 gives the translated text followed by " (3x)", on its
// own indented line.
QString counted(const CheckContext &p, const char *key, int n)
{
    return summaryLine(p.uiText(QLatin1String(key)) + QLatin1String(" (") + QString::number(n) + QLatin1String("x)"));
}

// Only a store whose first line starts with "0 HEAD" gets the full page head. An empty store
// counts as having no header.
bool hasHeaderRecord(const CheckContext &p)
{
    return p.model.gedcom.count() > 0 && p.model.gedcom.view(0).startsWith(QLatin1String("0 HEAD"));
}

// Writes the page: its head, the body the checks filled (already UTF-8) and its end, in UTF-8 as
// the head says, with no byte-order mark in front of the doctype.
bool writePage(QSaveFile &file, const QString &head, PageBody &body, const QString &end)
{
    const QByteArray headBytes = head.toUtf8();
    const QByteArray endBytes = end.toUtf8();
    // The && chain stops at the first short write or failed copy. The caller then counts the page
    // as failed, and the file is never committed.
    return file.write(headBytes) == headBytes.size() && body.copyTo(file) && file.write(endBytes) == endBytes.size();
}

} // namespace

QString pageFolder(const CheckContext &p)
{
    // The working folder is returned as set. The GEDCOM's absolute folder gets a trailing slash
    // added.
    if (!p.workingFolder.isEmpty())
        return p.workingFolder;
    return QFileInfo(p.model.gedcom.filename).absolutePath() + QLatin1Char('/');
}

CheckRunResult RunAllChecks(const CheckContext &p, const QString &folder)
{
    CheckRunResult result;
    Shell &shell = p.shell;
    // A report without a folder keeps what the findings say and makes no pages.
    TcheckReport report(p.knownErrors, p.globals.limitAbbrReport, p.uiText(QStringLiteral("MoreInFullReport")),
                        p.writePages ? folder : QString());
    // The span list is shared by the date checks, so it is set up before any check that takes it.
    // Its years are estimated only after its own pass has run.
    TlifeSpanList spans(p);
    TremovedFamilies removedFamilies(p); // freed when the run ends
    // Each step may end the run: whatever was found before still goes to the pages.
    try {
        spans.setUp();
        shell.stopIfInterrupted();
        result.inconsistentLinks += LinkChecks::run(p, report, spans, removedFamilies);
        shell.stopIfInterrupted();
        result.danglingPointers = DanglingPointers::run(p, report);
        shell.stopIfInterrupted();
        result.wrongDateFormats += DateFormatCheck::run(p, spans, report);
        shell.stopIfInterrupted();
        result.dubiousDates += FutureDateCheck::run(p, spans, report);
        shell.stopIfInterrupted();
        result.dubiousDates += DubsChecks::run(p, spans, report);
        shell.stopIfInterrupted();
        result.dubiousDates += DatesChecks::run(p, spans, report);
        shell.stopIfInterrupted();
        result.dubiousDates += spans.runPass(report);
        shell.stopIfInterrupted();
        spans.estimateYears();
        shell.stopIfInterrupted();
        result.loops = LoopCheck::run(p, report);
        shell.stopIfInterrupted();
        // The loose-ends check also fills result.duplicates through the pointer.
        result.islands = LooseEnds::run(p, report, &result.duplicates);
    } catch (const InterruptedWork &) {
        result.interrupted = true;
        return result;
    } catch (const std::exception &) {
        result.trapped = true;
    } catch (...) {
        result.trapped = true;
    }
    if (result.trapped)
        shell.ReportMessage(QLatin1String("<font color=\"maroon\">") + p.uiText(QStringLiteral("ErrorTrapped"))
                                + QLatin1String("</font>"),
                            true);

    QString summary;
    if (result.inconsistentLinks)
        summary += counted(p, "InconsistentLinks", result.inconsistentLinks);
    if (result.danglingPointers)
        summary += counted(p, "DanglingPointers", result.danglingPointers);
    if (result.wrongDateFormats)
        summary += counted(p, "WrongDateFormats", result.wrongDateFormats);
    if (result.dubiousDates)
        summary += counted(p, "DubiousDates", result.dubiousDates);
    if (result.loops)
        summary += summaryLine(TUI::Format1(p.uiText(QStringLiteral("GedcomHasLoops")), result.loops));
    // One island means the whole file is connected, so only two or more parts are reported.
    if (result.islands >= 2)
        summary += counted(p, "GedcomHasUnconnectedParts", result.islands);
    result.summary = summary;
    result.checks = report.checks;

    const QString fullPath = QDir(folder).filePath(TcheckReport::fullPageName());
    const QString abbrPath = QDir(folder).filePath(TcheckReport::abbreviatedPageName());
    // The pages' names are fixed, but what stands under them may be a link to another file, or the
    // GEDCOM itself: such a file is neither replaced nor deleted.
    const QString gedcom = p.model.gedcom.filename;
    // Real paths are compared, so another name for the GEDCOM or its .ERR file is caught too. Each
    // refusal is reported before false is returned.
    const auto mayReplace = [&](const QString &path) {
        const QFileInfo info(path);
        if (info.isSymLink() || (!gedcom.isEmpty() && (PathUtils::realPath(path) == PathUtils::realPath(gedcom) ||
                                                       PathUtils::realPath(path) == PathUtils::realPath(gedcom + QLatin1String(".ERR"))))) {
            shell.ReportMessage(TUI::Format1(p.uiText(QStringLiteral("CheckPageNotWritten")), HtmlEscape::name(path)), true);
            return false;
        }
        return true;
    };
    // With nothing found, earlier pages are deleted so that stale findings are not shown. Refused
    // paths and runs without pages keep their files.
    if (summary.isEmpty()) {
        for (const QString &path : {fullPath, abbrPath})
            if (p.writePages && QFileInfo::exists(path) && mayReplace(path))
                QFile::remove(path);
    } else {
        shell.ReportMessage(QLatin1String("<font color=\"maroon\">")
                                + TUI::Format1(p.uiText(QStringLiteral("GedcomErrorsFound")), QStringLiteral("gotoGedcomErrors"))
                                + QLatin1String("</font>") + summary,
                            true);
        // Without pages, the summary message is the whole outcome.
        if (!p.writePages) {
            shell.ShowStatus(p.uiText(QStringLiteral("ReadyToCalculate")));
            return result;
        }
        // The form opened here wraps both bodies and is closed by `end`.
        const QString form = QStringLiteral("<form method=\"GET\" action=\"empty\">\r\n");
        QString fullHead, abbrHead;
        if (hasHeaderRecord(p)) {
            fullHead = CheckPages::pageHead(p, TcheckReport::fullPageName());
            abbrHead = CheckPages::pageHead(p, TcheckReport::abbreviatedPageName()) + QLatin1String("<A HREF=\"")
                + TcheckReport::fullPageName() + QLatin1String("\">") + p.uiText(QStringLiteral("SuppressErrors"))
                + QLatin1String("</A>&nbsp;<br>&nbsp;<br>\r\n");
        } else {
            // Without a header record, both pages share one minimal head. It carries the summary
            // and a note that the HEAD record is missing.
            const QString bare = QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" "
                                                "content=\"text/html; charset=utf-8\"></head><body>\r\n")
                + summary + QLatin1String("&nbsp;<br>&nbsp;<br>") + nbsp4 + p.uiText(QStringLiteral("NoGedcomHEAD"))
                + QLatin1String("&nbsp;<br>&nbsp;<br>\r\n");
            fullHead = bare;
            abbrHead = bare;
        }
        const QString end = QStringLiteral("</form></body></html>\r\n");
        // The entries hold references to the paths and report bodies, which live until the loop
        // ends.
        const struct {
            const QString &path;
            QString head;
            PageBody &body;
        } pages[] = {{fullPath, fullHead + form, report.full}, {abbrPath, abbrHead + form, report.abbreviated}};
        for (const auto &page : pages) {
            // A body that could not be kept whole leaves the old page as it was.
            if (!mayReplace(page.path)) {
                result.pagesFailed.append(page.path);
                continue;
            }
            QSaveFile file(page.path);
            // The body is tested before the file is opened, so a body that was not kept whole
            // never creates a file. An uncommitted QSaveFile is discarded when it goes out of
            // scope.
            if (page.body.ok() && file.open(QIODevice::WriteOnly) && writePage(file, page.head, page.body, end)
                && SaveFile::commit(file))
                result.pagesWritten.append(page.path);
            else {
                result.pagesFailed.append(page.path);
                shell.ReportMessage(TUI::Format1(p.uiText(QStringLiteral("FileWriteError")), HtmlEscape::name(page.path)), true);
            }
        }
    }
    // Both the no-findings case and the written-pages case end here, returning the status to
    // ready.
    shell.ShowStatus(p.uiText(QStringLiteral("ReadyToCalculate")));
    return result;
}

} // namespace CheckRun
