// `tellavine-cli duplicates FILE [--json] [--project P]`: the persons the GEDCOM checks suggest as
// recorded twice (a person of a smaller unconnected group and the person of another group it looks
// like), with their similarity, as the error pages offer them.
// `tellavine-cli duplicates FILE ID ID [--html OUT] [--project P]`: the instructions for merging the
// first person into the second, as the errors window shows them; as text, or as a web page in OUT.
#include "app/cli/cli.h"
#include "app/cli/model_session.h"
#include "app/cli/report_settings.h"
#include "app/duplicate_pages.h"

#include "checks/check_run.h"
#include "platform/headless_shell.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

namespace Cli {

QString bareID(QString id); // person_command.cpp

namespace {

// The same name is used for takeProjectOption's messages and for the Command entry, so the two
// cannot drift apart.
const QString command = QStringLiteral("duplicates");

// The instructions as text: the warning about namesakes, the question, the explanation and the
// numbered steps, each part of a step on a line of its own; the header's links and the side-by-side
// tables (the comparison and each removed person's facts) are left to the web page.
QString instructionsText(const QString &page)
{
    // The page is split on CRLF. Its first line is tested for a red warning, and it is removed
    // whether or not the warning matched, so the header never reaches the text.
    QStringList lines = page.split(QLatin1String("\r\n"));
    QStringList out;
    // The lazy match takes the text of the first red font element only.
    static const QRegularExpression warning(QStringLiteral("<font color=red>(.*?)</font>"));
    if (const QRegularExpressionMatch m = warning.match(lines.value(0)); m.hasMatch())
        out << plainMessageText(m.captured(1));
    lines.removeFirst();
    QString html = lines.join(QLatin1String("\r\n"));
    // Matches both table forms that hold side-by-side facts. DotMatchesEverythingOption lets a
    // table span lines, and the lazy `.*?` ends each match at the first closing tag.
    static const QRegularExpression sideBySide(
        QStringLiteral("<table border(?:=\"2\" cellpadding=\"5\" cellspacing=\"2\"|=1 )[^>]*>.*?</table>"),
        QRegularExpression::DotMatchesEverythingOption);
    html.remove(sideBySide);
    // Only lines starting with "<tr><td>" are numbered steps, counted from 1. A step's parts are
    // joined with a newline and three spaces, so "<tr><td>Do A&nbsp;<br>then B" gives "1. Do A"
    // with "then B" indented under it.
    int number = 0;
    for (const QString &line : html.split(QLatin1String("\r\n"))) {
        QStringList parts;
        for (const QString &part : line.split(QLatin1String("&nbsp;<br>")))
            if (const QString text = plainMessageText(part); !text.isEmpty())
                parts << text;
        // Lines that leave no text after plainMessageText, such as bare markup, are dropped
        // without using up a step number.
        if (parts.isEmpty())
            continue;
        if (line.startsWith(QLatin1String("<tr><td>")))
            out << QString::number(++number) + QLatin1String(". ") + parts.join(QLatin1String("\n   "));
        else
            out << parts;
    }
    // Blocks are separated by a blank line, and the text ends with a newline.
    return out.join(QLatin1String("\n\n")) + QLatin1Char('\n');
}

// The charset meta matches the toUtf8 encoding used when the page is written.
QString webPage(const QString &body)
{
    return QLatin1String("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Tellavine</title>"
                         "<style>body { font-family: Verdana, sans-serif; font-size: 10pt }</style></head><body>\n")
        + body + QLatin1String("\n</body></html>\n");
}

// Has two modes, chosen by the number of bare arguments: one (FILE) lists the suggested pairs, and
// three (FILE ID ID) give merge instructions. Each mode rejects the other mode's option.
int runDuplicates(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    QString project;
    if (!takeProjectOption(command, args, project, err))
        return exitUsage;
    QStringList values;
    QString html;
    bool json = false, htmlGiven = false;
    // A fourth bare argument is rejected as soon as three are collected. "--html" with nothing
    // after it fails here rather than later.
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--json")) {
            json = true;
        } else if (a == QLatin1String("--html")) {
            if (i + 1 >= args.size()) {
                err << "tellavine-cli duplicates: --html needs a value; see tellavine-cli duplicates --help\n";
                return exitUsage;
            }
            html = args[++i];
            htmlGiven = true;
        } else if (a.startsWith(QLatin1String("--")) || values.size() == 3) {
            err << "tellavine-cli duplicates: unexpected argument \"" << a << "\"; see tellavine-cli duplicates --help\n";
            return exitUsage;
        } else {
            values << a;
        }
    }
    const bool pair = values.size() == 3;
    // Two bare arguments (a file and one ID) are a usage error.
    if (values.size() != 1 && !pair) {
        err << "tellavine-cli duplicates: give a GEDCOM file, or a file and two person IDs; see tellavine-cli duplicates --help\n";
        return exitUsage;
    }
    // In pair mode --json is refused; in list mode --html is refused. One condition covers both.
    if (pair ? json : htmlGiven) {
        err << "tellavine-cli duplicates: " << (pair ? "--json lists the suggested pairs of a file" : "--html needs two person IDs")
            << "; see tellavine-cli duplicates --help\n";
        return exitUsage;
    }
    // The target folder is checked before the GEDCOM file is read, so a bad OUT fails fast. A
    // relative OUT is resolved against the current directory.
    if (htmlGiven && (html.isEmpty() || !QFileInfo(QFileInfo(html).absolutePath()).isDir())) {
        err << "tellavine-cli duplicates: " << html << ": no such folder for the page\n";
        return exitBadInput;
    }
    ModelSession session;
    Program &p = session.program();
    QString error;
    // The project is applied before open so its settings take effect while the file is read. If
    // applying it fails, open is never called, and `error` holds that failure's message.
    if (!applyReportSettings(p, project, error, err) || !session.open(values[0], error)) {
        err << "tellavine-cli duplicates: " << error << '\n';
        return exitBadInput;
    }

    if (!pair) {
        const QList<DuplicateSuggestion> &pairs = p.lastCheckRun.duplicates;
        // An ID that names no person gives an empty name rather than an error.
        const auto nameOf = [&p](const QString &id) {
            const Tindividual *x = p.persons.Retrieve(id);
            return x ? x->GeneralName() : QString();
        };
        if (json) {
            QJsonArray list;
            for (const DuplicateSuggestion &s : pairs)
                list.append(QJsonObject{{QStringLiteral("first"), s.first},
                                        {QStringLiteral("firstName"), nameOf(s.first)},
                                        {QStringLiteral("second"), s.second},
                                        {QStringLiteral("secondName"), nameOf(s.second)},
                                        {QStringLiteral("similarity"), s.similarity}});
            // The island count is written beside the pairs, so an empty list still shows how many
            // unconnected groups were found.
            out << QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("islands"), p.lastCheckRun.islands},
                                                               {QStringLiteral("pairs"), list}})
                                         .toJson(QJsonDocument::Indented));
            return exitOk;
        }
        // Finding no suggestions is not an error; the status is still exitOk.
        if (pairs.isEmpty())
            out << "No suggested duplicates.\n";
        for (const DuplicateSuggestion &s : pairs)
            out << s.first << ' ' << nameOf(s.first) << "  ->  " << s.second << ' ' << nameOf(s.second)
                << "  (similarity " << s.similarity << ")\n";
        return exitOk;
    }

    // Both IDs go through bareID before lookup, so the error names the ID in the form that was
    // searched for.
    const QString first = bareID(values[1]), second = bareID(values[2]);
    for (const QString &id : {first, second}) {
        if (!p.persons.Retrieve(id)) {
            err << "tellavine-cli duplicates: " << values[0] << ": no person with ID " << id << '\n';
            return exitBadInput;
        }
    }
    const QString page = duplicateInstructionsPage(p, first, second);
    // duplicateInstructionsPage returns the literal text "Error" for this case, and it is compared
    // exactly.
    if (page == QLatin1String("Error")) {
        err << "tellavine-cli duplicates: " << first << " and " << second << " are one person\n";
        return exitBadInput;
    }
    if (!htmlGiven) {
        out << instructionsText(page);
        return exitOk;
    }
    // QSaveFile writes to a temporary file and replaces OUT only on commit, so a failed write
    // leaves any earlier page untouched. A short write counts as a failure too.
    QSaveFile file(html);
    const QByteArray bytes = webPage(page).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        err << "tellavine-cli duplicates: " << html << ": could not be written\n";
        return exitBadInput;
    }
    return exitOk;
}

} // namespace

// The help text's bounds on similarity (0-100, above 60) come from the check run, not from this
// file.
Command duplicatesCommand()
{
    return {command, QStringLiteral("list suggested duplicate persons, or the steps to merge two of them"),
            QStringLiteral("Usage: tellavine-cli duplicates FILE [--project P] [--json]\n"
                           "       tellavine-cli duplicates FILE ID1 ID2 [--project P] [--html OUT]\n"
                           "\n"
                           "Reads the GEDCOM file FILE as the program does. With FILE alone it lists the\n"
                           "pairs of persons the GEDCOM checks suggest as one person recorded twice: a\n"
                           "person of a group not connected to the rest (ID1) and the person of a larger\n"
                           "group it looks like (ID2), with their similarity (0-100, above 60), as the\n"
                           "error pages offer them.\n"
                           "With two IDs it prints the steps for merging person ID1 into person ID2 by\n"
                           "hand in the program that keeps the file, as the errors window shows them.\n"
                           "\n"
                           "Options:\n"
                           "  --project P  apply the settings of the parameter file P first\n"
                           "  --json       print {\"islands\", \"pairs\": [{\"first\", \"firstName\", \"second\",\n"
                           "               \"secondName\", \"similarity\"}]}\n"
                           "  --html OUT   write the instructions as a web page to the file OUT, with the\n"
                           "               two persons' reports side by side\n"
                           "\n"
                           "Exit status: 1 when FILE cannot be read, an ID names no person or OUT cannot\n"
                           "be written; 2 for wrong usage."),
            runDuplicates};
}

} // namespace Cli
