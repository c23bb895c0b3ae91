#include "foundation/sound_alike.h"

#include <array>

namespace SoundAlike {

namespace {
constexpr int maxLength = 100;

// Sound class of a single-byte character code; a blank means "no sound".
char16_t soundClass(char16_t c)
{
    switch (c) {
    case u'a': case u'e': case u'i': case u'o': case u'u': case u'y': return u'a';
    case u'b': case u'p': return u'p';
    case u'c': case u'k': case u'q': case u'x': return u'k';
    case u'd': case u't': return u't';
    case u'f': case u'v': case u'w': return u'v';
    case u'g': return u'g';
    case u'l': return u'l';
    case u'm': case u'n': return u'n';
    case u'r': return u'r';
    case u's': case u'z': return u's';
    case 231: return u'k';                      // ç
    case 241: return u'n';                      // ñ
    case 222: case 223: case 254: return u'p';  // Þ ß þ
    default:
        if (c >= 224 && c <= 255 && c != 247)   // the other accented lower-case letters
            return u'a';
        return u' ';
    }
}
} // namespace

QString phoneticCode(const QString &s)
{
    // Work on single-byte codes: anything above Latin-1 cannot be held and becomes "?", which
    // has no sound, just as the characters 128 to 159 have none.
    const QString lower = s.toLower();
    std::array<char16_t, maxLength> text{};
    int n = 0;
    for (qsizetype i = 0; i < lower.size() && n < maxLength; ++i) {
        char16_t c = lower[i].unicode();
        if (lower[i].isHighSurrogate() && i + 1 < lower.size() && lower[i + 1].isLowSurrogate())
            ++i;
        text[n++] = c > 255 ? u'?' : c;
    }

    // Letter pairs that sound as another pair: "ch" as "gg", "ij" as "yy", "ck" as "kk",
    // "qu" as "kw" and "uw" as "uu"; each looks at the character as already rewritten.
    for (int i = 1; i < n; ++i) {
        char16_t &previous = text[i - 1];
        char16_t &current = text[i];
        if (current == u'h' && previous == u'c') {
            previous = current = u'g';
        } else if (current == u'j' && previous == u'i') {
            previous = current = u'y';
        } else if (current == u'k' && previous == u'c') {
            previous = u'k';
        } else if (current == u'u' && previous == u'q') {
            previous = u'k';
            current = u'w';
        } else if (current == u'w' && previous == u'u') {
            current = u'u';
        }
    }

    // A sound equal to the one just appended is dropped; after any dropped character (a repeat
    // or a silent one) the next sound is appended again, so "a a" and "aaa" both give "aa".
    QString code;
    bool lastAppended = false;
    char16_t last = 0;
    for (int i = 0; i < n; ++i) {
        const char16_t sound = soundClass(text[i]);
        if (sound == u' ' || (lastAppended && sound == last)) {
            lastAppended = false;
            continue;
        }
        code += QChar(sound);
        last = sound;
        lastAppended = true;
    }
    return code;
}

bool soundsAlike(const QString &a, const QString &b)
{
    const QString lowerA = a.toLower();
    const QString lowerB = b.toLower();
    return lowerA == lowerB || phoneticCode(lowerA) == phoneticCode(lowerB);
}

} // namespace SoundAlike
