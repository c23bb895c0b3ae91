#pragma once
// The owners of a parameter file's sections. Each owner registers a save step (append its sections
// as parameter text) and an apply step (read its sections from a source) under a rank; a part is
// written and applied in ascending rank, owners of equal rank in registration order. Owners that
// keep required groups of settings also register a check for "missing" and a repair from the
// dialect defaults.
#include "foundation/string_list.h"

#include <QString>

#include <functional>
#include <vector>

class TparameterSource;

enum class ParameterPart { parameter, dialect };

// Places of the owners in a file. Parameter part: the settings, the date interpretation, the
// tableaux. Dialect part: the settings, the language rules, the conditional phrases.
namespace SectionRank {
constexpr int globals = 0;
constexpr int dateInterpretation = 10;
constexpr int tableaux = 30;
constexpr int languageRules = 10;
constexpr int conditionalPhrases = 20;
} // namespace SectionRank

// Groups of settings a project cannot do without, in the order they are listed.
enum class RequiredGroup { reportPhrases, privacyPhrases, dateTranslation, famSituations, phraseConventions };

class TparameterSections {
public:
    using SaveStep = std::function<void(StringList &lines)>;
    using ApplyStep = std::function<void(TparameterSource &source)>;
    using MissingCheck = std::function<bool()>;
    using RepairStep = std::function<void(TparameterSource &defaults)>;

    void add(ParameterPart part, int rank, const QString &owner, SaveStep save, ApplyStep apply);
    void save(ParameterPart part, StringList &lines) const;
    void apply(ParameterPart part, TparameterSource &source) const;
    QStringList owners(ParameterPart part) const; // in file order

    void addRequired(RequiredGroup group, MissingCheck missing, RepairStep repair);
    // The groups whose check says missing, in the order of RequiredGroup.
    std::vector<RequiredGroup> missingGroups() const;
    // Repairs `group` from the defaults source; nothing when no owner keeps that group.
    void repair(RequiredGroup group, TparameterSource &defaults) const;

private:
    struct Owner {
        ParameterPart part;
        int rank;
        QString name;
        SaveStep save;
        ApplyStep apply;
    };
    struct Required {
        RequiredGroup group;
        MissingCheck missing;
        RepairStep repair;
    };
    std::vector<Owner> m_owners;  // sorted by part's rank, stable
    std::vector<Required> m_required;
};
