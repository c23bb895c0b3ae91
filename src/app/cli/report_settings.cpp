#include "app/cli/report_settings.h"

#include "app/program.h"
#include "settings/dialects.h"
#include "settings/parameter_files.h"
#include "settings/parameter_repair.h"
#include "settings/parameter_source.h"

#include <QFileInfo>
#include <QSet>
#include <QTextStream>

namespace Cli {

namespace {

// The report-language sections whose texts a project may leave out in part or whole.
constexpr const char *languageTextSections[] = {"date presentation", "phrases", "dates/places", "report layout/D",
                                                "name format/D", "suppress rules/D"};

QString keyOf(const QString &line)
{
    const qsizetype at = line.indexOf(u'=');
    return (at < 0 ? line : line.left(at)).trimmed().toCaseFolded();
}

// Applying a project resets every text it does not name to the program's built-in values, which are
// not those of any report language. Here each such text is taken from the project's report language
// instead; what the project has stays.
void fillFromReportLanguage(Program &p, const TparameterSource &project, const TparameterSource &language)
{
    for (const char *name : languageTextSections) {
        const QString section = QString::fromLatin1(name);
        const QStringList own = project.sectionLines(section);
        QSet<QString> ownKeys;
        for (const QString &line : own)
            ownKeys.insert(keyOf(line));
        QStringList lines;
        for (const QString &line : language.sectionLines(section))
            if (!line.trimmed().isEmpty() && !ownKeys.contains(keyOf(line)))
                lines << line;
        if (lines.isEmpty())
            continue;
        p.globals.loadSection(section, lines + own);
    }
}

} // namespace

bool takeProjectOption(const QString &command, QStringList &args, QString &project, QTextStream &err)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a.startsWith(QLatin1String("--project="))) {
            project = a.mid(10);
            args.removeAt(i--);
        } else if (a == QLatin1String("--project")) {
            if (i + 1 >= args.size()) {
                err << "tellavine-cli " << command << ": --project needs a parameter file; see tellavine-cli " << command
                    << " --help\n";
                return false;
            }
            project = args[i + 1];
            args.remove(i, 2);
            --i;
        }
    }
    return true;
}

bool applyReportSettings(Program &p, const QString &project, QString &error)
{
    // The English report language stands in for a project's own, as for a new project.
    TparameterSource defaults;
    if (defaults.LoadFromFile(dialectDefaultsFile(p.folders.dialects, QStringLiteral("english"))))
        ApplyDialectPart(defaults, p);
    if (project.isEmpty())
        return true;
    if (!QFileInfo(project).isFile()) {
        error = project + QLatin1String(": no such file");
        return false;
    }
    TparameterSource source;
    if (const Status status = source.LoadFromFile(project, QStringLiteral("english")); !status) {
        error = project + QLatin1String(": ") + status.error();
        return false;
    }
    ApplyParameterSource(source, p);
    // Missing groups and texts come from the project's report language, else from English.
    if (p.preferences.defaultDialect.isEmpty())
        p.preferences.defaultDialect = QStringLiteral("english");
    const QString dialect = resolveDialect(p.folders.dialects, repairDialect(p));
    TparameterSource language;
    if (!dialect.isEmpty() && language.LoadFromFile(dialectDefaultsFile(p.folders.dialects, dialect)))
        fillFromReportLanguage(p, source, language);
    // The conditional phrases in place (the report language's, when the project has none) take the
    // project's uniform phrasing, as after any load.
    p.famSituations.forceUniformPhrasing(p.globals.uniformPhrasing);
    if (!missingParameterGroups(p).isEmpty())
        RepairParameters(p); // a failed repair leaves the built-in values, which every step can use
    return true;
}

bool applyProject(Program &p, const QString &project, QString &error)
{
    return project.isEmpty() || applyReportSettings(p, project, error);
}

} // namespace Cli
