// `tellavine-cli check FILE [--out DIR] [--known FILE] [--project P] [--json]`: reads a GEDCOM
// file as the program does, runs the checks and writes the error pages into DIR (default: the
// GEDCOM's folder). The known-errors file is read, never written.
#include "app/cli/cli.h"
#include "app/cli/model_session.h"
#include "app/cli/report_settings.h"

#include "checks/check_run.h"
#include "foundation/message_list.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace Cli {

namespace {

// Validates the options and folders first, then opens the file once; the check run happens inside
// that opening. It then reports from the program's last check run, as JSON or as text. The status
// is exitOk only when every page could be written.
int runCheck(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // A modifiable copy is made because takeProjectOption takes the list by non-const reference.
    QStringList args = arguments;
    QString project;
    if (!takeProjectOption(QStringLiteral("check"), args, project, err))
        return exitUsage;
    QString file, outDir, known;
    bool json = false;
    // --out and --known take the next argument only when one follows. A trailing "--out" therefore
    // reaches the "--" branch and is reported as an unexpected argument. Only one bare argument is
    // accepted as FILE, so "check a.ged b.ged" fails on "b.ged".
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--json")) {
            json = true;
        } else if ((a == QLatin1String("--out") || a == QLatin1String("--known")) && i + 1 < args.size()) {
            (a == QLatin1String("--out") ? outDir : known) = args[++i];
        } else if (a.startsWith(QLatin1String("--")) || !file.isEmpty()) {
            err << "tellavine-cli check: unexpected argument \"" << a << "\"; see tellavine-cli check --help\n";
            return exitUsage;
        } else {
            file = a;
        }
    }
    // Also reached when only options were given, for example "check --json".
    if (file.isEmpty()) {
        err << "tellavine-cli check: missing arguments; see tellavine-cli check --help\n";
        return exitUsage;
    }
    if (outDir.isEmpty())
        outDir = QFileInfo(file).absolutePath();
    // With no --out, the folder is FILE's, resolved against the current directory: "check
    // trees/a.ged" writes into the absolute path of "trees". An explicit folder must already
    // exist; none is created.
    if (!QFileInfo(outDir).isDir()) {
        err << "tellavine-cli check: " << outDir << ": no such folder\n";
        return exitBadInput;
    }
    // Tested only when --known was given. Without it, the session is given an empty name and
    // chooses the known-errors file itself.
    if (!known.isEmpty() && !QFileInfo(known).isFile()) {
        err << "tellavine-cli check: " << known << ": no such file\n";
        return exitBadInput;
    }
    // The working folder and the page flag are set before opening because the check run that
    // writes the pages happens during openWithProject. The folder is made absolute and ends in
    // '/'.
    ModelSession session;
    Program &p = session.program();
    p.folders.working = QDir(outDir).absolutePath() + QLatin1Char('/');
    p.writeCheckPages = true;
    QString error;
    // The known errors are read before the one check run, as the program reads the file's ".ERR":
    // a second run would report the model the first run repaired.
    if (!session.openWithProject(file, project, error, err, known)) {
        // The session's own message (unreadable file, bad project) is printed with the command's
        // prefix.
        err << "tellavine-cli check: " << error << '\n';
        return exitBadInput;
    }
    // A reference into the program, valid only while `session` lives, which covers the rest of
    // this function.
    const CheckRunResult &r = p.lastCheckRun;
    // A page that could not be written is said, and the run does not count as done.
    for (const QString &page : r.pagesFailed)
        err << "tellavine-cli check: " << page << ": could not be written\n";
    // Computed before the output branch, so both JSON and text output return the same status.
    const int status = r.pagesFailed.isEmpty() ? exitOk : exitBadInput;
    if (json) {
        QJsonObject o;
        o.insert(QStringLiteral("persons"), p.persons.count());
        o.insert(QStringLiteral("families"), p.families.count());
        QJsonArray checks;
        for (const CheckFindings &c : r.checks) {
            QJsonObject check{{QStringLiteral("title"), c.title},
                              {QStringLiteral("count"), c.count},
                              {QStringLiteral("rows"), QJsonArray::fromStringList(c.tickNames)}};
            // A check that lists lines of the file names each line and the record holding it.
            if (!c.lines.isEmpty()) {
                QJsonArray lines;
                // records and lineNumbers are read with value(i), which gives an empty string or 0
                // when those lists are shorter than `lines`. The loop itself is bounded by
                // `lines`.
                for (qsizetype i = 0; i < c.lines.size(); ++i)
                    lines.append(QJsonObject{{QStringLiteral("record"), c.records.value(i)},
                                             {QStringLiteral("line"), c.lines.at(i)},
                                             {QStringLiteral("lineNumber"), c.lineNumbers.value(i)}});
                check.insert(QStringLiteral("lines"), lines);
            }
            checks.append(check);
        }
        o.insert(QStringLiteral("checks"), checks);
        o.insert(QStringLiteral("pages"), QJsonArray::fromStringList(r.pagesWritten));
        // toJson gives UTF-8 bytes, which are decoded back so they can go through the text stream.
        out << QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
        return status;
    }
    out << "Persons:  " << p.persons.count() << '\n' << "Families: " << p.families.count() << '\n';
    QString summary = r.summary;
    // The order matters: "&nbsp;<br>" becomes a line break first, then the leftover "&nbsp;"
    // become spaces. For example, "A&nbsp;<br>&nbsp;&nbsp;B" becomes "A\n  B", which gives the
    // items "A" and "B".
    summary.replace(QLatin1String("&nbsp;<br>"), QLatin1String("\n")).replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    // One summary item per line, without the page's indentation.
    QStringList items;
    // SkipEmptyParts drops empty lines, and the trimmed test drops lines that held only spaces.
    for (const QString &line : summary.split(u'\n', Qt::SkipEmptyParts))
        if (!line.trimmed().isEmpty())
            items << line.trimmed();
    // An empty summary still gives one line, so the text output never lacks that block.
    out << (items.isEmpty() ? QStringLiteral("No findings.") : items.join(u'\n')) << '\n';
    // One line per check, for example "Title (3x): rowA rowB rowC". The rows are separated by
    // single spaces.
    for (const CheckFindings &c : r.checks)
        out << c.title << " (" << c.count << "x): " << c.tickNames.join(QLatin1Char(' ')) << '\n';
    for (const QString &page : r.pagesWritten)
        out << "Wrote " << page << '\n';
    return status;
}

} // namespace

// The help text promises exit status 1 for an unwritable page, which the `status` computed in
// runCheck delivers.
Command checkCommand()
{
    return {QStringLiteral("check"), QStringLiteral("run the GEDCOM checks and write the error pages"),
            QStringLiteral("Usage: tellavine-cli check FILE [--out DIR] [--known ERRFILE] [--project P]\n"
                           "                          [--json]\n"
                           "\n"
                           "Reads the GEDCOM file FILE as the program does, runs the GEDCOM checks and\n"
                           "prints the findings of each check. The error pages GedcomErrors.htm and\n"
                           "GedcomErrorsAbbr.htm are written into DIR, or removed from it when nothing\n"
                           "is found.\n"
                           "\n"
                           "Options:\n"
                           "  --out DIR        folder for the error pages (default: the folder of FILE)\n"
                           "  --known ERRFILE  read the findings ticked as known from ERRFILE\n"
                           "                   (default: FILE.ERR beside FILE)\n"
                           "  --project P      apply the settings of the parameter file P before FILE is\n"
                           "                   read: a check it switches off finds nothing\n"
                           "  --json           print one JSON object: the numbers of persons and families,\n"
                           "                   each check's title, count and rows (with the lines of the\n"
                           "                   file, for pointers to missing records), and the pages written\n"
                           "\n"
                           "A page that cannot be written is named on stderr and the exit status is 1;\n"
                           "the page that was there stays as it was."),
            runCheck};
}

} // namespace Cli
