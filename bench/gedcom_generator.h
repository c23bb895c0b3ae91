#pragma once
// A deterministic generator of GEDCOM files for benchmarks: persons with names, events in every date
// form, places, families, NOTE and SOUR records with CONC/CONT continuations, in a chosen character set.
#include <QByteArray>
#include <QString>

class QIODevice;

namespace GedcomGenerator {

enum class CharSet { Utf8, Ansel, Ansi, Ascii };

struct Options {
    int persons = 10000;
    CharSet charSet = CharSet::Utf8;
    quint32 seed = 12345;
};

// Writes the whole file to `out` (CR LF line ends); returns the number of bytes written.
qint64 write(QIODevice &out, const Options &options);

// "utf8", "ansel", "ansi", "ascii"; false for anything else.
bool charSetFromName(const QString &name, CharSet &charSet);

} // namespace GedcomGenerator
