// `tellavine-cli report FILE ID [--project P] [--html] [--tooltip]`: the person's report as the
// report pages show it: the life sentence, the note, each relation with the partner and the
// children, and the endnotes.
#include "app/cli/cli.h"
#include "app/cli/model_session.h"
#include "app/cli/report_settings.h"
#include "app/report_objects.h"

#include "foundation/ui_text.h"
#include "platform/headless_shell.h"
#include "report/report.h"
#include "report/report_variants.h"
#include "site/site_output.h"
#include "site/site_thumbnails.h"

#include <QDir>
#include <QTextStream>

#include <optional>

namespace Cli {

QString bareID(QString id); // person_command.cpp

namespace {

int runReport(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    QString project;
    if (!takeProjectOption(QStringLiteral("report"), args, project, err))
        return exitUsage;
    bool html = false, tooltip = false;
    QString outFolder;
    QStringList values;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--out") && i + 1 < args.size()) {
            outFolder = args[++i];
        } else if (a == QLatin1String("--html")) {
            html = true;
        } else if (a == QLatin1String("--tooltip")) {
            tooltip = true;
        } else if (a.startsWith(QLatin1String("--")) || values.size() == 2) {
            err << "tellavine-cli report: unexpected argument \"" << a << "\"; see tellavine-cli report --help\n";
            return exitUsage;
        } else {
            values << a;
        }
    }
    if (!outFolder.isEmpty() && (!html || tooltip)) {
        err << "tellavine-cli report: --out is for the pictures of --html; see tellavine-cli report --help\n";
        return exitUsage;
    }
    if (values.size() < 2) {
        err << "tellavine-cli report: " << (values.isEmpty() ? "no GEDCOM file" : "no person ID")
            << " given; see tellavine-cli report --help\n";
        return exitUsage;
    }
    ModelSession session;
    Program &p = session.program();
    QString error;
    if (!applyReportSettings(p, project, error, err) || !session.open(values[0], error)) {
        err << "tellavine-cli report: " << error << '\n';
        return exitBadInput;
    }
    const QString id = bareID(values[1]);
    const Tindividual *person = p.persons.Retrieve(id);
    if (!person) {
        err << "tellavine-cli report: " << values[0] << ": no person with ID " << id << '\n';
        return exitBadInput;
    }
    // The thumbnails go to "images/" of the --out folder, where the page would have them, written
    // as the site writes its files (whole, and never through a link leading out of the folder);
    // without the folder the fragment has no pictures (nothing is written where the user did not
    // ask).
    TsiteOutput files(QDir(outFolder).absolutePath(), p.ui);
    QString images;
    if (!outFolder.isEmpty())
        images = files.folderPathOf(QStringLiteral("images"));
    ReportPageLists lists;
    ReportContext context = makeReportContext(p, lists, images.isEmpty() ? QString() : images + u'/');
    // One person's report removes no thumbnail of the others a site there may show.
    std::optional<SiteThumbnails> thumbnails;
    if (!images.isEmpty()) {
        thumbnails.emplace(files, QStringLiteral("images"), QStringLiteral("report"),
                           SiteThumbnails::personPictures(p.gedcom, p.globals.reportPhotoDir, images), p.ui);
        context.thumbnails = &*thumbnails;
    }
    // What the report finds wrong in the settings (a phrase without its female form) goes to the
    // message list; the lines it adds are said on stderr.
    const QStringList messagesBefore = p.messages.lines();
    QString text;
    bool hidden = false;
    if (tooltip) {
        // The printed tooltip leaves the program: it hides whom the privacy rules hide, as the
        // web pages' tooltips do (the own screen's tooltips show everybody).
        TtooltipReport report(context, TtooltipReport::publishedFile);
        hidden = report.SuppressPerson(person);
        text = report.showINDIgeneral(person, false);
    } else {
        p.globals.doHTMLstyle = html;
        Treport report(context);
        hidden = report.SuppressPerson(person);
        const bool withPhotos = !images.isEmpty();
        if (withPhotos)
            report.fillphotoLists(p.globals.reportPhotoDir);
        text = report.showINDIgeneral(person, withPhotos);
        if (html)
            text += report.References();
    }
    // The report's plain line ends are CR LF; a terminal and a script want LF.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out << text;
    if (!text.endsWith(u'\n'))
        out << '\n';
    // A report the privacy rules empty is no fault of the file, but the user is told why.
    if (hidden)
        err << "tellavine-cli report: " << TUI::Format1(p.uiText(QStringLiteral("ReportPersonHidden")), id) << '\n';
    for (const QString &message : p.messages.lines())
        if (!messagesBefore.contains(message))
            err << "tellavine-cli report: " << plainMessageText(message) << '\n';
    if (thumbnails) {
        thumbnails->finish(false);
        for (const QString &notice : thumbnails->notices())
            err << "tellavine-cli report: " << plainMessageText(notice) << '\n';
    }
    for (const QString &e : files.errors())
        err << "tellavine-cli report: " << plainMessageText(e) << '\n';
    return files.errors().isEmpty() ? exitOk : exitBadInput;
}

} // namespace

Command reportCommand()
{
    return {QStringLiteral("report"), QStringLiteral("print a person's narrative report"),
            QStringLiteral("Usage: tellavine-cli report FILE ID [--project P] [--html [--out D]] [--tooltip]\n"
                           "\n"
                           "Reads the GEDCOM file FILE and prints the report of the person ID as the\n"
                           "report pages show it: the name, the life sentence (birth, baptism,\n"
                           "occupation, death, burial, parents), the note and sources, and a paragraph\n"
                           "per relation with the partner, the partner's other relations and the\n"
                           "children. The privacy rules apply: a person they hide is named on stderr\n"
                           "(the exit status stays 0). Plain text unless --html is given.\n"
                           "\n"
                           "Options:\n"
                           "  --html       print the HTML fragment of the report page, with the endnotes\n"
                           "  --out D      with --html: write the person's thumbnails (up to two) to\n"
                           "               D/images/, as the page links them; without it no pictures.\n"
                           "               A thumbnail that cannot be written is named on stderr (the\n"
                           "               old file stays) and the exit status is 1\n"
                           "  --tooltip    print the short text shown over the person's chart box on\n"
                           "               the web pages\n"
                           "  --project P  apply the settings of the parameter file P"),
            runReport};
}

} // namespace Cli
