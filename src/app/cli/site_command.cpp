// `tellavine-cli site KIND FILE --focus ID --out DIR [--project P] [--json]`: the web site of a
// chart as the program writes it, into DIR, listing the files written.
#include "app/cli/cli.h"
#include "app/cli/model_session.h"
#include "app/cli/option_reader.h"
#include "app/cli/report_settings.h"
#include "app/site_writing.h"

#include "charts/relationship_tableau.h"
#include "model/individual.h"
#include "platform/headless_shell.h"
#include "settings/parameter_source.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace Cli {

// Applied to --focus and to each --targets entry before the ID is looked up among the program's
// persons.
QString bareID(QString id); // person_command.cpp

namespace {

// Filled by parse: kind and file are the two positional values, project comes from
// takeProjectOption, and targets stays the raw comma-separated text until runSite splits it.
struct SiteArguments {
    QString kind, file, focus, out, project, targets;
    bool json = false;
};

// The chart kinds that write a site and the tableau that draws each.
const struct {
    // The KIND word as typed on the command line, matched exactly, so "Ancestors" is not
    // "ancestors".
    const char *kind;
    // The type name that findTableau looks for among the program's tableaux.
    const char *typeName;
} siteKinds[] = {{"ancestors", "TpedigreeTableau"},        {"descendants", "TgenealogyTableau"},
                 {"timelines", "TgenealogyTimelines"},     {"ancestorcircle", "TpedigreeCircle"},
                 {"descendantcircle", "TgenealogyCircle"}, {"ancestortree", "TancestorTree"},
                 {"descendanttree", "TdescendantTree"},    {"showall", "TshowAllTableau"},
                 {"intermarriage", "TintermarriageTableau"}, {"pedigreeloss", "TpedigreelossTableau"},
                 {"relationship", "TrelationshipTableau"}};

// Linear search of siteKinds; an empty result means "no such kind", which parse uses to refuse the
// KIND.
QString kindTypeName(const QString &kind)
{
    for (const auto &k : siteKinds)
        if (kind == QLatin1String(k.kind))
            return QLatin1String(k.typeName);
    return QString();
}

// The kinds in table order joined by ", ", e.g. "ancestors, descendants, timelines, ...", for the
// refusal message.
QString kindNames()
{
    QStringList names;
    for (const auto &k : siteKinds)
        names << QLatin1String(k.kind);
    return names.join(QStringLiteral(", "));
}

// Checks run in a fixed order, each writing its own message to err and returning false, which
// runSite turns into exitUsage. The project option is taken first, then the other options, then
// the positional values, then the kind and the targets rule.
bool parse(const QStringList &arguments, SiteArguments &a, QTextStream &err)
{
    // takeProjectOption edits the list it is given, so it works on a copy of the caller's
    // arguments.
    QStringList args = arguments;
    if (!takeProjectOption(QStringLiteral("site"), args, a.project, err))
        return false;
    QStringList values;
    OptionReader options(QStringLiteral("site"));
    options.flag("--json", a.json).value("--out", a.out).value("--focus", a.focus).value("--targets", a.targets);
    if (!options.read(args, 2, values, err))
        return false;
    // Fewer than two positional values, or a missing --focus or --out, all get the same message;
    // --project and --targets stay optional here.
    if (values.size() < 2 || a.focus.isEmpty() || a.out.isEmpty()) {
        err << "tellavine-cli site: give KIND, FILE, --focus ID and --out DIR; see tellavine-cli site --help\n";
        return false;
    }
    a.kind = values[0];
    a.file = values[1];
    // Checked only after KIND and FILE are known to be present, so an unknown kind is answered
    // with the list of available ones.
    if (kindTypeName(a.kind).isEmpty()) {
        err << "tellavine-cli site: \"" << a.kind << "\" sites cannot be written yet; available: " << kindNames() << '\n';
        return false;
    }
    // The targets rule holds both ways: the relationship chart needs --targets, and every other
    // kind refuses it.
    if (a.kind == QLatin1String("relationship") && a.targets.isEmpty()) {
        err << "tellavine-cli site: the relationship chart needs --targets ID,ID... (the persons to compare, two or more)\n";
        return false;
    }
    if (a.kind != QLatin1String("relationship") && !a.targets.isEmpty()) {
        err << "tellavine-cli site: --targets ID,ID... goes with the relationship chart only\n";
        return false;
    }
    return true;
}

// Reads the file, builds the chosen tableau for the focus person (and the targets), and writes its
// site. Every failure before writing returns exitBadInput with one line on stderr, and nothing is
// written by then.
int runSite(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    SiteArguments a;
    if (!parse(arguments, a, err))
        return exitUsage;
    ModelSession session;
    Program &p = session.program();
    p.createTableaux(); // before the project, so that its tableau sections reach them
    QString error;
    // Because of the short-circuit ||, the GEDCOM file is opened only after the project settings
    // applied; either failure leaves its text in error.
    if (!applyReportSettings(p, a.project, error, err) || !session.open(a.file, error)) {
        err << "tellavine-cli site: " << error << '\n';
        return exitBadInput;
    }
    // Without --project, parameterSource is left as the session set it up.
    if (!a.project.isEmpty())
        p.parameterSource.LoadFromFile(a.project, QStringLiteral("english")); // its page names
    // When reading the file reported loops, no chart is built; the refusal uses the program's own
    // TableausDisabled text.
    if (p.gedcom.loopsDetected == Tgedcom::ldLOOPSdetected) {
        err << "tellavine-cli site: " << a.file << ": " << p.uiText(QStringLiteral("TableausDisabled")) << '\n';
        return exitBadInput;
    }
    const QString id = bareID(a.focus);
    Tindividual *focus = p.persons.Retrieve(id);
    if (!focus) {
        err << "tellavine-cli site: " << a.file << ": no person with ID " << id << '\n';
        return exitBadInput;
    }
    // parse has already made sure the kind is in siteKinds, so the type name passed here is never
    // empty.
    TtableauArea *tableau = findTableau(p.tableaux, kindTypeName(a.kind));
    tableau->importProgramLabels(p.globals); // the project's labels, the Info label's address among them
    tableau->parentSize = QSize(0, 0);
    // The focus is set before the targets and before BuildTheTree, which builds from both.
    tableau->ImplementINDIchange(focus);
    // Only the relationship tableau takes targets; parse guarantees that --targets is given
    // exactly for that kind.
    if (auto *relationship = dynamic_cast<TrelationshipTableau *>(tableau)) {
        QList<Tindividual *> targets;
        // SkipEmptyParts and trimmed() make "I1, I2," give two IDs. The first unknown ID ends the
        // run before anything is built.
        for (const QString &target : a.targets.split(u',', Qt::SkipEmptyParts)) {
            Tindividual *person = p.persons.Retrieve(bareID(target.trimmed()));
            if (!person) {
                err << "tellavine-cli site: " << a.file << ": no person with ID " << bareID(target.trimmed()) << '\n';
                return exitBadInput;
            }
            targets << person;
        }
        // The persons are handed over in the order given on the command line.
        relationship->setTargets(targets);
    }
    // A failed build is reported through buildError and buildMessage rather than by a return
    // value.
    tableau->BuildTheTree();
    if (tableau->buildError) { // the timelines without a birth year for everyone: nothing to publish
        err << "tellavine-cli site: " << a.file << ": " << plainMessageText(tableau->buildMessage) << '\n';
        return exitBadInput;
    }
    // An absolute path, so both outputs name the folder the same way whatever the working
    // directory; "out" run from /tmp becomes "/tmp/out".
    const QString folder = QFileInfo(a.out).absoluteFilePath();
    // The project file is passed on only when one was given, otherwise an empty list.
    const TsiteResult result = SiteWriting::write(p, *tableau, folder, SiteWriting::Caller::unattended,
                                                   a.project.isEmpty() ? QStringList() : QStringList{a.project});
    QStringList errors; // as plain text: the messages are made for the message window's HTML
    for (const QString &e : result.errors)
        errors << plainMessageText(e);
    // The JSON lists the written files as the writer returned them; the plain form joins each one
    // onto the folder.
    if (a.json) {
        QJsonObject o;
        o.insert(QStringLiteral("kind"), a.kind);
        o.insert(QStringLiteral("focus"), id);
        o.insert(QStringLiteral("folder"), folder);
        o.insert(QStringLiteral("files"), QJsonArray::fromStringList(result.written));
        o.insert(QStringLiteral("errors"), QJsonArray::fromStringList(errors));
        out << QJsonDocument(o).toJson(QJsonDocument::Indented);
    } else {
        // For example the folder /tmp/out and KQframesPC.htm print as /tmp/out/KQframesPC.htm.
        for (const QString &file : result.written)
            out << QDir(folder).filePath(file) << '\n';
    }
    // Errors and notes go to stderr after the list on stdout, in both output modes; only errors
    // carry no "note:" prefix.
    for (const QString &e : errors)
        err << "tellavine-cli site: " << e << '\n';
    for (const QString &notice : result.notices)
        err << "tellavine-cli site: note: " << plainMessageText(notice) << '\n';
    // Success needs no errors and at least one file written, so one unwritable file among seven
    // still gives exitBadInput. Notes never change the status.
    return result.errors.isEmpty() && result.wroteAnything() ? exitOk : exitBadInput;
}

} // namespace

// Registers the command: its name, the one-line summary for the command list, the --help text, and
// runSite as its runner.
Command siteCommand()
{
    return {QStringLiteral("site"), QStringLiteral("write the web site of a chart into a folder"),
            QStringLiteral("Usage: tellavine-cli site KIND FILE --focus ID --out DIR [--project P] [--json]\n"
                           "                         [--targets ID,ID...]\n"
                           "\n"
                           "Reads the GEDCOM file FILE as the program does, builds the chart KIND of the\n"
                           "person ID and writes its web site into the folder DIR (made when missing):\n"
                           "the frames page, the chart page, the outline, the text page with every\n"
                           "person's narrative, the names index, the GENDEX file and \"KQ.css\" (never\n"
                           "overwritten). Open the frames page (KQframes<XY>.htm) in a web browser. KIND,\n"
                           "with its XY, is one of:\n"
                           "  ancestors         the ancestor chart (PC)\n"
                           "  descendants       the descendant chart (GC)\n"
                           "  timelines         the descendant timelines (GL); the diagonal lines are\n"
                           "                    the pictures LBRO<h>.GIF and LORB<h>.GIF\n"
                           "  ancestorcircle    the ancestor circle (PR)\n"
                           "  descendantcircle  the descendant circle (GR); a circle's chart page is the\n"
                           "                    picture PedigreeCircle<n>.png or DescendantCircle<n>.png\n"
                           "                    with hot spots, its outline OutlinePedCircle<n>.PNG or\n"
                           "                    OutlineGenCircle<n>.PNG (older pictures of these names\n"
                           "                    are deleted)\n"
                           "  ancestortree      the ancestor tree (PT)\n"
                           "  descendanttree    the descendant tree (GT); a tree's lines and colours are\n"
                           "                    the picture KQchart<XY>.jpg beneath the boxes; no outline\n"
                           "  showall           all persons in context: the data sharing page\n"
                           "                    KQshowAll.htm with its data file KQshowAll.js (the persons\n"
                           "                    around the proband and the viewer); open KQshowAll.htm\n"
                           "  intermarriage     the common ancestors of the proband's parents (MC)\n"
                           "  pedigreeloss      the ancestors the proband has more than once (LC)\n"
                           "  relationship      the common ancestors of the --targets persons (RC); these\n"
                           "                    three show their lines as the picture KQchart<XY>.jpg\n"
                           "                    beneath the boxes and the person texts in the boxes'\n"
                           "                    tooltips; with the project's kinship table switch\n"
                           "                    (KinshipTable=-1) the text page KQtext<XY>.htm is the\n"
                           "                    kinship page: the persons with their parents and\n"
                           "                    children in the chart and how closely they are related,\n"
                           "                    in per cent. Open KQchart<XY>.htm\n"
                           "\n"
                           "Options:\n"
                           "  --focus ID    the proband\n"
                           "  --out DIR     the folder the pages are written into\n"
                           "  --project P   apply the settings of the parameter file P first (its page\n"
                           "                names, frames, link style, labels and privacy rules)\n"
                           "  --targets IDS the persons of the relationship chart (ID,ID...), in order\n"
                           "  --json        print {\"kind\", \"focus\", \"folder\", \"files\", \"errors\"}\n"
                           "                instead of one written file per line\n"
                           "\n"
                           "A file that could not be written is named on stderr and the others are still\n"
                           "written; the exit status is then 1. Notes, such as a label shown without\n"
                           "its link, go to stderr too and leave the exit status alone."),
            runSite};
}

} // namespace Cli
