#include "settings/report_language_fill.h"

#include "settings/dialects.h"
#include "settings/parameter_repair.h"
#include "settings/parameter_source.h"
#include "settings/settings_context.h"

#include "foundation/ui_text.h"

#include <QSet>

#include <algorithm>

namespace {

// The report-language sections whose texts a project may leave out in part or whole (the fixed
// labels of the charts among them: "Accueil" on a French site, not "Home").
constexpr const char *languageTextSections[] = {"date presentation", "phrases",          "dates/places",
                                                "report layout/D",   "name format/D",    "suppress rules/D",
                                                "tableau layout"};

QString keyOf(const QString &line)
{
    const qsizetype at = line.indexOf(u'=');
    return (at < 0 ? line : line.left(at)).trimmed().toCaseFolded();
}

// Each text of the language sections that the project does not name comes from the report language;
// what the project has stays.
void fillTexts(const SettingsContext &p, const TparameterSource &project, const TparameterSource &language)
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
        if (!lines.isEmpty())
            p.globals.loadSection(section, lines + own);
    }
}

} // namespace

Status FillFromReportLanguage(const SettingsContext &p, const TparameterSource &project)
{
    QString wanted = repairDialect(p);
    if (wanted.isEmpty())
        wanted = QStringLiteral("english");
    // Only a report language of this installation is read, never a folder the name would lead to.
    const QString dialect = resolveDialect(p.dialectsFolder, wanted);
    Status read = dialect.isEmpty() ? Status::failure(TUI::Format1(p.uiText(QStringLiteral("NotAReportLanguage")), wanted))
                                    : Status();
    TparameterSource language;
    if (read)
        read = language.LoadFromFile(dialectDefaultsFile(p.dialectsFolder, dialect));
    // A complete project that names no report language writes its reports with its own texts; one
    // that names a language this installation lacks is told, since texts it leaves out stay built in.
    const bool projectNamesIt = !p.globals.dialect.isEmpty() && p.globals.dialect != QLatin1String("?");
    if (!read)
        return projectNamesIt || !p.parameterSections.missingGroups().empty() ? read : Status();
    fillTexts(p, project, language);
    // The contractions and elisions of the language, unless the project has rules of its own.
    const QString rules = QStringLiteral("language");
    const QStringList ownRules = project.sectionLines(rules);
    const bool hasRules = std::any_of(ownRules.begin(), ownRules.end(), [](const QString &line) {
        return keyOf(line) == QLatin1String("languagerules") && !line.section(u'=', 1).trimmed().isEmpty();
    });
    if (!hasRules && !language.sectionLines(rules).isEmpty())
        p.parameterSections.applySection(rules, language);
    for (RequiredGroup group : p.parameterSections.missingGroups())
        p.parameterSections.repair(group, language);
    return Status();
}
