// `tellavine-cli info FILE [--project P] [--json]`: reads a GEDCOM file into the model as the
// program does and prints a summary: character set, source program, counts, loop state and the
// messages of the read.
#include "app/cli/cli.h"
#include "app/cli/model_session.h"
#include "app/cli/report_settings.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace Cli {

int parseFileArguments(const QString &command, const QStringList &args, int wanted, QStringList &values,
                       bool &json, QTextStream &err); // person_command.cpp

namespace {

// Maps the enum to fixed names for the JSON "loops" field. Any state other than the two named
// cases, such as one never checked, falls to "ldLOOPSunknown".
QString loopState(Tgedcom::TloopsDetected state)
{
    switch (state) {
    case Tgedcom::ldNOloops:
        return QStringLiteral("ldNOloops");
    case Tgedcom::ldLOOPSdetected:
        return QStringLiteral("ldLOOPSdetected");
    default:
        return QStringLiteral("ldLOOPSunknown");
    }
}

// The loop state in words; the JSON keeps the names above.
QString loopStateText(const Program &p, Tgedcom::TloopsDetected state)
{
    // Uses the same three-way split as loopState, but returns the program's UI text for a key. The
    // default branch therefore covers every state that loopState reports as "ldLOOPSunknown".
    switch (state) {
    case Tgedcom::ldNOloops:
        return p.uiText(QStringLiteral("loopsNoneFound"));
    case Tgedcom::ldLOOPSdetected:
        return p.uiText(QStringLiteral("loopsFound"));
    default:
        return p.uiText(QStringLiteral("loopsNotChecked"));
    }
}

int runInfo(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // takeProjectOption gets this copy by non-const reference. What it leaves in the copy is what
    // parseFileArguments then checks.
    QStringList args = arguments;
    QString project;
    if (!takeProjectOption(QStringLiteral("info"), args, project, err))
        return exitUsage;
    QStringList values;
    bool json = false;
    // info wants a single positional value, FILE. A failing status from the parser is returned as
    // the command's exit status.
    if (const int status = parseFileArguments(QStringLiteral("info"), args, 1, values, json, err); status != exitOk)
        return status;
    ModelSession session;
    QString error;
    // A file that cannot be opened, or a project that cannot be applied, ends with exitBadInput
    // and the one-line reason the session put into `error`.
    if (!session.openWithProject(values[0], project, error, err)) {
        err << "tellavine-cli info: " << error << '\n';
        return exitBadInput;
    }
    const Program &p = session.program();
    // The character set and the source program come from what the read recorded in gedcomRead.
    // They are shown as stored, so they may be empty when the file named none.
    const GedcomReadState &state = p.gedcomRead;
    // The JSON object is always built, even for text output. The text form below reads the same
    // fields, so both forms report the same figures.
    QJsonObject o;
    o.insert(QStringLiteral("file"), values[0]);
    o.insert(QStringLiteral("characterSet"), state.characterSet);
    o.insert(QStringLiteral("sourceProgram"), state.sourceProgram);
    o.insert(QStringLiteral("persons"), p.persons.count());
    o.insert(QStringLiteral("families"), p.families.count());
    o.insert(QStringLiteral("notes"), p.noteReferals.count());
    o.insert(QStringLiteral("sources"), p.sourReferals.count());
    o.insert(QStringLiteral("loops"), loopState(p.gedcom.loopsDetected));
    // The error count and the messages come from the session's collecting shell. During the read
    // it kept each message as plain text in the order it came and counted those flagged as errors,
    // instead of printing them.
    o.insert(QStringLiteral("errors"), session.shell().errors);
    o.insert(QStringLiteral("messages"), QJsonArray::fromStringList(session.shell().messages));
    if (json) {
        out << QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
        return exitOk;
    }
    // FILE is echoed exactly as it was given on the command line. Unlike the JSON, the loop state
    // is printed in words.
    out << "File:           " << values[0] << '\n'
        << "Character set:  " << state.characterSet << '\n'
        << "Source program: " << state.sourceProgram << '\n'
        << "Persons:        " << p.persons.count() << '\n'
        << "Families:       " << p.families.count() << '\n'
        << "Notes:          " << p.noteReferals.count() << '\n'
        << "Sources:        " << p.sourReferals.count() << '\n'
        << "Loops:          " << loopStateText(p, p.gedcom.loopsDetected) << '\n'
        << "Errors:         " << session.shell().errors << '\n';
    // Every message the read produced is listed, errors and others alike, each indented by two
    // spaces. A read with no messages prints nothing after the "Errors:" line.
    for (const QString &m : session.shell().messages)
        out << "  " << m << '\n';
    return exitOk;
}

} // namespace

Command infoCommand()
{
    return {QStringLiteral("info"), QStringLiteral("read a GEDCOM file into the model and print a summary"),
            QStringLiteral("Usage: tellavine-cli info FILE [--project P] [--json]\n"
                           "\n"
                           "Reads the GEDCOM file FILE as the program does (persons, families, links, names)\n"
                           "and prints its character set, the program that wrote it, the numbers of\n"
                           "persons, families, notes and sources, the state of the loop check and the\n"
                           "messages of the read.\n"
                           "\n"
                           "Options:\n"
                           "  --json       print one JSON object\n"
                           "  --project P  apply the settings of the parameter file P before FILE is read"),
            runInfo};
}

} // namespace Cli
