// `tellavine-cli search FILE QUERY [--project P] [--json]`: what the search window lists for the
// query, in its order.
#include "app/cli/cli.h"
#include "app/cli/model_session.h"
#include "app/cli/report_settings.h"

#include "app/person_search.h"
#include "charts/tableau_set.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace Cli {

// runSearch relies on this call to leave the file in values[0] and the query in values[1] when it
// returns exitOk. Any other status becomes the command's exit status unchanged.
int parseFileArguments(const QString &command, const QStringList &args, int wanted, QStringList &values,
                       bool &json, QTextStream &err); // person_command.cpp

namespace {

// The project option is taken out first, then the file and query. The GEDCOM is read with the
// project applied, and the search runs on the loaded persons and families. A bad command line
// returns its usage status, and a read failure returns exitBadInput.
int runSearch(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    QString project;
    if (!takeProjectOption(QStringLiteral("search"), args, project, err))
        return exitUsage;
    QStringList values;
    bool json = false;
    if (const int status = parseFileArguments(QStringLiteral("search"), args, 2, values, json, err); status != exitOk)
        return status;
    ModelSession session;
    QString error;
    // openWithProject applies the project before the file is read, so the project's settings are
    // in force for the persons searched.
    if (!session.openWithProject(values[0], project, error, err)) {
        err << "tellavine-cli search: " << error << '\n';
        return exitBadInput;
    }
    Program &p = session.program();
    // True only when a current tableau exists and its type belongs to the ancestors group. It is
    // passed to the search unchanged.
    const bool ancestorTrees = p.currentTableau && tableauGroup(p.currentTableau->typeName()) == TableauGroup::ancestors;
    const PersonSearch::Outcome outcome = PersonSearch::run(values[1], p.persons, p.families, ancestorTrees);
    // The JSON form gives the query as the search read it, the kind's name, and the id and text of
    // each result. The plain form prints only the texts, one per line, so IDs appear only in JSON.
    // No results give empty output and still exitOk.
    if (json) {
        QJsonArray results;
        for (const PersonSearch::Result &r : outcome.results)
            results.append(QJsonObject{{QStringLiteral("id"), r.id}, {QStringLiteral("text"), r.text}});
        const QJsonObject o{{QStringLiteral("query"), outcome.query},
                            {QStringLiteral("kind"), PersonSearch::kindName(outcome.kind)},
                            {QStringLiteral("results"), results}};
        out << QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
        return exitOk;
    }
    for (const PersonSearch::Result &r : outcome.results)
        out << r.text << '\n';
    return exitOk;
}

} // namespace

Command searchCommand()
{
    return {QStringLiteral("search"), QStringLiteral("find persons as the search window does"),
            QStringLiteral("Usage: tellavine-cli search FILE QUERY [--project P] [--json]\n"
                           "\n"
                           "Reads the GEDCOM file FILE as the program does and prints what the search window\n"
                           "lists for QUERY, in its order:\n"
                           "  ?...    persons by the depth of their descendant tree\n"
                           "  &...    persons whose parents are blood relatives\n"
                           "  F6, I12 (a digit as first or second character) IDs of persons and families\n"
                           "  other   names: every word must occur; \"ae\", \"oe\" and \"ue\" also find the\n"
                           "          letters with the marks\n"
                           "\n"
                           "Options:\n"
                           "  --json       print one JSON document\n"
                           "  --project P  apply the settings of the parameter file P before FILE is read"),
            runSearch};
}

} // namespace Cli
