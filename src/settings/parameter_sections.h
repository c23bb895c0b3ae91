#pragma once
// The owners of a parameter file's sections. Each owner registers a save step (append its sections
// as parameter text) and an apply step (read its sections from a source) under a rank; a part is
// written and applied in ascending rank, owners of equal rank in registration order. Owners that
// keep required groups of settings also register a check for "missing" and a repair from the
// dialect defaults.
//
// A section that was read and that no owner writes is kept as read and written back in its place
// in the file order (kept_sections.h), until an owner for it exists: the charts, the language rules
// and the phrases write their sections through the same rule once they register here.
#include "settings/kept_sections.h"
#include "settings/section_places.h"

#include "foundation/string_list.h"

#include <QHash>
#include <QString>

#include <functional>
#include <vector>

class TparameterSource;

// Groups of settings a project cannot do without, in the order they are listed.
enum class RequiredGroup { reportPhrases, privacyPhrases, dateTranslation, famSituations, phraseConventions };

class TparameterSections {
public:
    using SaveStep = std::function<void(StringList &lines)>;
    using ApplyStep = std::function<void(TparameterSource &source)>;
    using OwnsCheck = std::function<bool(const QString &section)>;
    using MissingCheck = std::function<bool()>;
    using RepairStep = std::function<void(TparameterSource &defaults)>;

    // `owns` tells the sections the owner reads and writes as its own, also those it leaves out of
    // a file at times; a section an owner writes is its own in any case.
    void add(ParameterPart part, int rank, const QString &owner, SaveStep save, ApplyStep apply, OwnsCheck owns = {});
    // The tableau classes in list order: the tableaux' sections follow it in a file.
    void setTableauClasses(const QStringList &classes) { m_tableauClasses = classes; }

    // Empties `source` and fills it with every owner's sections and the kept ones, in file order.
    void build(TparameterSource &source) const;
    // The owners of `part` read `source`; the sections of `part` in it that no owner claims replace
    // those kept before.
    void apply(ParameterPart part, TparameterSource &source);
    // Only the owners whose own section `section` is read `source` (a report language's section that
    // a project leaves out).
    void applySection(const QString &section, TparameterSource &source);
    QStringList owners(ParameterPart part) const; // in file order
    // The sections kept as read because no owner writes them, in the order read.
    QStringList keptSections() const { return m_kept.names(); }
    // Sets a section no owner writes (see TkeptSections::set), placed by its name.
    void keepSection(const QString &name, const QStringList &lines) { m_kept.set(name, lines, placeOf(name)); }

    // A comment that a saved file carries below the section's header, to explain the section to
    // whoever edits the file (lines joined by CR LF, each starting with "//"). Reading drops it.
    void setFileComment(const QString &section, const QString &comment) { m_fileComments.insert(section.toLower(), comment); }
    QString fileComment(const QString &section) const { return m_fileComments.value(section.toLower()); }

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
        OwnsCheck owns;
    };
    struct Required {
        RequiredGroup group;
        MissingCheck missing;
        RepairStep repair;
    };
    bool claimed(const QString &section) const;
    // The owner's place, refined by the file order for the tableaux' sections.
    SectionPlace placeFor(const Owner &owner, const QString &section) const;
    std::optional<SectionPlace> placeOf(const QString &section) const;

    std::vector<Owner> m_owners; // by part, then rank; stable
    std::vector<Required> m_required;
    QHash<QString, QString> m_fileComments; // by section name in lower case
    QStringList m_tableauClasses;
    TkeptSections m_kept;
};
