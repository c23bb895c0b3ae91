#pragma once
// Building the model from one GEDCOM file: every line goes into the line store, every INDI record
// becomes a person and every FAM record a family (with the store indices of their key events),
// NOTE and SOUR records go into the referral lists; then everything is sorted, linked by ID from
// both sides, given its event data and names, and handed to the checks.
#include <QString>
#include <QtGlobal>

class Genealogy;
class Shell;
struct GedcomOpenContext;
class TgedcomReader;
class Tfamily;
class TfamilyList;
class Tindividual;
class TindividualList;
class Tgedcom;
struct GedcomReadState;

namespace GedcomModel {

// Reads `path` (or, when it does not exist, the file of the same name in the working folder) into
// the genealogy's line store and model. Nothing happens for an empty path. Returns false when no file
// was found, the read failed or the user stopped it. The known errors come from `knownErrorsFile`,
// by default the file's own ".ERR", before the checks run.
bool ReadGedcomFile(const GedcomOpenContext &context, const QString &path, const QString &knownErrorsFile = QString());

// After a parameter file was applied: reads the GEDCOM the settings name. A GEDCOM that cannot be
// found (a mistyped name) leaves an open genealogy as it is, and the settings name its file again;
// otherwise the model is emptied first, also when the settings name no GEDCOM.
void OpenProjectGedcom(const GedcomOpenContext &context);

// Frees every person and family, empties the line store, the repeated-event lists and both referral
// lists, and shows 0 in the INDI, FAM and TREE panels.
void ClearModel(Genealogy &model, Shell &shell);

// Room to reserve before reading a file of `size` bytes. Large files are capped so that a huge or
// misreported size cannot ask for absurd memory before a line is read.
struct Reservation {
    qint64 lines, persons, families;
};
Reservation reservationFor(qint64 size);

// The path to read: `path` when it exists, else the file of the same name in `workingFolder`; empty
// when neither exists.
QString locateGedcom(const QString &path, const QString &workingFolder);

// Record extraction for the reader's current level-0 line; each leaves the next record current.
void ReadINDIrecord(TgedcomReader &reader, const Tgedcom &store, TindividualList &persons,
                    GedcomReadState &state);
void ReadFAMrecord(TgedcomReader &reader, const Tgedcom &store, TfamilyList &families, GedcomReadState &state);

// Linking from both sides, by ID. The family side resolves partners and children; the person side
// resolves child links and FAMS entries, then father and mother. Each link's ID becomes its
// record's own ID when the texts are equal (one copy for both), else a copy of its own: after both
// sides no link holds a text of the reading's LinkIdScratch.
void BuildFamilyConnections(const Tgedcom &store, TfamilyList &families, const TindividualList &persons);
void BuildPersonConnections(TindividualList &persons, const TfamilyList &families);

// Removes `child` from `family`'s children and frees the child's first link to that family.
void RemoveChildLink(Tfamily &family, Tindividual &child);

} // namespace GedcomModel
