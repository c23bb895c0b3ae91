// `tellavine-cli print KIND FILE --focus ID ... (--pdf OUT ... | --svg OUT)`: a chart or the nearby
// family as the program prints it, into a PDF (one page or a poster, with an index of names) or
// as one SVG picture.
#include "app/cli/chart_building.h"
#include "app/cli/cli.h"
#include "app/cli/model_session.h"
#include "app/cli/option_reader.h"
#include "app/cli/report_settings.h"
#include "app/report_objects.h"
#include "checks/known_errors.h"

#include "model/clock.h"
#include "model/individual.h"
#include "platform/headless_shell.h"
#include "printing/chart_print.h"
#include "report/privacy_rules.h"
#include "report/report.h"
#include "tableau/family_paint_area.h"
#include "tableau/tableau_area.h"

#include <QTextStream>

namespace Cli {

// Trims the ID and drops one "@" at each end; defined in person_command.cpp.
QString bareID(QString id); // person_command.cpp

namespace {

// Every option is kept as the text typed. parse() checks the texts, and runPrint converts
// --generations and --scale later.
struct PrintArguments {
    QString kind, file, focus, project, pdf, svg, scale, paper, generations;
    bool poster = false, blackWhite = false, index = false;
};

// The order matters: runPrint turns a scale name into its position here, so small is 0, regular 1
// and large 2.
const QStringList scaleNames = {QStringLiteral("small"), QStringLiteral("regular"), QStringLiteral("large")};

bool parse(const QStringList &arguments, PrintArguments &a, QTextStream &err)
{
    QStringList args = arguments;
    // --project is removed first, so the OptionReader below never meets it.
    if (!takeProjectOption(QStringLiteral("print"), args, a.project, err))
        return false;
    QStringList values;
    OptionReader options(QStringLiteral("print"));
    options.value("--focus", a.focus).value("--generations", a.generations).value("--pdf", a.pdf).value("--svg", a.svg)
        .value("--scale", a.scale).value("--paper", a.paper).flag("--poster", a.poster).flag("--bw", a.blackWhite)
        .flag("--index", a.index);
    // At most KIND and FILE are accepted as plain values; a third one is a usage error.
    if (!options.read(args, 2, values, err))
        return false;
    // pdf.isEmpty() == svg.isEmpty() holds when both outputs or neither are given, so exactly one
    // of --pdf and --svg must be present.
    if (values.size() < 2 || a.focus.isEmpty() || a.pdf.isEmpty() == a.svg.isEmpty()) {
        options.usageError(QStringLiteral("give KIND, FILE, --focus ID and one of --pdf OUT or --svg OUT"), err);
        return false;
    }
    a.kind = values[0];
    a.file = values[1];
    // KIND must be "nearby" or one of the chart kinds, and the message lists the chart kinds that
    // are available.
    if (a.kind != QLatin1String("nearby") && !isChartKind(a.kind)) {
        options.usageError(QStringLiteral("\"%1\" cannot be printed; available: %2, nearby").arg(a.kind, chartKindNames()), err);
        return false;
    }
    // These options only shape the PDF, so naming any of them together with --svg is a usage
    // error.
    if (!a.svg.isEmpty() && (a.poster || a.index || !a.scale.isEmpty() || !a.paper.isEmpty() || a.blackWhite)) {
        options.usageError(QStringLiteral("--poster, --scale, --paper, --bw and --index are for --pdf"), err);
        return false;
    }
    if (!a.scale.isEmpty() && !scaleNames.contains(a.scale)) {
        options.complainAbout(QStringLiteral("--scale"), a.scale, QStringLiteral("small, regular or large"), err);
        return false;
    }
    if (!a.paper.isEmpty() && a.paper != QLatin1String("a4") && a.paper != QLatin1String("letter")) {
        options.complainAbout(QStringLiteral("--paper"), a.paper, QStringLiteral("a4 or letter"), err);
        return false;
    }
    // The nearby family is the person with parents, grandparents, partners and children on one
    // page with the report below it: neither a number of generations nor a poster fits it.
    if (a.kind == QLatin1String("nearby") && (!a.generations.isEmpty() || a.poster || !a.scale.isEmpty())) {
        options.usageError(QStringLiteral("--generations, --poster and --scale are for the charts; nearby prints the "
                                          "person's parents, grandparents, partners and children on one page"),
                           err);
        return false;
    }
    // This check comes after the nearby check, so "nearby --scale small" gets the nearby message,
    // while a chart given --scale without --poster gets this one.
    if (!a.scale.isEmpty() && !a.poster) {
        options.usageError(QStringLiteral("--scale is for --poster"), err);
        return false;
    }
    // Accepts 0 through 999. The help text gives 0 as "all", and runPrint passes the parsed number
    // to buildChart.
    if (!a.generations.isEmpty()) {
        bool ok = false;
        const int n = a.generations.toInt(&ok);
        if (!ok || n < 0 || n > 999) {
            options.complainAbout(QStringLiteral("--generations"), a.generations,
                                  QStringLiteral("a whole number of generations from 1 to 999, or 0 for all"), err);
            return false;
        }
    }
    return true;
}

int runPrint(const QStringList &arguments, QTextStream &, QTextStream &err)
{
    PrintArguments a;
    if (!parse(arguments, a, err))
        return exitUsage;
    // parse() has made sure exactly one output was given, so `out` is that file.
    const QString out = a.pdf.isEmpty() ? a.svg : a.pdf;
    if (!outputSparesInputs(QStringLiteral("print"), out, {a.file, TknownErrorsList::fileFor(a.file), a.project}, err))
        return exitUsage;
    ModelSession session;
    Program &p = session.program();
    QtTextMetrics metrics;
    // The family area is always built but is drawn only for nearby. `area` points at whichever
    // drawing is printed, and `tableau` stays null for nearby.
    TfamilyPaintArea family(metrics);
    TpaintArea *area = nullptr;
    TtableauArea *tableau = nullptr;
    QString caption;
    // The nearby branch loads FILE itself. For charts, buildChart is handed the session and does
    // the loading there.
    if (a.kind == QLatin1String("nearby")) {
        QString error;
        if (!applyReportSettings(p, a.project, error, err) || !session.open(a.file, error)) {
            err << "tellavine-cli print: " << error << '\n';
            return exitBadInput;
        }
        Tindividual *person = p.persons.Retrieve(bareID(a.focus));
        if (!person) {
            err << "tellavine-cli print: " << a.file << ": no person with ID " << bareID(a.focus) << '\n';
            return exitBadInput;
        }
        // The page leaves the program: drawn as the nearby command's picture, hiding whom the
        // privacy rules hide; the report below it is the report pages' one.
        family.labels = FamilyLabels::fromCatalogue(p.ui);
        family.maleColor = p.globals.MaleColor;
        family.femaleColor = p.globals.FemaleColor;
        family.bgColor = p.globals.bgColor;
        family.prepositions = p.globals.prepositions;
        family.published = Privacy::Rules::fromGlobals(p.globals, ModelClock::currentYear());
        // This uses the same default width of 816 as the nearby command, with the height set by
        // the drawing.
        family.ConstructFamily(person, QSize(816, 0));
        area = &family;
        ReportPageLists lists;
        // HTML style is switched off before the report is built and stays off for the rest of the
        // run. The report's ShowINDI text becomes the page caption.
        p.globals.doHTMLstyle = false;
        Treport report(makeReportContext(p, lists));
        caption = report.ShowINDI(person);
    } else {
        // Generations are passed as -1 when not given, otherwise as the number parse() already
        // checked. buildChart is handed err, and a null result ends with exit status 1 without a
        // further message here.
        tableau = buildChart(session, {QStringLiteral("print"), a.kind, a.file, a.focus, a.project,
                                       a.generations.isEmpty() ? -1 : a.generations.toInt(), true}, err);
        if (!tableau)
            return exitBadInput;
        area = tableau;
    }
    // The options start from the program's settings for FILE; the command line then overrides
    // black-and-white and, when given, the scale.
    ChartPrint::Options options = ChartPrint::Options::fromGlobals(p.globals, a.file);
    options.blackWhite = a.blackWhite;
    if (!a.scale.isEmpty())
        options.scale = int(scaleNames.indexOf(a.scale));
    Status written;
    if (!a.svg.isEmpty()) {
        written = ChartPrint::writeSvg(*area, a.svg, options, p.ui);
    } else {
        // A4 is used unless --paper letter was given.
        const QPageSize::PageSizeId paper = a.paper == QLatin1String("letter") ? QPageSize::Letter : QPageSize::A4;
        written = ChartPrint::writePdf(a.pdf, paper, [&](ChartPrint::PageSink &sink) {
            const Status drawn = a.poster ? ChartPrint::printPoster(*area, sink, options, p.ui)
                                          : ChartPrint::printOnePage(*area, sink, caption, options, p.ui,
                                                                     tableau ? ChartPrint::onePageOrientation(*area)
                                                                             : QPageLayout::Portrait);
            // A failed drawing, or no --index, ends the PDF here with the drawing's status.
            if (!drawn || !a.index)
                return drawn;
            // The printout leaves the program as the drawing does: the index names nobody whose
            // name the privacy rules hide, and a hidden proband is named by the stand-in.
            const Privacy::Rules rules = Privacy::Rules::fromGlobals(p.globals, ModelClock::currentYear());
            // True when the rules let the person's name be published.
            const auto named = [&](const Tindividual *person) {
                return Privacy::publishedName(Privacy::SuppressPerson(person, rules), rules);
            };
            QList<ChartPrint::IndexEntry> names;
            QString heading;
            if (tableau) {
                // For a chart, only visible nodes with a person and a publishable name are listed,
                // each with its node. For nearby, every publishable person of FILE is listed
                // without a node, and the heading stays empty.
                for (const TtableauNode *node : tableau->Nodes)
                    if (node->reference && node->visible && named(node->reference))
                        names << ChartPrint::IndexEntry{node->reference->name.sortName(), node};
                const Tindividual *focus = tableau->focusPerson();
                // The chart index heading is the proband's sort name, or the privacy phrase when
                // the rules hide that name.
                heading = named(focus) ? focus->name.sortName() : Privacy::suppressedNamePhrase(*focus, rules);
            } else {
                for (const Tindividual *person : p.persons)
                    if (named(person))
                        names << ChartPrint::IndexEntry{person->name.sortName(), nullptr};
            }
            // When the privacy rules hide every person the index has no names: the chart is printed
            // all the same, without an index page.
            if (names.isEmpty())
                return drawn;
            return ChartPrint::printNameIndex(names, heading, sink, options, p.ui);
        }, p.ui);
    }
    // Any write or draw failure, from SVG or PDF alike, ends with exitBadInput and the plain
    // message text.
    if (!written) {
        err << "tellavine-cli print: " << plainMessageText(written.error()) << '\n';
        return exitBadInput;
    }
    return exitOk;
}

} // namespace

Command printCommand()
{
    return {QStringLiteral("print"), QStringLiteral("print a chart or the nearby family into a PDF or an SVG"),
            QStringLiteral("Usage: tellavine-cli print KIND FILE --focus ID [--generations N] [--project P]\n"
                           "         (--pdf OUT [--poster [--scale small|regular|large]] [--paper a4|letter]\n"
                           "                    [--bw] [--index] | --svg OUT)\n"
                           "\n"
                           "Reads the GEDCOM file FILE as the program does and prints the chart KIND of\n"
                           "the person ID as the program's File > Print does, into a PDF, or draws it\n"
                           "into one SVG picture. KIND is one of the chart command's kinds (ancestors,\n"
                           "descendants, timelines, ancestorcircle, descendantcircle, ancestortree,\n"
                           "descendanttree, showall) or \"nearby\": the person with parents,\n"
                           "grandparents, partners and children, printed on one page with the person's\n"
                           "report below.\n"
                           "Names and numbers stay text in both files; lines stay lines. The privacy\n"
                           "rules apply as on the web pages.\n"
                           "\n"
                           "Options:\n"
                           "  --focus ID        the proband\n"
                           "  --generations N   at most N generations of a chart (0: all); not for nearby\n"
                           "  --project P       apply the settings of the parameter file P first; its\n"
                           "                    PRINT options choose the numbers, birth year and sex\n"
                           "                    mark below each box and the page number, date and GEDCOM\n"
                           "                    name on each page\n"
                           "  --pdf OUT         write the PDF file OUT (600 dpi); the old OUT stays until\n"
                           "                    the new file is complete\n"
                           "  --poster          spread the chart (not nearby) over as many pages as the\n"
                           "                    scale asks, overlapping by a third of an inch, with\n"
                           "                    frames and corner ticks to glue them by; without it the\n"
                           "                    chart fills one page\n"
                           "  --scale S         small, regular or large (default: the project's)\n"
                           "  --paper P         a4 (default) or letter\n"
                           "  --bw              black and white: white boxes, a repeated person's box\n"
                           "                    dotted instead of red\n"
                           "  --index           add an index of names (the chart's persons with their\n"
                           "                    numbers; for nearby every person of FILE)\n"
                           "  --svg OUT         draw the chart at screen size into the SVG file OUT\n"
                           "\n"
                           "An ID that FILE does not hold, a chart of a FILE with loops (persons who are\n"
                           "their own ancestors; the nearby family is still printed, as the program shows\n"
                           "it), a chart that cannot be built (the reason named), an empty drawing or an\n"
                           "OUT that cannot be written (named) ends with exit status 1; a usage error or\n"
                           "an OUT that names FILE or P with exit status 2."),
            runPrint};
}

} // namespace Cli
