#pragma once
// The step that follows the building of the model and belongs to later work: the check of the FAM
// conventions against the new file. It does nothing yet; the reading of a GEDCOM calls it in its
// place so that filling it in changes no caller.
struct CheckContext;

namespace CheckRun {

// The FAM conventions checked against the tags of the new file.
inline void CheckThisGedcom(const CheckContext &) {}

} // namespace CheckRun
