#include "model/split_name.h"

#include <algorithm>

namespace {

QStringView trimmedRight(QStringView s)
{
    qsizetype e = s.size();
    while (e > 0 && s[e - 1] == QLatin1Char(' '))
        --e;
    return s.left(e);
}

QStringView trimmedLeft(QStringView s)
{
    qsizetype b = 0;
    while (b < s.size() && s[b] == QLatin1Char(' '))
        ++b;
    return s.mid(b);
}

QString joined(QStringView a, QStringView b)
{
    if (a.isEmpty())
        return b.toString();
    if (b.isEmpty())
        return a.toString();
    QString result;
    result.reserve(a.size() + 1 + b.size());
    result.append(a).append(QLatin1Char(' ')).append(b);
    return result;
}

// "VAN DER BERG-SMITH" becomes "Van Der Berg-Smith": lower case, with a capital at the start and
// after every separator.
QString capitalInitials(QStringView surname)
{
    static const QString separators = QStringLiteral(" .,()/;-'\"");
    QString result = surname.toString().toLower();
    bool start = true;
    for (QChar &c : result) {
        if (start)
            c = c.toUpper();
        start = separators.contains(c);
    }
    return result;
}

bool allCapitals(QStringView s)
{
    // A small ASCII letter settles it without two converted copies (most surnames have one).
    for (const QChar c : s)
        if (c >= u'a' && c <= u'z')
            return false;
    const QString text = s.toString();
    return text == text.toUpper() && text != text.toLower();
}

// Points `part` at `own` after giving `own` the characters `text`.
void keep(QStringView &part, QString &own, QString text)
{
    own = std::move(text);
    part = own;
}

// "\" becomes "/" in the part.
void backslashesToSlashes(QStringView &part, QString &own)
{
    // A plain loop: names are short, and nearly all have no backslash.
    const auto backslash = std::find(part.begin(), part.end(), QLatin1Char('\\'));
    if (backslash == part.end())
        return;
    QString text = part.toString();
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    keep(part, own, std::move(text));
}

} // namespace

namespace NamePrepositions {

QStringList standIn()
{
    return {QStringLiteral("van"), QStringLiteral("von"), QStringLiteral("de"), QStringLiteral("der"),
            QStringLiteral("den"), QStringLiteral("du"),  QStringLiteral("la"), QStringLiteral("le"),
            QStringLiteral("ten"), QStringLiteral("ter"), QStringLiteral("zu")};
}

bool isRomanNumeral(QStringView word)
{
    if (word.isEmpty() || word.size() > 4)
        return false;
    for (QChar c : word) {
        if (!QStringView(u"IVXivx").contains(c))
            return false;
    }
    return true;
}

} // namespace NamePrepositions

TnameSplitter::TnameSplitter(const QStringList &prepositions)
{
    for (const QString &p : prepositions) {
        const QString word = p.trimmed();
        if (!word.isEmpty())
            m_prepositions.insert(word.toCaseFolded());
    }
}

bool TnameSplitter::isPreposition(QStringView word) const
{
    return !m_prepositions.isEmpty() && m_prepositions.contains(word.toString().toCaseFolded());
}

RsplitName TnameSplitter::SplitName(const QString &gedcomName) const
{
    SplitNameViews parts;
    SplitName(QStringView(gedcomName), parts);
    return {parts.givenNames.toString(), parts.prefixes.toString(), parts.surname.toString(), parts.suffix.toString()};
}

void TnameSplitter::SplitName(QStringView gedcomName, SplitNameViews &parts) const
{
    using NamePrepositions::isRomanNumeral;
    // Each part is a view into the value until it needs characters of its own.
    QStringView given;
    QStringView surname;
    QStringView suffix;
    QString &prefixes = parts.ownPrefixes;
    prefixes.clear();

    const QStringView value = trimmedLeft(gedcomName);
    const qsizetype slash = value.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        surname = trimmedRight(value);
    } else {
        given = trimmedRight(value.left(slash));
        const QStringView rest = trimmedLeft(value.mid(slash + 1));
        const qsizetype last = rest.lastIndexOf(QLatin1Char('/'));
        if (last >= 0) {
            surname = rest.left(last);
            // A single character after the closing slash (" I") is not taken as a suffix.
            const QStringView after = trimmedLeft(rest.mid(last + 1));
            if (after.size() >= 2)
                suffix = after;
        } else {
            surname = rest;
        }
        surname = trimmedRight(surname);
    }

    // Prepositions at the end of the given names ("Jan van /Dijk/"); the first word always stays.
    for (;;) {
        const qsizetype blank = given.lastIndexOf(QLatin1Char(' '));
        if (blank <= 0)
            break;
        const QStringView word = given.mid(blank + 1);
        const bool singleNonCapital = word.size() == 1 && !word[0].isUpper();
        if (!isPreposition(word) && !singleNonCapital)
            break;
        prefixes = joined(word, prefixes);
        given = trimmedRight(given.left(blank));
    }

    // Prepositions at the start of the surname ("/van der Berg/"), as long as a surname remains.
    for (;;) {
        const qsizetype blank = surname.indexOf(QLatin1Char(' '));
        if (blank < 0)
            break;
        const QStringView word = surname.left(blank);
        const QStringView rest = trimmedLeft(surname.mid(blank + 1));
        if (rest.isEmpty() || (word.size() >= 2 && !isPreposition(word)))
            break;
        // "VAN" as written in a capitalised surname
        const bool lower = word.size() >= 2 && word[1].isUpper();
        prefixes = joined(prefixes, lower ? QStringView(word.toString().toLower()) : word);
        surname = rest;
    }

    // No surname between the slashes: the last word of the given names ("John Smith III //").
    if (surname.isEmpty() && !given.isEmpty()) {
        const qsizetype blank = given.lastIndexOf(QLatin1Char(' '));
        if (blank <= 0) {
            surname = given;
            given = QStringView();
        } else {
            surname = given.mid(blank + 1);
            given = trimmedRight(given.left(blank));
        }
        if (isRomanNumeral(surname)) {
            const QString numeral = surname.toString().toUpper();
            const qsizetype before = given.lastIndexOf(QLatin1Char(' '));
            if (before <= 0) {
                keep(surname, parts.ownSurname, joined(given, numeral));
                given = QStringView();
            } else {
                keep(surname, parts.ownSurname, given.mid(before + 1).toString() + QLatin1Char(' ') + numeral);
                given = trimmedRight(given.left(before));
            }
        }
    }

    if (surname != QLatin1String("NN") && allCapitals(surname)) {
        // A Roman numeral keeps its capitals ("SMITH III" is "Smith III", and "III //" stays "III"):
        // only the first word of a longer surname is read as a word.
        QStringList words = capitalInitials(surname).split(QLatin1Char(' '));
        const QList<QStringView> original = surname.split(QLatin1Char(' '));
        for (qsizetype i = 0; i < words.size(); ++i)
            if ((i > 0 || words.size() == 1) && isRomanNumeral(original[i]))
                words[i] = original[i].toString();
        keep(surname, parts.ownSurname, words.join(QLatin1Char(' ')));
    }

    // A Roman numeral after the given names ("John iii"); a single given name such as "Vi" or "Xi"
    // is a name, not a numeral, and stays as written.
    const qsizetype blank = given.lastIndexOf(QLatin1Char(' '));
    if (blank > 0 && isRomanNumeral(given.mid(blank + 1)))
        keep(given, parts.ownGiven, given.left(blank + 1).toString() + given.mid(blank + 1).toString().toUpper());

    backslashesToSlashes(given, parts.ownGiven);
    backslashesToSlashes(surname, parts.ownSurname);
    backslashesToSlashes(suffix, parts.ownSuffix);
    parts.givenNames = given;
    parts.prefixes = prefixes;
    parts.surname = surname;
    parts.suffix = suffix;
}
