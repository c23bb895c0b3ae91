#pragma once
// Writing the line store back into a GEDCOM file: the file read, with the lines the program changed
// (the viewer's edits, the checks' repairs) in their new form and every other line byte for byte as
// read, its line end included. The file keeps its character set, or is written in UTF-8 on request.
// The file read is never written over unless the caller asks for it, and then a copy of it is kept
// first ("NAME.ged.bak", or the next free name). The new file takes the place of the old one only
// once it is written whole.
#include "foundation/result.h"

#include <QString>

class GedcomMessages;
class GedcomRecordLookup;
class Tgedcom;

namespace GedcomWriteBack {

struct Options {
    bool utf8 = false;            // write in UTF-8 whatever the file's character set
    bool replaceOriginal = false; // the target may be the file read ...
    bool keepCopy = true;         // ... and a copy of it is kept first
    QString readFrom;             // the file whose lines the store holds; empty: store.filename
};

struct Outcome {
    Status status;
    QString backup; // the copy kept of the file read, when it was written over
};

// Writes `store`, read from store.filename, into `target`. Fails, with a message naming the file,
// when the file read can no longer be read or has changed since, when a changed line holds a
// character the file's character set cannot hold, or when the target cannot be written whole (the
// old target then stays as it was). Texts come from `messages`.
Outcome write(const Tgedcom &store, const QString &target, const Options &options, GedcomMessages &messages);

// "NAME.ged.bak" beside `path`, or when that exists "NAME.ged.bak2", "NAME.ged.bak3", ...
QString backupPath(const QString &path);

// One stored line in the form a file writes it: level in digits, "@ID@" of a record line before its
// tag, a pointer to a record of the store between "@" signs, a text that starts with "@" as "@@".
QString fileLine(const QString &stored, const GedcomRecordLookup &lookup);

} // namespace GedcomWriteBack
