// `tellavine-cli chart KIND FILE --focus ID [--generations N] [--project P] (--json | --png OUT)`:
// a chart built and laid out as the tree workspace shows it, as its nodes in JSON or as a picture.
#include "app/cli/chart_building.h"
#include "app/cli/cli.h"
#include "app/cli/model_session.h"
#include "app/cli/option_reader.h"
#include "app/cli/report_settings.h"
#include "app/report_objects.h"
#include "checks/known_errors.h"

#include "foundation/picture_file.h"
#include "charts/relationship_tableau.h"
#include "model/individual.h"
#include "platform/headless_shell.h"
#include "site/pedigree_site.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTextStream>

namespace Cli {

// Applied to --focus and to each --targets entry, so every lookup and the JSON's focus take the ID
// in the same form.
QString bareID(QString id); // person_command.cpp

namespace {

// The options as given, before any lookup. Targets stays one comma-separated string until runChart
// splits it, and generations keeps -1 unless --generations was given.
struct ChartArguments {
    QString kind, file, focus, png, project, targets;
    int generations = -1; // -1: as the settings say
    bool json = false;
};

// The chart kinds and the tableau that draws each; kinds without a tableau yet are refused.
const struct {
    // One row per kind the command accepts. The row order is the order kindNames lists them in,
    // and each lookup walks the rows and takes the first whose kind matches exactly, letter case
    // included.
    const char *kind;
    const char *typeName;
    bool generationNumbers; // numbered "g.n" (generation, point, number within it)
} chartKinds[] = {{"ancestors", "TpedigreeTableau", false}, {"descendants", "TgenealogyTableau", true},
                {"timelines", "TgenealogyTimelines", true},
                {"ancestorcircle", "TpedigreeCircle", false}, {"descendantcircle", "TgenealogyCircle", true},
                {"ancestortree", "TancestorTree", false}, {"descendanttree", "TdescendantTree", true},
                {"showall", "TshowAllTableau", false},
                {"intermarriage", "TintermarriageTableau", false}, {"pedigreeloss", "TpedigreelossTableau", false},
                {"relationship", "TrelationshipTableau", false}};

// An empty result means the kind is not in the table; parse and isChartKind both rely on that, so
// no row may have an empty typeName.
QString kindTypeName(const QString &kind)
{
    for (const auto &k : chartKinds)
        if (kind == QLatin1String(k.kind))
            return QLatin1String(k.typeName);
    return QString();
}

// Decides in chartJson whether a node's number is generation-dot-number text. An unknown kind
// falls back to false, the ancestor-number form.
bool numberedByGeneration(const QString &kind)
{
    for (const auto &k : chartKinds)
        if (kind == QLatin1String(k.kind))
            return k.generationNumbers;
    return false;
}

// Joined in table order, e.g. "ancestors, descendants, timelines, ..."; the refusal in parse and
// chartKindNames both use it.
QString kindNames()
{
    QStringList names;
    for (const auto &k : chartKinds)
        names << QLatin1String(k.kind);
    return names.join(QStringLiteral(", "));
}

// Returns false after writing one message on err. The project option is taken out before
// OptionReader reads the rest, and the kind is checked only once the positional values are known.
bool parse(const QStringList &arguments, ChartArguments &a, QTextStream &err)
{
    QStringList args = arguments;
    if (!takeProjectOption(QStringLiteral("chart"), args, a.project, err))
        return false;
    QStringList values;
    QString generations;
    OptionReader options(QStringLiteral("chart"));
    options.flag("--json", a.json).value("--png", a.png).value("--focus", a.focus).value("--generations", generations)
        .value("--targets", a.targets);
    if (!options.read(args, 2, values, err))
        return false;
    // Accepts 0 to 999. 0 reaches the tableau unchanged, and the help calls it all generations;
    // text such as "12x" fails toInt and gets the same message as -1.
    if (!generations.isEmpty()) {
        bool ok = false;
        a.generations = generations.toInt(&ok);
        if (!ok || a.generations < 0 || a.generations > 999) {
            options.complainAbout(QStringLiteral("--generations"), generations,
                                  QStringLiteral("a whole number of generations from 1 to 999, or 0 for all"), err);
            return false;
        }
    }
    // Exactly one output is required. With both --json and --png, true == true; with neither,
    // false == false; either way the usage line is printed. Only the first two positional values
    // become KIND and FILE.
    if (values.size() < 2 || a.focus.isEmpty() || (a.json == !a.png.isEmpty())) {
        err << "tellavine-cli chart: give KIND, FILE, --focus ID and one of --json or --png OUT; see tellavine-cli chart "
               "--help\n";
        return false;
    }
    a.kind = values[0];
    a.file = values[1];
    if (kindTypeName(a.kind).isEmpty()) {
        err << "tellavine-cli chart: \"" << a.kind << "\" charts cannot be built yet; available: " << kindNames() << '\n';
        return false;
    }
    // --targets belongs to the relationship chart alone, both ways. That chart without it, or any
    // other chart with it, is refused here, before the file is read.
    if (a.kind == QLatin1String("relationship") && a.targets.isEmpty()) {
        err << "tellavine-cli chart: the relationship chart needs --targets ID,ID... (the persons to compare, two or more)\n";
        return false;
    }
    if (a.kind != QLatin1String("relationship") && !a.targets.isEmpty()) {
        err << "tellavine-cli chart: --targets ID,ID... goes with the relationship chart only\n";
        return false;
    }
    return true;
}

// Lists only visible nodes, each with its person's ID (empty for a node without one), its pixel
// position, the shared box width and a height scaled by its line count. Whole-chart figures follow
// the nodes.
QJsonObject chartJson(const TtableauArea &tableau, const QString &kind, const QString &focus)
{
    QJsonArray nodes;
    for (const TtableauNode *n : tableau.Nodes) {
        if (!n->visible)
            continue;
        QJsonObject o;
        o.insert(QStringLiteral("id"), n->reference ? n->reference->ID : QString());
        // The number below takes one of three forms. A descendant-chart node with GenNr 3 and Pnr
        // 7 gives "3.7". Pnr 2^53 gives the JSON number 9007199254740992, and one more gives the
        // text "9007199254740993".
        o.insert(QStringLiteral("generation"), n->GenNr);
        // JSON numbers are exact up to 2^53; larger ancestor numbers are written as text.
        if (numberedByGeneration(kind))
            o.insert(QStringLiteral("number"), QString::number(n->GenNr) + u'.' + QString::number(n->Pnr));
        else if (n->Pnr <= (qint64(1) << 53))
            o.insert(QStringLiteral("number"), double(n->Pnr));
        else
            o.insert(QStringLiteral("number"), QString::number(n->Pnr));
        // Each "<br>", in any letter case, starts a new line of the box, so a text with two of
        // them counts three lines and gets a height of 3 × fBoxH.
        const int lines = int(n->txt.count(QLatin1String("<br>"), Qt::CaseInsensitive)) + 1;
        o.insert(QStringLiteral("x"), n->xP);
        o.insert(QStringLiteral("y"), n->yP);
        o.insert(QStringLiteral("width"), tableau.fBoxW);
        o.insert(QStringLiteral("height"), tableau.fBoxH * lines);
        QString text = n->txt;
        // The "&nbsp;<br>" pairs must become newlines before lone "&nbsp;" become spaces; in the
        // other order each pair would turn into " <br>" and no longer match.
        text.replace(QLatin1String("&nbsp;<br>"), QLatin1String("\n"), Qt::CaseInsensitive);
        text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
        o.insert(QStringLiteral("text"), text);
        o.insert(QStringLiteral("repeated"), n->dualTrace);
        nodes.append(o);
    }
    QJsonObject chart;
    chart.insert(QStringLiteral("kind"), kind);
    chart.insert(QStringLiteral("focus"), focus);
    chart.insert(QStringLiteral("nodes"), nodes);
    // The kinship statement is added only when the tableau is a TintermarriageTableau or derives
    // from one. It is built from its bottom nodes and given as plain text.
    if (const auto *kinship = dynamic_cast<const TintermarriageTableau *>(&tableau))
        chart.insert(QStringLiteral("statement"), plainMessageText(kinship->kinshipText(kinship->bottomNodes())));
    chart.insert(QStringLiteral("connections"), tableau.connections.count());
    chart.insert(QStringLiteral("width"), tableau.paintSize.width());
    chart.insert(QStringLiteral("height"), tableau.paintSize.height());
    return chart;
}

} // namespace

bool isChartKind(const QString &kind) { return !kindTypeName(kind).isEmpty(); }

QString chartKindNames() { return kindNames(); }

// Reads the file into the session's program and returns a tableau from that program's tableau
// list, so the session must outlive every use of the pointer. Each failure writes one line,
// prefixed with the command's name.
TtableauArea *buildChart(ModelSession &session, const ChartRequest &r, QTextStream &err)
{
    Program &p = session.program();
    p.createTableaux(); // before the project, so that its tableau sections reach them
    QString error;
    const QString command = QStringLiteral("tellavine-cli ") + r.command + QStringLiteral(": ");
    // Settings come before the file: if the project cannot be applied, the file is never opened,
    // and both errors are reported the same way.
    if (!applyReportSettings(p, r.project, error, err) || !session.open(r.file, error)) {
        err << command << error << '\n';
        return nullptr;
    }
    // A file with loops is refused before any person lookup, with the program's own text for
    // disabled charts.
    if (p.gedcom.loopsDetected == Tgedcom::ldLOOPSdetected) {
        err << command << r.file << ": " << p.uiText(QStringLiteral("TableausDisabled")) << '\n';
        return nullptr;
    }
    const QString id = bareID(r.focus);
    Tindividual *focus = p.persons.Retrieve(id);
    if (!focus) {
        err << command << r.file << ": no person with ID " << id << '\n';
        return nullptr;
    }
    // The kind must be one from the table, as parse ensures for this command; the lookup is by the
    // tableau's type name.
    TtableauArea *tableau = findTableau(p.tableaux, kindTypeName(r.kind));
    // The project's labels (their texts, links and visibility are shared by every chart), also
    // for a chart other than the one the project shows.
    tableau->importProgramLabels(p.globals);
    // -1 keeps the count from the settings or project; any value from 0 up replaces it.
    if (r.generations >= 0)
        tableau->NrOfGenerations = r.generations;
    // Every target is looked up before setTargets is called, so one unknown ID, trimmed and made
    // bare like the focus, ends the build with nothing set.
    if (auto *relationship = dynamic_cast<TrelationshipTableau *>(tableau)) {
        QList<Tindividual *> targets;
        for (const QString &target : r.targets) {
            Tindividual *person = p.persons.Retrieve(bareID(target.trimmed()));
            if (!person) {
                err << command << r.file << ": no person with ID " << bareID(target.trimmed()) << '\n';
                return nullptr;
            }
            targets << person;
        }
        relationship->setTargets(targets);
    }
    tableau->parentSize = QSize(0, 0);
    // The proband is set after generations and targets, and before the build that lays the chart
    // out.
    tableau->ImplementINDIchange(focus);
    if (r.published) {
        // The picture is a file the user hands out: it shows the chart as the web pages do, hidden
        // persons' boxes empty and a hidden proband named by the stand-in in the title. Set before
        // the build, so that the picture's size fits that title.
        ReportPageLists lists;
        const ReportContext context = makeReportContext(p, lists);
        tableau->title->txt = PedigreeSite::publishedTitle(
            *tableau, context, Privacy::Rules::fromGlobals(context.globals, context.currentYear));
        tableau->publishedDrawing = true;
    }
    tableau->BuildTheTree();
    // A build error returns nullptr. A non-empty message without an error is only a note, and the
    // tableau is still returned.
    if (tableau->buildError) {
        err << command << r.file << ": " << plainMessageText(tableau->buildMessage) << '\n';
        return nullptr;
    }
    if (!tableau->buildMessage.isEmpty()) // the chart is built, with a note (persons left out)
        err << command << "note: " << plainMessageText(tableau->buildMessage) << '\n';
    return tableau;
}

namespace {

// Usage mistakes end with exitUsage before the file is read; these include an OUT that would
// overwrite FILE, its known-errors file or the project. An unbuildable chart or a failed picture
// ends with exitBadInput.
int runChart(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    ChartArguments a;
    if (!parse(arguments, a, err))
        return exitUsage;
    if (!a.png.isEmpty() && !outputSparesInputs(QStringLiteral("chart"), a.png, {a.file, TknownErrorsList::fileFor(a.file), a.project}, err))
        return exitUsage;
    ModelSession session;
    // published is true only for --png, so the JSON gives the nodes as the workspace has them and
    // only the picture follows the privacy rules. SkipEmptyParts drops the empty entries of "A,,B"
    // or a trailing comma.
    TtableauArea *tableau = buildChart(session, {QStringLiteral("chart"), a.kind, a.file, a.focus, a.project, a.generations, !a.png.isEmpty(),
                                                         a.targets.split(u',', Qt::SkipEmptyParts)}, err);
    if (!tableau)
        return exitBadInput;
    Program &p = session.program();
    const QString id = bareID(a.focus);
    if (a.json) {
        out << QJsonDocument(chartJson(*tableau, a.kind, id)).toJson(QJsonDocument::Indented);
        return exitOk;
    }
    // Drawn at the chart's paint size with the fonts' dots per metre. PictureFile's failure text
    // is made plain before printing.
    const Status written = PictureFile::write({a.png, "PNG", tableau->paintSize, TextFonts::dotsPerMeter},
                                              [&](QPainter &painter) { tableau->drawAll(painter); }, p.ui,
                                              QStringLiteral("chart --png"));
    if (!written) {
        err << "tellavine-cli chart: " << plainMessageText(written.error()) << '\n';
        return exitBadInput;
    }
    return exitOk;
}

} // namespace

Command chartCommand()
{
    return {QStringLiteral("chart"), QStringLiteral("build a chart: its laid-out boxes as JSON or its picture as a PNG"),
            QStringLiteral("Usage: tellavine-cli chart KIND FILE --focus ID [--generations N] [--project P]\n"
                           "                          [--targets ID,ID...] (--json | --png OUT)\n"
                           "\n"
                           "Reads the GEDCOM file FILE as the program does and builds the chart KIND of the\n"
                           "person ID as the tree workspace shows it. KIND is \"ancestors\" (the ancestor\n"
                           "chart), \"descendants\" (the descendant chart), \"timelines\" (the\n"
                           "descendant timelines), \"ancestortree\" or \"descendanttree\" (the ancestors\n"
                           "or descendants drawn as a tree: with no number of generations set the tree\n"
                           "stops at the last generation that fits, grey stubs standing for the persons\n"
                           "it hides), \"ancestorcircle\" or \"descendantcircle\" (the ancestors or\n"
                           "descendants as rings of segments around the proband; the descendants are\n"
                           "numbered as in the descendant chart), \"showall\" (all persons in context:\n"
                           "grandparents, parents, partners and children around the person); the\n"
                           "other kinds follow.\n"
                           "\n"
                           "\"intermarriage\" shows the common ancestors of the person's father and mother\n"
                           "and the lines down to them, \"pedigreeloss\" the ancestors the person has more\n"
                           "than once and the lines down to the person, \"relationship\" the common\n"
                           "ancestors of the persons given with --targets and the lines down to them; in\n"
                           "these three, boxes where lines meet are framed red, and --json adds the\n"
                           "\"statement\" of the kinship page (how closely the parents or the targets are\n"
                           "related, or the pedigree loss, in per cent).\n"
                           "\n"
                           "Options:\n"
                           "  --focus ID        the proband\n"
                           "  --targets ID,...  the persons of the relationship chart, in this order\n"
                           "  --generations N   at most N generations (0: all); default as the settings say\n"
                           "  --project P       apply the settings of the parameter file P (its chart\n"
                           "                    dimensions, colours and name styles among them) first\n"
                           "  --json            print {\"kind\", \"focus\", \"nodes\": [{\"id\", \"generation\",\n"
                           "                    \"number\", \"x\", \"y\", \"width\", \"height\", \"text\",\n"
                           "                    \"repeated\"}], \"connections\", \"width\", \"height\"}; x and y\n"
                           "                    are the pixel centre of a box; ancestor numbers above 2^53\n"
                           "                    are text; descendants are numbered \"g.n\" (generation,\n"
                           "                    point, number within the generation)\n"
                           "  --png OUT         draw the chart into the PNG file OUT; the old OUT stays\n"
                           "                    until the new picture is complete. The privacy rules\n"
                           "                    apply as on the web pages: hidden persons' boxes are\n"
                           "                    empty, a hidden proband's name in the title a stand-in\n"
                           "\n"
                           "An ID that FILE does not hold, a FILE whose persons are their own\n"
                           "ancestors (loops), or a picture of more than 100 million pixels (try fewer\n"
                           "--generations) ends with exit status 1; an OUT that names FILE or P ends\n"
                           "with exit status 2."),
            runChart};
}

} // namespace Cli
