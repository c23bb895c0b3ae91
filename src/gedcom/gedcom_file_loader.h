#pragma once
// Reads a whole GEDCOM file into the line store: the first line, the header with its character set
// and source program, then every record, stored line by line. The model-building loop replaces this
// where persons and families are wanted; this plain loop serves tools and tests that need the store.
#include "foundation/result.h"

#include <QString>

class GedcomMessages;
class Tgedcom;

struct GedcomLoadSummary {
    int characterSet = 0;
    QString characterSetName; // as declared in the header (capitals), else the set's own name
    QString sourceProgram;    // HEAD.SOUR in capitals, "?" when absent
    int corruptLines = 0;
};

namespace GedcomFileLoader {

// Empties `store` and fills it from `path`. Fails (with the store holding what was read) when the
// file cannot be opened or read.
Result<GedcomLoadSummary> readIntoStore(const QString &path, Tgedcom &store, GedcomMessages &messages);

} // namespace GedcomFileLoader
