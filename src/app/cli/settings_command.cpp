// `tellavine-cli settings FILE [--json]`: reads a parameter file into the settings and prints them
// as the program would save them: every section and key in the program's order, with defaults for
// what the file lacks and canonical forms for what it holds.
#include "app/cli/cli.h"
#include "model/individual.h"

#include "app/program.h"
#include "foundation/text_file.h"
#include "model/individual.h"
#include "settings/parameter_source.h"
#include "settings/parameter_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>

namespace Cli {

namespace {

int runSettings(const QStringList &args, QTextStream &out, QTextStream &err)
{
    FileArguments parsed;
    if (!parseFileArguments(QStringLiteral("settings"), QStringLiteral("parameter file"), args, parsed, err))
        return exitUsage;
    const QString &path = parsed.path;
    const bool json = parsed.json;
    const Result<QStringList> lines = TextFile::readLines(path);
    if (!lines) {
        err << "tellavine-cli settings: " << lines.error() << '\n';
        return exitBadInput;
    }

    // A program of its own, with private user and temporary folders, gives the UI texts that some
    // defaults are made of without touching the user's data.
    QTemporaryDir scratch;
    ProgramOptions options;
    options.applicationDataFolder = scratch.filePath(QStringLiteral("data"));
    options.temporaryFolder = scratch.filePath(QStringLiteral("tmp"));
    Program program(options);
    program.ui.LoadFromFile(program.folders.englishUI + QLatin1String("UID.EN"));

    TparameterSource source;
    source.lines = lines.value();
    program.globals.LoadFromList(source);
    // No GEDCOM is read: the file's focus person stands in for the one a GEDCOM would give.
    if (!program.globals.focusID.isEmpty()) {
        auto *focusPerson = new Tindividual(program.globals.focusID);
        program.persons.add(focusPerson);
        program.focus.changeINDI(focusPerson);
    }
    TparameterSource saved;
    BuildParameterSource(saved, program.globals);
    const QStringList &result = saved.lines;

    if (!json) {
        for (const QString &line : result)
            out << line << '\n';
        return exitOk;
    }
    QJsonArray sections;
    QJsonObject section;
    QJsonArray sectionLines;
    const auto flush = [&] {
        if (section.isEmpty())
            return;
        section.insert(QStringLiteral("lines"), sectionLines);
        sections.append(section);
        section = QJsonObject();
        sectionLines = QJsonArray();
    };
    for (const QString &line : result) {
        if (ParameterText::isHeader(line)) {
            flush();
            section.insert(QStringLiteral("name"), ParameterText::headerName(line));
        } else if (!line.isEmpty()) {
            sectionLines.append(line);
        }
    }
    flush();
    const QJsonObject doc{{QStringLiteral("file"), path}, {QStringLiteral("sections"), sections}};
    out << QJsonDocument(doc).toJson(QJsonDocument::Compact) << '\n';
    return exitOk;
}

} // namespace

Command settingsCommand()
{
    return {QStringLiteral("settings"), QStringLiteral("read a parameter file and print its settings as saved"),
            QStringLiteral("Usage: tellavine-cli settings FILE [--json]\n\n"
                           "Reads the parameter file FILE and prints the project settings as the program\n"
                           "saves them: every section and key in order, defaults for what FILE lacks and\n"
                           "canonical forms (Booleans -1/0, colour names, period lists) for what it holds.\n"
                           "With --json prints {\"file\", \"sections\": [{\"name\", \"lines\"}]} instead."),
            runSettings};
}

} // namespace Cli
