/*
 * Turns HTML character references into characters. namedCharacter searches the name table one
 * entry at a time, and numericCharacter decides which numeric codes decode. decodeInPlace scans a
 * line from "&" to the next ";", replaces references it knows and leaves the rest as written.
 */
#include "gedcom/html_references.h"

namespace HtmlReferences {

namespace {

// The Latin-1 entity names of HTML, from code 161 on, plus the Windows-1252 ligatures. "nbsp", "amp",
// "lt", "gt" and "quot" are left out on purpose: they must stay references in text that ends in HTML.
struct Named {
    const char *name;
    char16_t ch;
};

// Names are compared case-sensitively, so "Yuml" and "yuml" are separate entries.
const Named kNames[] = {
    {"iexcl", 161},  {"cent", 162},   {"pound", 163},  {"curren", 164}, {"yen", 165},
    {"brvbar", 166}, {"sect", 167},   {"uml", 168},    {"copy", 169},   {"ordf", 170},
    {"laquo", 171},  {"not", 172},    {"shy", 173},    {"reg", 174},    {"macr", 175},
    {"deg", 176},    {"plusmn", 177}, {"sup2", 178},   {"sup3", 179},   {"acute", 180},
    {"micro", 181},  {"para", 182},   {"middot", 183}, {"cedil", 184},  {"sup1", 185},
    {"ordm", 186},   {"raquo", 187},  {"frac14", 188}, {"frac12", 189}, {"frac34", 190},
    {"iquest", 191}, {"Agrave", 192}, {"Aacute", 193}, {"Acirc", 194},  {"Atilde", 195},
    {"Auml", 196},   {"Aring", 197},  {"AElig", 198},  {"Ccedil", 199}, {"Egrave", 200},
    {"Eacute", 201}, {"Ecirc", 202},  {"Euml", 203},   {"Igrave", 204}, {"Iacute", 205},
    {"Icirc", 206},  {"Iuml", 207},   {"ETH", 208},    {"Ntilde", 209}, {"Ograve", 210},
    {"Oacute", 211}, {"Ocirc", 212},  {"Otilde", 213}, {"Ouml", 214},   {"times", 215},
    {"Oslash", 216}, {"Ugrave", 217}, {"Uacute", 218}, {"Ucirc", 219},  {"Uuml", 220},
    {"Yacute", 221}, {"THORN", 222},  {"szlig", 223},  {"agrave", 224}, {"aacute", 225},
    {"acirc", 226},  {"atilde", 227}, {"auml", 228},   {"aring", 229},  {"aelig", 230},
    {"ccedil", 231}, {"egrave", 232}, {"eacute", 233}, {"ecirc", 234},  {"euml", 235},
    {"igrave", 236}, {"iacute", 237}, {"icirc", 238},  {"iuml", 239},   {"eth", 240},
    {"ntilde", 241}, {"ograve", 242}, {"oacute", 243}, {"ocirc", 244},  {"otilde", 245},
    {"ouml", 246},   {"divide", 247}, {"oslash", 248}, {"ugrave", 249}, {"uacute", 250},
    {"ucirc", 251},  {"uuml", 252},   {"yacute", 253}, {"thorn", 254},  {"yuml", 255},
    {"OElig", 0x0152}, {"oelig", 0x0153}, {"Yuml", 0x0178},
};

// A numeric reference: printable ASCII, the Latin-1 letters 192-255 and a few Windows-1252 codes.
// Returns 0 for codes it leaves alone; 160 is handled by the caller.
char16_t numericCharacter(int code)
{
    if (code >= 32 && code <= 126)
        return char16_t(code);
    // Codes 160–191 fall through to 0. "&#169;" therefore stays as written, while "&copy;" is
    // decoded.
    if (code >= 192 && code <= 255)
        return char16_t(code);
    // These codes map to the same ligature characters as the OElig, oelig and Yuml entries of
    // kNames.
    switch (code) {
    case 140: return 0x0152;
    case 141:
    case 159: return 0x0178;
    case 156: return 0x0153;
    default: return 0;
    }
}

} // namespace

// No entry maps to 0, so 0 can safely mean "unknown".
char16_t namedCharacter(QStringView name)
{
    for (const Named &n : kNames)
        if (name == QLatin1String(n.name))
            return n.ch;
    return 0;
}

void decodeInPlace(QString &line)
{
    qsizetype amp = line.indexOf(QLatin1Char('&'));
    // A line with no "&" is returned untouched, without building a copy.
    if (amp < 0)
        return;
    QString out;
    out.reserve(line.size());
    qsizetype copied = 0;
    while (amp >= 0) {
        const qsizetype semi = line.indexOf(QLatin1Char(';'), amp + 1);
        // If no ";" follows this "&", none follows any later "&" either, so scanning stops.
        if (semi < 0)
            break;
        // The name spans everything between "&" and ";". For "&eacute;" it is "eacute"; for "&a
        // b;" it includes the blank and matches nothing.
        const QStringView name = QStringView(line).mid(amp + 1, semi - amp - 1);
        QString replacement;
        if (name.size() > 1 && name.front() == QLatin1Char('#')) {
            bool ok = false;
            const int code = name.mid(1).toInt(&ok);
            // The first character must be a digit, which rejects a sign or blank that toInt would
            // accept. Hex forms such as "&#x41;" fail toInt and stay as written.
            const bool digitsOnly = ok && name[1].isDigit();
            // The no-break space stays a reference, so it keeps its meaning in HTML.
            if (digitsOnly && code == 160)
                replacement = QStringLiteral("&nbsp;");
            else if (digitsOnly && numericCharacter(code))
                replacement = QChar(numericCharacter(code));
        } else if (const char16_t ch = namedCharacter(name)) {
            replacement = QChar(ch);
        }
        if (replacement.isEmpty()) {
            // Unknown: keep the "&" and look for the next reference right after it.
            amp = line.indexOf(QLatin1Char('&'), amp + 1);
            continue;
        }
        out.append(QStringView(line).mid(copied, amp - copied));
        out.append(replacement);
        copied = semi + 1;
        // Scanning resumes after the ";" and replacements go to `out`, not `line`. So "&#38;"
        // yields "&", which is never read again as the start of a reference.
        amp = line.indexOf(QLatin1Char('&'), copied);
    }
    // Zero means nothing was replaced, since a replacement always sets `copied` to at least 2; the
    // line is then left unchanged.
    if (copied == 0)
        return;
    out.append(QStringView(line).mid(copied));
    line = out;
}

} // namespace HtmlReferences
