// The owners of parameter-file sections that exist from the start: the settings, the date
// interpreter, the tableaux, the language rules and the conditional phrases.
#include "app/program.h"

#include "settings/parameter_source.h"

#include <algorithm>
#include <span>
#include <iterator>

namespace {

using G = Tglobals;
QString G::*const reportPhrases[] = {&G::BIRTphrase,   &G::BAPTphrase,        &G::DEATphrase,        &G::BURIphrase,
                                           &G::CREMphrase,   &G::ADOPphrase,        &G::ADOPCHILphrase,    &G::CHILDOFphrase,
                                           &G::LEGIphrase,   &G::NNhusband,         &G::NNwife,            &G::OCCUmaleWrapper,
                                           &G::OCCUfemaleWrapper, &G::continuation, &G::reference};
// The report texts of "report layout/D" a report cannot do without.
QString G::*const reportLayoutTexts[] = {&G::NOTEphrase, &G::NOTEsection, &G::SOURCEphrase, &G::SOURCEsection};

StringList sectionOrEmpty(const TparameterSource &source, const QString &name)
{
    const StringList *found = source.findSection(name);
    return found ? *found : StringList();
}

} // namespace

void Program::registerParameterSections()
{
    TparameterSections &s = parameterSections;
    s.setTableauClasses(tableauTypeNames());
    s.add(
        ParameterPart::parameter, SectionRank::globals, QStringLiteral("settings"),
        [this](StringList &lines) { globals.SaveToPARAMlist(lines); },
        [this](TparameterSource &source) { globals.LoadFromPARAMlist(source); },
        [](const QString &section) { return Tglobals::ownsSection(section, false); });
    s.add(
        ParameterPart::parameter, SectionRank::dateInterpretation, TdateInterpretor::sectionName(),
        [this](StringList &lines) {
            dateInterpretor.saveToStringlist(lines);
            lines.add(QString());
        },
        [this](TparameterSource &source) {
            dateInterpretor.importFromStringlist(sectionOrEmpty(source, TdateInterpretor::sectionName()), false);
        },
        [](const QString &section) { return section.compare(TdateInterpretor::sectionName(), Qt::CaseInsensitive) == 0; });
    // Each tableau writes its own sections; those of a tableau that has no settings of its own yet
    // are kept as read.
    s.add(
        ParameterPart::parameter, SectionRank::tableaux, QStringLiteral("tableaux"),
        [this](StringList &lines) {
            for (const auto &tableau : tableaux) {
                TparameterSource own;
                tableau->saveSettings(own);
                for (int i = 0; i < own.sectionCount(); ++i) {
                    lines.add(u'[' + own.sectionName(i) + u']');
                    lines.append(own.sectionAt(i).toStringList());
                }
            }
        },
        [this](TparameterSource &source) {
            for (const auto &tableau : tableaux) {
                tableau->loadSettings(source);
                tableau->importCustomNameStyles(source, globals);
            }
            // Reading the sections resets the fixed labels to their places; what they show and
            // where they link is the program-wide labels' (read before), so a settings window's
            // Undo keeps their links and tooltips.
            if (currentTableau)
                currentTableau->importProgramLabels(globals);
        },
        [this](const QString &section) {
            return std::any_of(tableaux.begin(), tableaux.end(), [&section](const auto &tableau) {
                return tableau->sectionNames().contains(section, Qt::CaseInsensitive);
            });
        });
    s.add(
        ParameterPart::dialect, SectionRank::globals, QStringLiteral("settings"),
        [this](StringList &lines) {
            globals.SaveToDIALECTlist(lines);
            lines.add(QString());
        },
        [this](TparameterSource &source) { globals.LoadFromDIALECTlist(source); },
        [](const QString &section) { return Tglobals::ownsSection(section, true); });
    // Owning the "language" section replaces the copy kept as read.
    s.add(
        ParameterPart::dialect, SectionRank::languageRules, TlanguageXlator::sectionName(),
        [this](StringList &lines) { languageRules.saveToStringList(lines); },
        [this](TparameterSource &source) {
            languageRules.importFromStringList(sectionOrEmpty(source, TlanguageXlator::sectionName()), false);
        },
        [](const QString &section) { return section.compare(TlanguageXlator::sectionName(), Qt::CaseInsensitive) == 0; });
    s.add(
        ParameterPart::dialect, SectionRank::conditionalPhrases, TfamSituationList::sectionName(),
        [this](StringList &lines) { famSituations.saveToList(lines); },
        [this](TparameterSource &source) {
            const QStringList section = source.sectionLines(TfamSituationList::sectionName());
            // A project without phrases has none (not those of the project before); they are missing
            // then, and come from the report language.
            if (section.size() > 1)
                famSituations.loadFromList(section, false, globals.uniformPhrasing);
            else
                famSituations.clearAll();
        },
        [](const QString &section) { return section.compare(TfamSituationList::sectionName(), Qt::CaseInsensitive) == 0; });
    s.setFileComment(TfamSituationList::sectionName(), TfamSituationList::commentBlock());

    s.addRequired(
        RequiredGroup::reportPhrases,
        [this] {
            const auto empty = [this](QString G::*text) { return (globals.*text).isEmpty(); };
            return std::any_of(std::begin(reportPhrases), std::end(reportPhrases), empty)
                   || std::any_of(std::begin(reportLayoutTexts), std::end(reportLayoutTexts), empty);
        },
        [this](TparameterSource &defaults) {
            // Only the empty texts are filled: the wording the project has stays.
            Tglobals standard;
            standard.loadSection(QStringLiteral("phrases"), defaults.sectionLines(QStringLiteral("phrases")));
            standard.loadSection(QStringLiteral("report layout/D"), defaults.sectionLines(QStringLiteral("report layout/D")));
            const auto fill = [this, &standard](std::span<QString G::*const> texts) {
                for (QString G::*text : texts)
                    if ((globals.*text).isEmpty())
                        globals.*text = standard.*text;
            };
            fill(reportPhrases);
            fill(reportLayoutTexts);
        });
    s.addRequired(
        RequiredGroup::privacyPhrases,
        [this] { return globals.PERSONphrase.isEmpty() || globals.CHILDphrase.isEmpty() || globals.NOSEXphrase.isEmpty(); },
        [this](TparameterSource &defaults) {
            globals.loadSection(QStringLiteral("suppress rules/D"), defaults.sectionLines(QStringLiteral("suppress rules/D")));
        });
    s.addRequired(
        RequiredGroup::dateTranslation,
        [this] { return dateInterpretor.gedcomMonths.isEmpty() || dateInterpretor.gedcomQualifiers.isEmpty(); },
        [this](TparameterSource &defaults) {
            // Only an empty list is filled: the month names or qualifier words the project has stay.
            TdateInterpretor standard;
            standard.importFromStringlist(sectionOrEmpty(defaults, TdateInterpretor::sectionName()), false);
            if (dateInterpretor.gedcomMonths.isEmpty())
                dateInterpretor.gedcomMonths = standard.gedcomMonths;
            if (dateInterpretor.gedcomQualifiers.isEmpty())
                dateInterpretor.gedcomQualifiers = standard.gedcomQualifiers;
            dateInterpretor.setUp();
        });
    // Situations and conventions come as one set: either missing refills both from the defaults.
    const auto repairPhrases = [this](TparameterSource &defaults) {
        if (famSituations.count() > 0 && famSituations.conventions().count() > 0)
            return; // the other group's repair already filled them
        famSituations.loadFromList(defaults.sectionLines(TfamSituationList::sectionName()), false, globals.uniformPhrasing);
    };
    s.addRequired(RequiredGroup::famSituations, [this] { return famSituations.count() == 0; }, repairPhrases);
    s.addRequired(RequiredGroup::phraseConventions, [this] { return famSituations.conventions().count() == 0; },
                  repairPhrases);
}
