#include "app/cli/report_settings.h"

#include "app/program.h"
#include "settings/dialects.h"
#include "settings/parameter_files.h"
#include "settings/parameter_source.h"
#include "settings/report_language_fill.h"

#include <QFileInfo>
#include <QTextStream>

namespace Cli {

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

bool applyReportSettings(Program &p, const QString &project, QString &error, QTextStream &err)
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
    // Missing groups and texts come from the project's report language, else from English, as when
    // the program opens the project; a failed fill leaves the built-in values, which every step can
    // use, but the reports will not read well: the user is told why.
    if (const Status filled = FillFromReportLanguage(p, source); !filled)
        err << "tellavine-cli: warning: " << project << ": " << filled.error() << '\n';
    return true;
}

bool applyProject(Program &p, const QString &project, QString &error, QTextStream &err)
{
    return project.isEmpty() || applyReportSettings(p, project, error, err);
}

} // namespace Cli
