// `tellavine-cli name FILE ID [--json] [--project P]`: a person's name as reports and charts write
// it: the principal name in each format, the box name in each style, and the box name the rule
// table chooses.
#include "app/cli/cli.h"
#include "app/cli/model_session.h"
#include "app/cli/report_settings.h"

#include "report/name_presentation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace Cli {

int parseFileArguments(const QString &command, const QStringList &args, int wanted, QStringList &values, bool &json,
                       QTextStream &err);
QString bareID(QString id);

namespace {

NamePresentation::RuleContext ruleContext(Program &p)
{
    NamePresentation::RuleContext context;
    context.conditions = p.globals.nameConditions;
    context.styles = p.globals.nameStyles;
    context.currentYear = ModelClock::currentYear();
    if (const Tindividual *focus = p.persons.Retrieve(p.globals.focusID))
        context.probandSurname = focus->name.surname;
    return context;
}

// Takes --project out of the arguments first, so parseFileArguments sees only FILE, ID and --json.
// The report settings are applied before FILE is opened, and any failure ends with exit status
// exitBadInput.
int runName(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    QString project;
    if (!takeProjectOption(QStringLiteral("name"), args, project, err))
        return exitUsage;
    QStringList values;
    bool json = false;
    // With wanted set to 2, exactly FILE and ID must remain: "x.ged I1 extra" fails on "extra",
    // and any other "--" option is a usage error.
    if (const int status = parseFileArguments(QStringLiteral("name"), args, 2, values, json, err); status != exitOk)
        return status;
    ModelSession session;
    Program &p = session.program();
    QString error;
    // The || stops at the first failure, so the file is not opened when the settings fail, and
    // `error` holds the message of whichever step failed.
    if (!applyReportSettings(p, project, error, err) || !session.open(values[0], error)) {
        err << "tellavine-cli name: " << error << '\n';
        return exitBadInput;
    }
    // Accepts the ID with or without the surrounding "@", so "@I1@" and "I1" find the same person.
    const QString id = bareID(values[1]);
    const Tindividual *person = p.persons.Retrieve(id);
    if (!person) {
        err << "tellavine-cli name: " << values[0] << ": no person with ID " << id << '\n';
        return exitBadInput;
    }
    // Worked out once and handed to each of the formats in the loop below.
    const QString gedcomName = person->gedcomName(p.gedcom);
    QJsonArray formats;
    // The position of each name in the array equals its format number. The text output below loops
    // over formats.size(), so its "format N" lines number the formats the same way, from 0 to
    // formatCount - 1.
    for (int f = 0; f < NamePresentation::formatCount; ++f)
        formats.append(NamePresentation::PrincipalName(person, f, gedcomName));
    const QStringList styles = NamePresentation::ListBoxNameStyles(person, p.uiText(QStringLiteral("SuppressName")));
    // One context serves both ShowBoxName and boxStyleOf, so "boxName" and "boxStyle" in the JSON
    // come from the same rule inputs.
    const NamePresentation::RuleContext context = ruleContext(p);
    const QString box = NamePresentation::ShowBoxName(person, context);
    if (json) {
        // The id written is the person's stored ID, not the text typed on the command line.
        const QJsonObject o{{QStringLiteral("id"), person->ID},
                            {QStringLiteral("principalNames"), formats},
                            {QStringLiteral("boxNames"), QJsonArray::fromStringList(styles)},
                            {QStringLiteral("boxName"), box},
                            {QStringLiteral("boxStyle"), NamePresentation::boxStyleOf(*person, context)}};
        out << QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
        return exitOk;
    }
    // Plain-text form: one line per format and one per box style, each numbered from 0, then the
    // box name the rules chose.
    out << "Person " << person->ID << '\n';
    for (int f = 0; f < formats.size(); ++f)
        out << "  format " << f << ": " << formats[f].toString() << '\n';
    for (int s = 0; s < styles.size(); ++s)
        out << "  box style " << s << ": " << styles[s] << '\n';
    out << "  box name by the rules: " << box << '\n';
    return exitOk;
}

} // namespace

Command nameCommand()
{
    return {QStringLiteral("name"), QStringLiteral("print a person's name in every report format and chart style"),
            QStringLiteral("Usage: tellavine-cli name FILE ID [--json] [--project P]\n"
                           "\n"
                           "Reads the GEDCOM file FILE and prints the principal name of the person ID in\n"
                           "each of the 8 report formats, the box name in each of the 7 chart styles, and\n"
                           "the box name the name rules choose.\n"
                           "\n"
                           "Options:\n"
                           "  --json       print one JSON object: id, principalNames, boxNames, boxName,\n"
                           "               boxStyle\n"
                           "  --project P  apply the settings of the parameter file P"),
            runName};
}

} // namespace Cli
