#pragma once
// The steps that follow the building of the model and belong to later work: the check of the FAM
// conventions against the new file, and the search for related partners. They do nothing yet; the reading of a GEDCOM calls
// them in their places so that filling them in changes no caller.
class Program;

namespace CheckRun {

// The FAM conventions checked against the tags of the new file.
inline void CheckThisGedcom(Program &) {}
// Marks each family whose partners are blood relations.
inline void EstablishPartnerRelations(Program &) {}

} // namespace CheckRun
