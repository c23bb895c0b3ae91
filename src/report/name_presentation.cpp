#include "report/name_presentation.h"

#include "foundation/sound_alike.h"
#include "model/family.h"
#include "model/individual.h"

#include <algorithm>
#include <initializer_list>

namespace NamePresentation {

namespace {

// Non-empty parts joined with single blanks. Built in one allocation (a single part is shared, not
// copied): a chart of a million boxes asks for a million of these.
QString joined(std::initializer_list<QString> parts)
{
    qsizetype size = 0, nonEmpty = 0;
    const QString *only = nullptr;
    for (const QString &p : parts) {
        if (p.isEmpty())
            continue;
        size += p.size();
        ++nonEmpty;
        only = &p;
    }
    if (nonEmpty <= 1)
        return only ? *only : QString();
    QString result;
    result.reserve(size + nonEmpty - 1);
    for (const QString &p : parts) {
        if (p.isEmpty())
            continue;
        if (!result.isEmpty())
            result += u' ';
        result += p;
    }
    return result;
}

// "a, b"; the comma only when both sides have text.
QString commaJoined(const QString &a, const QString &b)
{
    return a.isEmpty() || b.isEmpty() ? a + b : a + QStringLiteral(", ") + b;
}

bool romanNumeral(QStringView word)
{
    return !word.isEmpty() && std::all_of(word.begin(), word.end(), [](QChar c) { return c == u'I' || c == u'V' || c == u'X'; });
}

// The first given name whole and the initials of the others: "Carl M F".
QString firstAndInitials(const QString &given)
{
    const qsizetype blank = given.indexOf(u' ');
    if (blank < 0)
        return given;
    // initials() starts with a blank before each initial; later names that give no initial
    // ("(Johannes)") leave no blank behind.
    return given.left(blank) + initials(given.mid(blank + 1));
}

} // namespace

QString PrincipalName(const Tindividual *person, int format, const QString &gedcomName)
{
    if (!person)
        return QString();
    const RindiName &n = person->name;
    const QString SUR = n.surname.toUpper(), PRE = n.prefixes().toUpper();
    QString result;
    switch (std::clamp(format, 0, formatCount - 1)) {
    case 0: result = joined({n.givenNames, n.prefixes(), n.surname, n.name3()}); break;
    case 1: result = joined({n.givenNames, n.prefixes(), SUR, n.name3()}); break;
    case 2: result = joined({n.givenNames, PRE, SUR, n.name3()}); break;
    case 3: result = commaJoined(joined({n.prefixes(), SUR, n.name3()}), n.givenNames); break;
    case 4: result = commaJoined(joined({SUR, n.name3(), n.prefixes()}), n.givenNames); break;
    case 5: result = commaJoined(joined({SUR, n.name3()}), joined({n.givenNames, n.prefixes()})); break;
    case 6: result = commaJoined(joined({n.surname, n.name3()}), joined({n.givenNames, n.prefixes()})); break;
    default: result = gedcomName; break;
    }
    if (!n.nickName().isEmpty())
        result += QStringLiteral(" ('") + n.nickName() + QStringLiteral("')");
    return result.isEmpty() ? QStringLiteral("NN") : result;
}

QString plainFullName(const Tindividual *person)
{
    if (!person)
        return QStringLiteral("NN");
    const RindiName &n = person->name;
    return joined({n.givenNames, n.prefixes(), n.surname, n.name3()});
}

QString initials(const QString &text)
{
    static const QString noInitial = QStringLiteral(" (-/<[{");
    QString result;
    for (const QString &word : text.split(u' ')) {
        if (word.isEmpty() || noInitial.contains(word.front()))
            continue;
        result += u' ' + (romanNumeral(word) ? word : QString(word.front()));
    }
    return result;
}

QString BoxNameStyle(int style, const Tindividual *person)
{
    // Style 0 serves every value outside the known styles (a rule row read from a file).
    if (style < 0 || style >= styleCount)
        style = 0;
    if (!person || style == suppressedStyle)
        return QString();
    const RindiName &n = person->name;
    if (style == 5)
        return person->ID;
    if (style == 6)
        return n.nickName().isEmpty() ? QStringLiteral("?") : n.nickName();
    QString result;
    switch (style) {
    case 1: result = joined({initials(n.givenNames).trimmed(), initials(n.prefixes()).trimmed(), initials(n.surname).trimmed()}); break;
    case 2:
        result = firstAndInitials(n.givenNames);
        if (result.isEmpty())
            result = n.nickName();
        if (result.isEmpty())
            result = n.surname;
        break;
    case 3: result = joined({firstAndInitials(n.givenNames), n.prefixes(), n.surname}); break;
    default: result = joined({n.prefixes(), n.surname}); break;
    }
    while (result.startsWith(u' '))
        result.remove(0, 1);
    return result.isEmpty() ? QStringLiteral("NN") : result;
}

bool conditionHolds(int condition, const Tindividual &person, const RuleContext &context)
{
    switch (condition) {
    case 0: return true;
    case 1: return person.deathYr() <= 0 && person.birthYr() > context.currentYear - 100;
    case 2: return person.sex == u'M';
    case 3: return person.sex == u'F';
    case 4: {
        const QString &s = person.name.surname;
        if (s.isEmpty() || context.probandSurname.isEmpty())
            return false;
        return s.compare(context.probandSurname, Qt::CaseInsensitive) == 0 || SoundAlike::soundsAlike(s, context.probandSurname);
    }
    case 5: return person.NrOfChildren() == 0;
    case 6: return !person.name.nickName().isEmpty();
    default: return false;
    }
}

int determineNameStyleIndex(const Tindividual &person, const RuleContext &context)
{
    for (int i = 0; i < ruleRows && i < context.conditions.size(); ++i)
        if (conditionHolds(context.conditions[i], person, context))
            return i;
    return 0;
}

int boxStyleOf(const Tindividual &person, const RuleContext &context)
{
    // An explicit style 4 hides the name in the box as in the report, rather than leaving the box
    // to the rule table.
    if (person.nameStyle >= 0)
        return std::min<int>(person.nameStyle, styleCount - 1);
    // A style of the rule table outside the known ones (a damaged file) counts as style 0, as the
    // box draws it.
    const int row = determineNameStyleIndex(person, context);
    const int style = row < context.styles.size() ? context.styles[row] : 0;
    return style >= 0 && style < styleCount ? style : 0;
}

QString ShowBoxName(const Tindividual *person, const RuleContext &context)
{
    return person ? BoxNameStyle(boxStyleOf(*person, context), person) : QString();
}

QStringList ListBoxNameStyles(const Tindividual *person, const QString &suppressNameText)
{
    QStringList list;
    for (int style = 0; style < styleCount; ++style) {
        const QString name = BoxNameStyle(style, person);
        list << (name.isEmpty() ? suppressNameText : name);
    }
    return list;
}

} // namespace NamePresentation
