#include "app/cli/scratch_program.h"

#include "model/individual.h"
#include "settings/parameter_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace Cli {

// The folders go in through ProgramOptions, so they are set before Program is made. m_folder is
// declared before m_program, so the directory exists first and is removed only after the program
// is destroyed.
ScratchProgram::ScratchProgram()
{
    ProgramOptions options;
    options.applicationDataFolder = m_folder.filePath(QStringLiteral("data"));
    options.temporaryFolder = m_folder.filePath(QStringLiteral("tmp"));
    m_program = std::make_unique<Program>(options);
    m_program->ui.LoadFromFile(m_program->folders.englishUI + QLatin1String("UID.EN"));
}

void standInFocusPerson(Program &p)
{
    if (p.globals.focusID.isEmpty())
        return;
    // The person carries only the focus ID. It is added to the persons and made the focus, so the
    // focus is written back when the settings are rebuilt.
    auto *focusPerson = new Tindividual(p.globals.focusID);
    p.persons.add(focusPerson);
    p.focus.changeINDI(focusPerson);
}

void printParameterText(const QStringList &lines, const QString &file, bool json, QTextStream &out)
{
    if (!json) {
        for (const QString &line : lines)
            out << line << '\n';
        return;
    }
    QJsonArray sections;
    QJsonObject section;
    QJsonArray sectionLines;
    // flush stores the collected lines under the current section's name and starts afresh. It does
    // nothing while no header has given the section a name.
    const auto flush = [&] {
        if (section.isEmpty())
            return;
        section.insert(QStringLiteral("lines"), sectionLines);
        sections.append(section);
        section = QJsonObject();
        sectionLines = QJsonArray();
    };
    for (const QString &line : lines) {
        if (ParameterText::isHeader(line)) {
            flush();
            section.insert(QStringLiteral("name"), ParameterText::headerName(line));
        } else if (!line.isEmpty()) {
            sectionLines.append(line);
        }
    }
    // The last section has no header after it, so it is stored here.
    flush();
    const QJsonObject doc{{QStringLiteral("file"), file}, {QStringLiteral("sections"), sections}};
    out << QJsonDocument(doc).toJson(QJsonDocument::Compact) << '\n';
}

} // namespace Cli
