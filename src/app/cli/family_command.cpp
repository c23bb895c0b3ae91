// `tellavine-cli family FILE ID [--project P] [--json]`: one family as the model holds it after
// reading the file.
#include "app/cli/cli.h"
#include "app/cli/model_session.h"
#include "app/cli/report_settings.h"

#include "model/event_data.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace Cli {

// The call below asks this for exactly 2 positional values, FILE and ID, plus the --json flag. Any
// status other than exitOk that it returns becomes the command's exit status unchanged.
int parseFileArguments(const QString &command, const QStringList &args, int wanted, QStringList &values,
                       bool &json, QTextStream &err); // person_command.cpp
QString bareID(QString id);                           // person_command.cpp

namespace {
// A partner reference that is null gives an empty ID. The JSON "husband" or "wife" is then "", and
// the text line shows nothing after the label.
QString idOf(const Tindividual *person) { return person ? person->ID : QString(); }
} // namespace

// The JSON object `family --json` prints, also used by `families --json`.
QJsonObject familyJson(const Tfamily &family)
{
    // Children are copied in the family's stored order, so the JSON array lists them in the same
    // order as the text output's "child" lines.
    QJsonArray children;
    for (int i = 0; i < family.children.count(); ++i)
        children.append(family.children.at(i));
    // The end is judged with a default-constructed EventSettings, not with settings taken from the
    // session. Because `families --json` calls this function too, both commands give the same
    // "ended" value for a family.
    const bool ended = family.Ended(EventSettings{});
    // "related" is true only when family.related equals relPartnersRelated; every other value
    // gives false.
    return QJsonObject{{QStringLiteral("id"), family.ID},
                       {QStringLiteral("husband"), idOf(family.husbandREF)},
                       {QStringLiteral("wife"), idOf(family.wifeREF)},
                       {QStringLiteral("children"), children},
                       {QStringLiteral("startYear"), family.StartedInYear()},
                       {QStringLiteral("ended"), ended},
                       {QStringLiteral("related"), family.related == relPartnersRelated}};
}

namespace {

int runFamily(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // takeProjectOption gets this copy by non-const reference. What it leaves in the copy is what
    // parseFileArguments then checks.
    QStringList args = arguments;
    QString project;
    if (!takeProjectOption(QStringLiteral("family"), args, project, err))
        return exitUsage;
    QStringList values;
    bool json = false;
    // The values[0] and values[1] reads below rely on parseFileArguments returning exitOk only
    // when it has filled in the 2 wanted values.
    if (const int status = parseFileArguments(QStringLiteral("family"), args, 2, values, json, err); status != exitOk)
        return status;
    ModelSession session;
    QString error;
    if (!session.openWithProject(values[0], project, error, err)) {
        err << "tellavine-cli family: " << error << '\n';
        return exitBadInput;
    }
    // The ID is passed through bareID before the lookup, and the error message below names this
    // form. The help text promises that the ID may be written with or without "@".
    const QString id = bareID(values[1]);
    const Tfamily *family = session.program().families.Retrieve(id);
    // An unknown ID is bad input, which the help text gives as exit status 1, not a usage error.
    if (!family) {
        err << "tellavine-cli family: " << values[0] << ": no family with ID " << id << '\n';
        return exitBadInput;
    }
    const QJsonObject o = familyJson(*family);
    // The text form reuses the "ended" value that familyJson computed instead of calling Ended
    // again, so both output forms report the same answer.
    const bool ended = o.value(QStringLiteral("ended")).toBool();
    if (json) {
        out << QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
        return exitOk;
    }
    out << "Family " << family->ID << '\n'
        << "  husband: " << idOf(family->husbandREF) << ", wife: " << idOf(family->wifeREF) << '\n'
        << "  started " << family->StartedInYear() << (ended ? ", ended" : "")
        << (family->related == relPartnersRelated ? ", partners related" : "") << '\n';
    // One line per child, in stored order. A family with no children prints only the three header
    // lines.
    for (int i = 0; i < family->children.count(); ++i)
        out << "  child " << family->children.at(i) << '\n';
    return exitOk;
}

} // namespace

Command familyCommand()
{
    return {QStringLiteral("family"), QStringLiteral("print one family of a GEDCOM file as the model holds it"),
            QStringLiteral("Usage: tellavine-cli family FILE ID [--project P] [--json]\n"
                           "\n"
                           "Reads the GEDCOM file FILE as the program does and prints the family ID (written\n"
                           "with or without \"@\"): its partners, children, the year it started, whether it\n"
                           "has ended and whether the partners are blood relatives.\n"
                           "\n"
                           "Options:\n"
                           "  --json       print one JSON object\n"
                           "  --project P  apply the settings of the parameter file P before FILE is read\n"
                           "\n"
                           "An ID that FILE does not hold ends with exit status 1."),
            runFamily};
}

} // namespace Cli
