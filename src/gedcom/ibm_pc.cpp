#include "gedcom/ibm_pc.h"

namespace IbmPc {

namespace {

// Bytes 0x80-0xFF. Starts from the IBM PC code page; box drawing becomes "¦", "+", "-", Greek letters
// their nearest Latin letters, and signs that Latin-1 lacks "?" or a look-alike.
const char16_t kHigh[128] = {
    // 0x80
    u'\u00C7', u'\u00FC', u'\u00E9', u'\u00E2', u'\u00E4', u'\u00E0', u'\u00E5', u'\u00E7',
    u'\u00EA', u'\u00EB', u'\u00E8', u'\u00EF', u'\u00EE', u'\u00EC', u'\u00C4', u'\u00C5',
    // 0x90
    u'\u00C9', u'\u00E6', u'\u00C6', u'\u00F4', u'\u00F6', u'\u00F2', u'\u00FB', u'\u00F9',
    u'\u00FF', u'\u00D6', u'\u00DC', u'\u00A2', u'\u00A3', u'\u00A5', u'P', u'\u0192',
    // 0xA0
    u'\u00E1', u'\u00ED', u'\u00F3', u'\u00FA', u'\u00F1', u'\u00D1', u'a', u'o',
    u'\u00BF', u'?', u'?', u'\u00BD', u'\u00BC', u'\u00A1', u'"', u'"',
    // 0xB0
    u'\u00A6', u'\u00A6', u'\u00A6', u'\u00A6', u'\u00A6', u'\u00A6', u'\u00A6', u'+',
    u'+', u'\u00A6', u'\u00A6', u'+', u'+', u'+', u'+', u'+',
    // 0xC0
    u'+', u'-', u'-', u'+', u'-', u'+', u'\u00A6', u'\u00A6',
    u'+', u'+', u'-', u'-', u'\u00A6', u'-', u'+', u'-',
    // 0xD0
    u'-', u'-', u'-', u'+', u'+', u'+', u'+', u'+',
    u'+', u'+', u'+', u'\u00A6', u'_', u'\u00A6', u'\u00A6', u'\u00AF',
    // 0xE0
    u'a', u'\u00DF', u'G', u'p', u'S', u's', u'\u00B5', u't',
    u'F', u'?', u'O', u'd', u'?', u'\u00D8', u'?', u'?',
    // 0xF0
    u'=', u'\u00B1', u'=', u'=', u'(', u')', u'\u00F7', u'\u02DC',
    u'\u00B0', u'o', u'\u00B7', u'v', u'n', u'\u00B2', u'?', u'?',
};

} // namespace

char16_t character(uchar byte) { return byte < 0x80 ? char16_t(byte) : kHigh[byte - 0x80]; }

void DecodeIBMPC(QByteArrayView bytes, QString &out)
{
    const qsizetype n = bytes.size();
    out.resize(n);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    const uchar *src = reinterpret_cast<const uchar *>(bytes.data());
    for (qsizetype i = 0; i < n; ++i) {
        const uchar c = src[i];
        dst[i] = c == '\t' ? u' ' : character(c);
    }
}

} // namespace IbmPc
