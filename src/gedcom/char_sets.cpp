/*
 * Maps a GEDCOM CHAR name to a set code and back, and decodes Windows-1252 or UTF-8 lines into a
 * QString the caller reuses. Both decoders first widen every byte to one UTF-16 unit with widen,
 * and take a second pass only when the OR that widen returns has bit 7 set. Tabs are blanked last,
 * over the final length.
 */
#include "gedcom/char_sets.h"

#include "foundation/windows1252.h"

#include <QStringDecoder>

#include <cstring>

namespace CharSets {

// Exact names are tested before substrings, and "8859" before "UTF-8" before "UNICODE", so
// "ISO-8859-1" gives cs8859 and a name holding both "8859" and "UTF-8" gives cs8859.
Code codeFromName(const QString &name)
{
    if (name == QLatin1String("ASCII") || name == QLatin1String("IBMPC"))
        return csASCII;
    if (name == QLatin1String("ANSI"))
        return csANSI;
    if (name == QLatin1String("ANSEL"))
        return csANSEL;
    if (name.contains(QLatin1String("8859")))
        return cs8859;
    if (name.contains(QLatin1String("UTF-8")))
        return csUTF8;
    if (name.contains(QLatin1String("UNICODE")))
        return csUNICODE;
    return csUndeclared;
}

QString nameOf(int code)
{
    switch (code) {
    case csANSEL: return QStringLiteral("ANSEL");
    case csANSI: return QStringLiteral("ANSI");
    // csUnused falls through to the ASCII name; csUndeclared and any other value reach the default
    // and give an empty string.
    case csUnused:
    case csASCII: return QStringLiteral("ASCII");
    case cs8859: return QStringLiteral("ISO-8859");
    case csUTF8: return QStringLiteral("UTF-8");
    case csUNICODE: return QStringLiteral("UNICODE");
    default: return QString();
    }
}

char16_t windows1252(uchar byte) { return Windows1252::toChar(byte).unicode(); }

static void tabsToBlanks(char16_t *dst, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        if (dst[i] == u'\t')
            dst[i] = u' ';
}

void decodeWindows1252(QByteArrayView bytes, QString &out)
{
    const qsizetype n = bytes.size();
    // One UTF-16 unit per byte, so the result is exactly as long as the input.
    out.resize(n);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    const uchar *src = reinterpret_cast<const uchar *>(bytes.data());
    bool tab = false;
    // Widening already gives each byte's Latin-1 character, which Windows-1252 shares from 0xA0
    // up, so only bytes 0x80 to 0x9F need their Windows-1252 character.
    if (widen(src, n, dst, tab) & 0x80) {
        for (qsizetype i = 0; i < n; ++i)
            if (src[i] >= 0x80 && src[i] < 0xA0)
                dst[i] = windows1252(src[i]);
    }
    if (tab)
        tabsToBlanks(dst, n);
}

void decodeUtf8(QByteArrayView bytes, QString &out)
{
    // Widen as if ASCII; only lines with a byte above 127 need the real UTF-8 decoder, which writes into
    // the same buffer (UTF-8 never has fewer bytes than UTF-16 code units).
    const qsizetype n = bytes.size();
    out.resize(n);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    bool tab = false;
    if (widen(reinterpret_cast<const uchar *>(bytes.data()), n, dst, tab) & 0x80) {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        // The decoder writes from the start of out over the widened units and returns the end of
        // what it wrote: two bytes of "é" become one unit, so out is cut from 2 to 1.
        const QChar *end = decoder.appendToBuffer(out.data(), bytes);
        out.truncate(end - out.constData());
        // dst is taken again from out after the truncation, and the tab pass runs over out's new
        // size, not the byte count.
        dst = reinterpret_cast<char16_t *>(out.data());
    }
    if (tab)
        tabsToBlanks(dst, out.size());
}

} // namespace CharSets
