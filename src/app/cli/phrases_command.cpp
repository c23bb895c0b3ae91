// `tellavine-cli phrases FILE [--project P] [--json]`: per family the FAM situation that applies and
// its FOCUS phrase for a man and for a woman, as the report language words them.
#include "app/cli/cli.h"
#include "app/cli/model_session.h"
#include "app/cli/report_settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace Cli {

namespace {

// Takes --project first, applies the report settings and then opens FILE, so the phrases come out
// in the report language those settings choose.
int runPhrases(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    QString project;
    if (!takeProjectOption(QStringLiteral("phrases"), args, project, err))
        return exitUsage;
    FileArguments file;
    if (!parseFileArguments(QStringLiteral("phrases"), QStringLiteral("GEDCOM file"), args, file, err))
        return exitUsage;
    ModelSession session;
    Program &p = session.program();
    QString error;
    // Opening happens only when the settings succeed; either failure ends with exitBadInput and
    // the stored message.
    if (!applyReportSettings(p, project, error, err) || !session.open(file.path, error)) {
        err << "tellavine-cli phrases: " << error << '\n';
        return exitBadInput;
    }
    TfamSituationList &phrases = p.famSituations;
    QJsonArray families;
    int unmatched = 0;
    for (Tfamily *family : p.families) {
        // A negative index means no FAM situation matched this family; the situation then stays an
        // empty string and the family is counted as unmatched.
        const int index = phrases.getPhraseIndex(family);
        const QString situation = index < 0 ? QString() : phrases.getItem(index)->description;
        // Formality is asked of the family separately from the index, so it is printed even for an
        // unmatched family.
        const bool formal = phrases.isFormalFAM(*family);
        const QString male = phrases.showCurrentPhrase(QStringLiteral("M"), *family, false);
        const QString female = phrases.showCurrentPhrase(QStringLiteral("F"), *family, false);
        unmatched += index < 0 ? 1 : 0;
        if (file.json) {
            // An unmatched family gets a JSON null for "situation", while the text form prints
            // "(no situation)" instead.
            families.append(QJsonObject{{QStringLiteral("id"), family->ID},
                                        {QStringLiteral("situation"), index < 0 ? QJsonValue() : QJsonValue(situation)},
                                        {QStringLiteral("formal"), formal},
                                        {QStringLiteral("focus"), QJsonObject{{QStringLiteral("M"), male},
                                                                              {QStringLiteral("F"), female}}}});
        } else {
            // In text mode each family is written as soon as it is examined, whereas JSON is
            // gathered and written once after the loop.
            out << family->ID << ": " << (index < 0 ? QStringLiteral("(no situation)") : situation)
                << (formal ? " (formal)" : " (informal)") << '\n'
                << "  M: " << male << '\n'
                << "  F: " << female << '\n';
        }
    }
    // The unmatched count closes both forms: as a field of the JSON object, or as an "N of M
    // families" line.
    if (file.json)
        out << QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("families"), families},
                                                           {QStringLiteral("unmatched"), unmatched}})
                                     .toJson(QJsonDocument::Indented));
    else
        out << unmatched << " of " << p.families.count() << " families without a situation\n";
    return exitOk;
}

} // namespace

Command phrasesCommand()
{
    return {QStringLiteral("phrases"), QStringLiteral("show the FAM situation and FOCUS phrase of every family"),
            QStringLiteral("Usage: tellavine-cli phrases FILE [--project P] [--json]\n"
                           "\n"
                           "Reads the GEDCOM file FILE and prints for each family the FAM situation whose\n"
                           "conditions it meets first, whether that makes it a formal relation, and the\n"
                           "phrase that describes it in a man's and in a woman's report. The phrases keep\n"
                           "\"$\" for the partner's name and \"#\" for the relation number, which a report\n"
                           "fills; \"???\" marks a family that no situation describes.\n"
                           "\n"
                           "Options:\n"
                           "  --json       print {\"families\": [{\"id\", \"situation\", \"formal\",\n"
                           "               \"focus\": {\"M\", \"F\"}}], \"unmatched\"}\n"
                           "  --project P  apply the settings of the parameter file P (default: the\n"
                           "               English report language)"),
            runPhrases};
}

} // namespace Cli
