#include "settings/parameter_files.h"

#include "settings/parameter_repair.h"
#include "settings/parameter_sections.h"
#include "settings/parameter_source.h"
#include "settings/report_language_fill.h"

#include "settings/settings_context.h"
#include "foundation/html_escape.h"
#include "foundation/path_utils.h"

bool LoadParameterFile(const QString &path, const SettingsContext &p, QString *missingAsRead)
{
    TparameterSource read;
    const Status status = read.LoadFromFile(path, p.preferences.defaultDialect);
    if (!status) {
        p.shell.ReportMessage(TUI::Format1(p.uiText(QStringLiteral("FileReadError")), HtmlEscape::name(path)), true);
        p.shell.DebugLog(status.error());
        return false;
    }
    p.parameterSource = read;
    ApplyParameterSource(p.parameterSource, p);
    if (missingAsRead)
        *missingAsRead = ListMissingParameters(p);
    // What the project leaves out comes from its report language, in memory; a failed fill leaves
    // the groups missing and says why.
    if (const Status filled = FillFromReportLanguage(p, read); !filled)
        p.shell.ReportMessage(HtmlEscape::text(filled.error()), true);
    // Stored in full, so that a later start from another folder finds the file again.
    const QString full = PathUtils::absolute(path);
    p.preferences.parameters = full;
    // The file in use is kept in `parameters`, not among the recent files.
    p.preferences.AddRecentFile(full);
    p.preferences.recentFiles.removeAll(full);
    return true;
}

void ApplyParameterSource(TparameterSource &source, const SettingsContext &p)
{
    ApplyDialectPart(source, p);
    ApplyParamPart(source, p);
}

void ApplyDialectPart(TparameterSource &source, const SettingsContext &p) { p.parameterSections.apply(ParameterPart::dialect, source); }

void ApplyParamPart(TparameterSource &source, const SettingsContext &p) { p.parameterSections.apply(ParameterPart::parameter, source); }

void BuildParameterSource(TparameterSource &source, const SettingsContext &p)
{
    p.parameterSections.build(source);
}

namespace {

// The lines of section `i` that count as settings: the focus person moves with every click in the
// charts and is saved with the settings, but a new focus alone is no reason to ask about saving.
// Nor is the chart's title when the focus changed: the shown chart is titled by its proband.
QStringList settingLines(const TparameterSource &source, int i, bool newFocus)
{
    QStringList lines = source.sectionAt(i).toStringList();
    const QString name = source.sectionName(i);
    if (name.compare(QLatin1String("general/P"), Qt::CaseInsensitive) == 0)
        lines.removeIf([](const QString &line) { return line.startsWith(QLatin1String("focusID="), Qt::CaseInsensitive); });
    if (newFocus && name.startsWith(QLatin1String("tableau layout"), Qt::CaseInsensitive))
        lines.removeIf([](const QString &line) { return line.startsWith(QLatin1String("TableauTitle="), Qt::CaseInsensitive); });
    return lines;
}

QString focusOf(const TparameterSource &source)
{
    const StringList *general = source.findSection(QStringLiteral("general/P"));
    return general ? general->value(QStringLiteral("focusID")) : QString();
}

} // namespace

bool ParametersChanged(const TparameterSource &source, const SettingsContext &p)
{
    if (source.isEmpty())
        return true;
    TparameterSource fresh;
    BuildParameterSource(fresh, p);
    if (fresh.sectionCount() != source.sectionCount())
        return true;
    const bool newFocus = focusOf(source) != focusOf(fresh);
    for (int i = 0; i < source.sectionCount(); ++i) {
        if (source.sectionName(i) != fresh.sectionName(i))
            return true;
        if (settingLines(source, i, newFocus) != settingLines(fresh, i, newFocus)) {
            if (p.debugging)
                p.shell.DebugLog(QLatin1String("Parameter change:\r\n") + source.sectionAt(i).commaText()
                           + QLatin1String("\r\n") + fresh.sectionAt(i).commaText());
            return true;
        }
    }
    return false;
}

Status SaveParameterFile(TparameterSource &source, const QString &path, const SettingsContext &p)
{
    const Status written =
        source.SaveToFile(path, [&p](const QString &section) { return p.parameterSections.fileComment(section); });
    if (written)
        p.preferences.AddRecentFile(PathUtils::absolute(path));
    return written;
}
