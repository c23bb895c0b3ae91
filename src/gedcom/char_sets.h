#pragma once
// Character-set codes of a GEDCOM file and the 8-bit decodings that do not need a table of their own.
#include <QByteArrayView>
#include <QString>

namespace CharSets {

// How the lines of a file are decoded; chosen from a byte-order mark or the header's CHAR line.
enum Code : int {
    csUndeclared = 0, // Windows-1252, tabs become blanks
    csANSEL = 1,
    csANSI = 2,     // Windows-1252
    csUnused = 3,   // no set name maps to it; decoded like csASCII
    cs8859 = 4,     // Windows-1252 plus HTML character references
    csASCII = 5,    // IBM PC code page
    csUTF8 = 6,
    csUNICODE = 7,  // UTF-16 file
};

// The code for a CHAR value (already in capitals): "ASCII"/"IBMPC" 5, "ANSI" 2, "ANSEL" 1,
// containing "8859" 4, "UTF-8" 6, "UNICODE" 7, anything else 0.
Code codeFromName(const QString &name);

// A readable name for a code ("ANSEL", "UTF-8", ...); empty for csUndeclared.
QString nameOf(int code);

// The Windows-1252 character of a byte. The five bytes that code page leaves undefined map to the
// control character of the same code, so no byte is lost.
char16_t windows1252(uchar byte);

// Decodes Windows-1252 bytes into `out` (replacing its contents), tabs becoming blanks.
void decodeWindows1252(QByteArrayView bytes, QString &out);

// Decodes UTF-8 bytes into `out`, tabs becoming blanks; malformed sequences give U+FFFD.
void decodeUtf8(QByteArrayView bytes, QString &out);

// Widens bytes to UTF-16 one to one. Returns the OR of all bytes (bit 7 set: some byte needs more than
// widening) and tells whether a tab was seen. Branch-free, so the compiler vectorises it.
inline uchar widen(const uchar *src, qsizetype n, char16_t *dst, bool &tab)
{
    uchar any = 0;
    uchar tabs = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const uchar c = src[i];
        any |= c;
        tabs |= uchar(c == '\t');
        dst[i] = c;
    }
    tab = tabs != 0;
    return any;
}

} // namespace CharSets
