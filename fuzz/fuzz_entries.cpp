/*
 * Feeds fuzz input through the program's GEDCOM reader or its parameter-file path, each run inside
 * a fresh PrivateProgram. That object owns a temporary folder, a Program whose data, tmp and work
 * folders lie under it, and a QuietShell that discards every status and message. Each entry writes
 * the bytes to a file there, runs the read, apply and save steps in order, and writes its output
 * into the same folder.
 */
#include "fuzz_entries.h"

#include "app/program.h"
#include "gedcom_model/read_gedcom_file.h"
#include "platform/shell.h"
#include "settings/dialects.h"
#include "settings/parameter_files.h"
#include "settings/parameter_repair.h"
#include "settings/parameter_source.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace FuzzEntries {

namespace {

// Keeps nothing and shows nothing: a fuzz run must not flood the terminal.
class QuietShell : public Shell {
public:
    void ShowStatus(const QString &, bool) override {}
    void ShowStatusBriefly(const QString &, bool) override {}
    void processPendingInput() override {}

protected:
    void messageAdded(const QString &, bool) override {}
};

// A program whose user data, temporary files and working folder lie in one private folder.
class PrivateProgram {
public:
    // The options must name the data and temporary folders before the Program exists. The English
    // UI texts load before the shell is set, and the work folder is created because the temporary
    // folder starts empty.
    PrivateProgram()
    {
        ProgramOptions options;
        options.applicationDataFolder = m_folder.filePath(QStringLiteral("data"));
        options.temporaryFolder = m_folder.filePath(QStringLiteral("tmp"));
        m_program = std::make_unique<Program>(options);
        m_program->ui.LoadFromFile(m_program->folders.englishUI + QLatin1String("UID.EN"));
        m_program->setShell(&m_shell);
        const QString working = m_folder.filePath(QStringLiteral("work"));
        QDir().mkpath(working);
        m_program->folders.working = working + QLatin1Char('/');
    }
    // The shell is detached here. The members then go in reverse order: program before shell, and
    // the temporary folder last.
    ~PrivateProgram() { m_program->setShell(nullptr); }

    Program &program() { return *m_program; }
    QString path(const QString &name) const { return m_folder.filePath(name); }
    // Writes the input where the program will read it; false when the private folder is unusable.
    bool write(const QString &name, const std::uint8_t *data, std::size_t size) const
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // A short write counts as a failure too.
        return file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size);
    }

private:
    QTemporaryDir m_folder;
    QuietShell m_shell;
    std::unique_ptr<Program> m_program;
};

} // namespace

// The read's outcome is not checked, so saving runs on whatever the read made of the bytes.
void openGedcom(const std::uint8_t *data, std::size_t size)
{
    PrivateProgram world;
    if (!world.write(QStringLiteral("input.ged"), data, size))
        return;
    Program &p = world.program();
    GedcomModel::ReadGedcomFile(p, world.path(QStringLiteral("input.ged")));
    p.gedcom.SaveFormattedToFile(world.path(QStringLiteral("saved.ged")));
}

void openParameterText(const std::uint8_t *data, std::size_t size)
{
    PrivateProgram world;
    if (!world.write(QStringLiteral("input.txt"), data, size))
        return;
    Program &p = world.program();
    p.createTableaux();
    // The dialect named by the English UI folder's name, used when loading the input.
    p.preferences.defaultDialect = QDir(p.folders.englishUI).dirName();
    TparameterSource source;
    if (!source.LoadFromFile(world.path(QStringLiteral("input.txt")), p.preferences.defaultDialect))
        return;
    ApplyParameterSource(source, p);
    if (p.globals.dialect.isEmpty() || p.globals.dialect == QLatin1String("?"))
        p.globals.dialect = GuessDialect(source, p);
    // Missing groups are listed before the repair fills them from the dialect defaults. The saved
    // file is built anew from the repaired program, not copied from the input.
    missingParameterGroups(p);
    RepairParameters(p);
    TparameterSource project;
    BuildParameterSource(project, p);
    SaveParameterFile(project, world.path(QStringLiteral("saved.txt")), p);
}

} // namespace FuzzEntries
