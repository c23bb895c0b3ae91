// `tellavine-cli privacy FILE [--project P] [--json]`: per person whether the privacy rules hide
// the person in reports and charts, and what is still revealed.
#include "app/cli/cli.h"
#include "app/cli/model_session.h"
#include "app/cli/report_settings.h"

#include "report/privacy_rules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace Cli {

namespace {

// Takes "--project P" out of the arguments before the file arguments are parsed, so the file
// parser never sees it. A bad command line returns exitUsage. A project or GEDCOM that cannot be
// read returns exitBadInput.
int runPrivacy(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    QString project;
    if (!takeProjectOption(QStringLiteral("privacy"), args, project, err))
        return exitUsage;
    FileArguments file;
    if (!parseFileArguments(QStringLiteral("privacy"), QStringLiteral("GEDCOM file"), args, file, err))
        return exitUsage;
    ModelSession session;
    Program &p = session.program();
    QString error;
    // The report settings are applied before the file is opened, so the project's settings are in
    // force while the GEDCOM is read. Both calls report a failure through `error`, which is
    // printed on err.
    if (!applyReportSettings(p, project, error, err) || !session.open(file.path, error)) {
        err << "tellavine-cli privacy: " << error << '\n';
        return exitBadInput;
    }
    // The rules are built once from the settings and the current year, and every person is judged
    // against them.
    const Privacy::Rules rules = Privacy::Rules::fromGlobals(p.globals, ModelClock::currentYear());
    QJsonArray persons;
    int hidden = 0;
    for (Tindividual *person : p.persons) {
        const bool hide = Privacy::SuppressPerson(person, rules);
        const int level = Privacy::revealLevel(person, rules);
        // The level is also stored on the person, so the model holds it beyond this output.
        person->revealLevel = quint8(level);
        // Whether a person is hidden and the reveal level come from two separate calls. A hidden
        // person is still printed with its own level, and only the hidden flag counts towards the
        // summary.
        hidden += hide ? 1 : 0;
        if (file.json)
            persons.append(QJsonObject{{QStringLiteral("id"), person->ID},
                                       {QStringLiteral("hidden"), hide},
                                       {QStringLiteral("revealLevel"), level}});
        else
            out << person->ID << (hide ? " hidden" : " shown") << ", reveal level " << level << '\n';
    }
    // With --json one indented document holds every person and the hidden count. Otherwise a
    // closing line such as "3 of 10 persons hidden" follows the per-person lines.
    if (file.json)
        out << QString::fromUtf8(
            QJsonDocument(QJsonObject{{QStringLiteral("persons"), persons}, {QStringLiteral("hidden"), hidden}})
                .toJson(QJsonDocument::Indented));
    else
        out << hidden << " of " << p.persons.count() << " persons hidden\n";
    return exitOk;
}

} // namespace

Command privacyCommand()
{
    return {QStringLiteral("privacy"), QStringLiteral("tell which persons the privacy rules hide"),
            QStringLiteral("Usage: tellavine-cli privacy FILE [--project P] [--json]\n"
                           "\n"
                           "Reads the GEDCOM file FILE and prints for each person whether the privacy\n"
                           "rules hide the person's details, and the reveal level: 3 shown, 2 name and\n"
                           "birth year revealed, 1 the name only, 0 nothing.\n"
                           "\n"
                           "Options:\n"
                           "  --json       print {\"persons\": [{\"id\", \"hidden\", \"revealLevel\"}], \"hidden\"}\n"
                           "  --project P  apply the settings of the parameter file P"),
            runPrivacy};
}

} // namespace Cli
