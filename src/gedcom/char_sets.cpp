#include "gedcom/char_sets.h"

#include <QStringDecoder>

#include <cstring>

namespace CharSets {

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
    case csUnused:
    case csASCII: return QStringLiteral("ASCII");
    case cs8859: return QStringLiteral("ISO-8859");
    case csUTF8: return QStringLiteral("UTF-8");
    case csUNICODE: return QStringLiteral("UNICODE");
    default: return QString();
    }
}

// Bytes 0x80-0x9F of Windows-1252; the rest of the code page equals Latin-1.
static const char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t windows1252(uchar byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return kHighControls[byte - 0x80];
    return byte;
}

void decodeWindows1252(QByteArrayView bytes, QString &out)
{
    const qsizetype n = bytes.size();
    out.resize(n);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    const uchar *src = reinterpret_cast<const uchar *>(bytes.data());
    // A plain widening loop the compiler vectorises; the rare high-control bytes are fixed after.
    uchar any = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const uchar c = src[i];
        any |= c;
        dst[i] = c == '\t' ? u' ' : char16_t(c);
    }
    if (any & 0x80) {
        for (qsizetype i = 0; i < n; ++i)
            if (src[i] >= 0x80 && src[i] < 0xA0)
                dst[i] = kHighControls[src[i] - 0x80];
    }
}

void decodeUtf8(QByteArrayView bytes, QString &out)
{
    const qsizetype n = bytes.size();
    const uchar *src = reinterpret_cast<const uchar *>(bytes.data());
    bool ascii = true;
    for (qsizetype i = 0; i < n && ascii; ++i)
        ascii = src[i] < 0x80;
    if (ascii) {
        decodeWindows1252(bytes, out);
        return;
    }
    out = QString::fromUtf8(bytes);
    out.replace(QLatin1Char('\t'), QLatin1Char(' '));
}

int replaceNul(QString &text)
{
    const qsizetype at = text.indexOf(QChar(0));
    if (at < 0)
        return 0;
    text.replace(QChar(0), QLatin1Char('?'));
    return int(at) + 1;
}

} // namespace CharSets
