#include "foundation/char_tables.h"

#include <array>

namespace CharTables {

namespace {
struct Tables {
    std::array<char16_t, 256> fold{};
    std::array<unsigned char, 256> mark{};
};

// The accented Latin-1 letters: the plain capital they fold to and the kind of mark of each,
// for a run of consecutive codes; the same run exists in lower case 32 codes higher.
struct Run {
    char16_t first;
    char16_t plain;
    const char *kinds; // one digit per code of the run
};

constexpr Run accentedRuns[] = {
    {0xC0, u'A', "123456"}, // À Á Â Ã Ä Å
    {0xC6, u'A', "8"},      // Æ
    {0xC7, u'C', "1"},      // Ç
    {0xC8, u'E', "1235"},   // È É Ê Ë
    {0xCC, u'I', "1235"},   // Ì Í Î Ï
    {0xD0, u'Z', "1"},      // Ð
    {0xD1, u'N', "4"},      // Ñ
    {0xD2, u'O', "12345"},  // Ò Ó Ô Õ Ö
    {0xD8, u'O', "7"},      // Ø
    {0xD9, u'U', "1235"},   // Ù Ú Û Ü
    {0xDD, u'Y', "2"},      // Ý
    {0xDE, u'Z', "2"},      // Þ
};

Tables build()
{
    Tables t;
    t.fold.fill(u'?');
    for (char16_t c = 32; c <= 126; ++c)
        t.fold[c] = (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
    t.fold[u'\t'] = u' ';
    for (const Run &run : accentedRuns) {
        for (int i = 0; run.kinds[i]; ++i) {
            const unsigned char kind = static_cast<unsigned char>(run.kinds[i] - '0');
            for (const int code : {run.first + i, run.first + i + 32}) {
                t.fold[code] = run.plain;
                t.mark[code] = kind;
            }
        }
    }
    t.fold[0xDF] = u'S'; // ß
    t.mark[0xDF] = dkGrave;
    t.fold[0xFF] = u'Y'; // ÿ
    t.mark[0xFF] = dkDiaeresis;
    return t;
}

const Tables &tables()
{
    static const Tables t = build();
    return t;
}
} // namespace

QChar foldChar(QChar c) { return c.unicode() < 256 ? QChar(tables().fold[c.unicode()]) : QChar(u'?'); }

QString foldText(QStringView s)
{
    QString out(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i)
        out[i] = foldChar(s[i]);
    return out;
}

DiacriticKind diacriticKind(QChar c)
{
    return c.unicode() < 256 ? DiacriticKind(tables().mark[c.unicode()]) : dkNone;
}

QChar plainAscii(QChar c) { return c.unicode() >= 32 && c.unicode() <= 126 ? c : QChar(); }

QChar capital(QChar c) { return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c; }

} // namespace CharTables
