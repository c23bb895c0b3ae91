/*
 * Works out which required groups of settings a project lacks and fills them from a dialect's
 * defaults file. missingParameterGroups turns the groups reported by parameterSections into UI
 * captions, and ListMissingParameters indents them with non-breaking spaces and joins them as HTML
 * lines. RepairParameters picks a dialect through repairDialect and resolves it against the
 * dialects folder. It then loads that dialect's defaults file into a fresh source and runs the
 * repair steps of each missing group against it.
 */
#include "settings/parameter_repair.h"

#include "settings/dialects.h"
#include "settings/parameter_source.h"

#include "settings/settings_context.h"
#include "foundation/html_escape.h"
#include "foundation/ui_text.h"

namespace {
// An empty name and "?" both count as no dialect, so a project marked "?" falls back to the user's
// default.
bool unknownDialect(const QString &d) { return d.isEmpty() || d == QLatin1String("?"); }
} // namespace

QString requiredGroupCaption(RequiredGroup group, const SettingsContext &p)
{
    // The caption keys are indexed by the integer value of RequiredGroup, so this array must keep
    // the enum's order and length (five entries).
    static const char *const keys[] = {"MissingReportPhrases", "MissingPrivacyPhrases", "MissingDateTranslation",
                                        "MissingFamDefinitions", "MissingFamPhrases"};
    return p.uiText(QLatin1String(keys[int(group)]));
}

QStringList missingParameterGroups(const SettingsContext &p)
{
    QStringList captions;
    for (RequiredGroup group : p.parameterSections.missingGroups())
        captions.append(requiredGroupCaption(group, p));
    return captions;
}

QString ListMissingParameters(const SettingsContext &p)
{
    QStringList lines;
    for (const QString &caption : missingParameterGroups(p))
        lines.append(QLatin1String("&nbsp;&nbsp;&nbsp;&nbsp;") + caption);
    return lines.join(QLatin1String("&nbsp;<br>"));
}

QString repairDialect(const SettingsContext &p)
{
    // The project's dialect first, else the user's default; when that is empty or "?" too, the
    // result is empty, which RepairParameters treats as no dialect.
    const QString d = unknownDialect(p.globals.dialect) ? p.preferences.defaultDialect : p.globals.dialect;
    return unknownDialect(d) ? QString() : d;
}

Status RepairParameters(const SettingsContext &p)
{
    const QString wanted = repairDialect(p);
    // The dialect comes from a file the user may have been sent: only a dialect of this installation
    // is read, never a folder the name would lead to.
    const QString dialect = resolveDialect(p.dialectsFolder, wanted);
    // A dialect that was named but for which resolveDialect returns empty is refused: the message
    // shows the name HTML-escaped, and the failure names it.
    if (!wanted.isEmpty() && dialect.isEmpty()) {
        p.shell.ReportMessage(TUI::Format1(p.uiText(QStringLiteral("DialectRefused")), HtmlEscape::text(wanted)), true);
        return Status::failure(TUI::Format1(p.uiText(QStringLiteral("NotAReportLanguage")), wanted));
    }
    Status status;
    TparameterSource defaults;
    if (dialect.isEmpty())
        status = Status::failure(p.uiText(QStringLiteral("NoReportLanguageForRepair")));
    else
        status = defaults.LoadFromFile(dialectDefaultsFile(p.dialectsFolder, dialect));
    if (!status) {
        p.shell.ReportMessage(p.uiText(QStringLiteral("RepairFailed")), true);
        return status;
    }
    // Only groups missing at this moment are repaired, and repair checks each entry's missing
    // state again.
    for (RequiredGroup group : p.parameterSections.missingGroups())
        p.parameterSections.repair(group, defaults);
    return Status();
}
