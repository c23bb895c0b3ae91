/*
 * Reads and writes one situation's block of settings lines, tests its conditions against a family,
 * and picks its convention's phrase by kind, sex and how the relation ended. saveToList ends a
 * block with an empty line, and ReadFromList stops at that line without consuming it. applicable
 * refuses before any condition once CheckThisGedcom has cleared thisGedcom. The phrase methods
 * read the phrases pointer and give empty text while it is null.
 */
#include "report/fam_situation.h"

#include "report/phrase_conventions.h"

namespace {

// Upper case, so a key matches in any case ("conditions" as saveToList writes it matches
// CONDITIONS); a line without "=" is all key.
QString keyOf(const QString &line)
{
    const qsizetype eq = line.indexOf(u'=');
    return (eq < 0 ? line : line.left(eq)).trimmed().toUpper();
}

// Case is kept; empty when the line has no "=", as for "FORMAL".
QString valueOf(const QString &line)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.mid(eq + 1).trimmed();
}

// An empty line or another key of the block closes the conditions list; any other key is read as a
// condition.
bool endsConditions(const QString &key)
{
    return key.isEmpty() || key == QLatin1String("PHRASES") || key == QLatin1String("FORMAL")
        || key == QLatin1String("INFORMAL");
}

// The first non-empty phrase among `keys`.
QString firstPhrase(const TnamedStringlist &phrases, std::initializer_list<QString> keys)
{
    for (const QString &key : keys) {
        const QString phrase = phrases.value(key);
        // A phrase of blanks only counts as missing, so the next key is tried.
        if (!phrase.trimmed().isEmpty())
            return phrase;
    }
    return QString();
}

} // namespace

// Any key other than these four ends the block unread: for "FAMcondition=Married", "conditions",
// "MARR=PRESENT", "INFORMAL", "PHRASES=STD", "" the result is 5, the empty line. Conditions are
// added to those already held.
int TfamSituation::ReadFromList(const QStringList &lines, int at)
{
    const int n = int(lines.size());
    description = valueOf(lines.at(at));
    ++at;
    while (at < n) {
        const QString key = keyOf(lines.at(at));
        if (key == QLatin1String("CONDITIONS")) {
            ++at;
            while (at < n && !endsConditions(keyOf(lines.at(at)))) {
                // Upper-cased before splitting, so condition values compare in upper case.
                const QString line = lines.at(at).toUpper();
                // A comment is no condition (one that never held would hide the situation).
                if (line.trimmed().startsWith(QLatin1String("//"))) {
                    ++at;
                    continue;
                }
                // Rebuilt trimmed around "=": " marr = present " becomes "MARR=PRESENT", and
                // "ACTIVE" becomes "ACTIVE=".
                conditions.add(keyOf(line) + u'=' + valueOf(line));
                ++at;
            }
        } else if (key == QLatin1String("PHRASES")) {
            convention = valueOf(lines.at(at)).toUpper();
            ++at;
        } else if (key == QLatin1String("FORMAL") || key == QLatin1String("INFORMAL")) {
            // When both appear, the later line wins.
            formal = key == QLatin1String("FORMAL");
            ++at;
        } else {
            break;
        }
    }
    return at;
}

void TfamSituation::saveToList(StringList &lines) const
{
    // Written in the order ReadFromList accepts; the conditions block only when there are some.
    lines.add(QStringLiteral("FAMcondition=") + description);
    if (!conditions.isEmpty()) {
        lines.add(QStringLiteral("conditions"));
        for (int i = 0; i < conditions.count(); ++i)
            lines.add(conditions.at(i));
    }
    lines.add(formal ? QStringLiteral("FORMAL") : QStringLiteral("INFORMAL"));
    lines.add(QStringLiteral("PHRASES=") + convention);
    lines.add(QString());
}

// The first GEDCOM condition with a value decides; one without a value is passed over. "GEDCOM=FTM
// LEGACY" with source "legacy" holds, the name being compared upper case as a whole word.
void TfamSituation::CheckThisGedcom(const QString &sourceName)
{
    thisGedcom = true;
    for (int i = 0; i < conditions.count(); ++i) {
        QString tags, value;
        FamConditions::split(conditions.at(i), tags, value);
        if (tags == QLatin1String("GEDCOM") && !value.isEmpty()) {
            thisGedcom = FamConditions::containsWord(value, sourceName.toUpper());
            return;
        }
    }
}

QString TfamSituation::translateTAG(const QString &standardTag) const
{
    // The condition named "@MARR" holds the private tag as its value.
    const int i = conditions.indexOfName(u'@' + standardTag.toUpper());
    return i < 0 ? QString() : conditions.valueFromIndex(i).trimmed();
}

// The subject is a copy, so setting disregardActive below touches only this test.
bool TfamSituation::applicable(FamConditions::Subject subject) const
{
    if (!thisGedcom)
        return false;
    // Counts the running calls on this situation; the destructor undoes the count on every return.
    struct Depth {
        int &depth;
        explicit Depth(int &d) : depth(++d) {}
        ~Depth() { --depth; }
    } depth(applicableDepth);
    // A nested call disregards ACTIVE, so asking whether the relation ended cannot reach ACTIVE
    // again.
    if (applicableDepth > 1)
        subject.disregardActive = true;
    for (int i = 0; i < conditions.count(); ++i)
        if (!FamConditions::holds(conditions.at(i), subject))
            return false;
    return true;
}

QString TfamSituation::rawPhrase(FamPhraseKind kind, QChar sex, bool explicitEnd, bool ended,
                                 TmarriageEndType endType) const
{
    if (!phrases)
        return QString();
    const QString s = sex == u'F' ? QStringLiteral("F") : QStringLiteral("M");
    // A woman's past relation ended by divorce tries "PAST.EXPLEND.F", then "PAST.F", then "PAST".
    if (kind == FamPhraseKind::past) {
        const QString variant = endType == meDivorce ? QStringLiteral("PAST.EXPLEND.")
                              : endType == meDeath   ? QStringLiteral("PAST.NTRLEND.")
                                                     : QString();
        return firstPhrase(*phrases, {variant.isEmpty() ? QString() : variant + s, QStringLiteral("PAST.") + s,
                                      QStringLiteral("PAST")});
    }
    const QString name = kind == FamPhraseKind::current      ? QStringLiteral("FOCUS.")
                       : kind == FamPhraseKind::concurrent ? QStringLiteral("CONCURRENT.")
                                                           : QStringLiteral("FUTURE.");
    // An explicit end wins over a natural one: a man's current relation with an end event tries
    // "FOCUS.EXPLEND.M", then "FOCUS.M"; these kinds have no sexless key.
    const QString variant = explicitEnd ? QStringLiteral("EXPLEND.") : ended ? QStringLiteral("NTRLEND.") : QString();
    return firstPhrase(*phrases, {variant.isEmpty() ? QString() : name + variant + s, name + s});
}

QString TfamSituation::childrenPhrase() const
{
    // One phrase for every sex and end.
    return phrases ? phrases->value(QStringLiteral("CHILDREN")) : QString();
}
