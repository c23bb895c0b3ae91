/*
 * Tests the NamePresentation functions on Tindividual values built in memory. PrincipalName
 * renders a name in one of formatCount formats. BoxNameStyle renders it in one of styleCount box
 * styles. In a RuleContext, the conditions pick the first table row that holds, and that row's
 * style is what ShowBoxName uses, unless the person's own nameStyle overrides it. Each function is
 * also checked on out-of-range numbers, empty names and a null person, and TnameSplitter is
 * checked separately.
 */
#include "report/name_presentation.h"

#include "model/individual.h"
#include "model/split_name.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace NamePresentation;

// Each test person has the ID "I1"; BoxStyles changes it to "I7" so that the ID style can be seen.
std::unique_ptr<Tindividual> person(const QString &given, const QString &prefixes, const QString &surname, const QString &suffix = QString(),
                   const QString &nick = QString())
{
    auto p = std::make_unique<Tindividual>(QStringLiteral("I1"));
    p->name.givenNames = given;
    p->name.setPrefixes(prefixes);
    p->name.surname = surname;
    p->name.setName3(suffix);
    p->name.setNickName(nick);
    return p;
}

TEST(NamePresentation, PrincipalNameFormats)
{
    const auto p = person(QStringLiteral("Ludwig"), QStringLiteral("von"), QStringLiteral("Beethoven"), QStringLiteral("Jr"));
    const char *want[] = {"Ludwig von Beethoven Jr", "Ludwig von BEETHOVEN Jr", "Ludwig VON BEETHOVEN Jr",
                          "von BEETHOVEN Jr, Ludwig", "BEETHOVEN Jr von, Ludwig", "BEETHOVEN Jr, Ludwig von",
                          "Beethoven Jr, Ludwig von", "Ludwig /von Beethoven/ Jr"};
    // Formats 0 to 6 arrange the parts, and format 7 returns the raw name passed as the third
    // argument.
    for (int format = 0; format < formatCount; ++format) {
        SCOPED_TRACE(format);
        EXPECT_EQ(PrincipalName(p.get(), format, QStringLiteral("Ludwig /von Beethoven/ Jr")), QString::fromUtf8(want[format]));
    }
    // A format read from a damaged file is clamped, not used as an index.
    EXPECT_EQ(PrincipalName(p.get(), 42, QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(PrincipalName(p.get(), -3), QStringLiteral("Ludwig von Beethoven Jr"));

    const auto surnameOnly = person(QString(), QString(), QStringLiteral("Smith"), QString(), QStringLiteral("Lou"));
    // With no given names, format 3 omits the comma and shows the nickname as "('Lou')".
    EXPECT_EQ(PrincipalName(surnameOnly.get(), 3), QStringLiteral("SMITH ('Lou')")); // no comma with one side empty
    const auto nobody = person(QString(), QString(), QString());
    // A person with no name parts gets "NN". A null person gives an empty string from
    // PrincipalName but "NN" from plainFullName.
    EXPECT_EQ(PrincipalName(nobody.get(), 0), QStringLiteral("NN"));
    EXPECT_EQ(PrincipalName(nullptr, 0), QString());
    EXPECT_EQ(plainFullName(nullptr), QStringLiteral("NN"));
}

TEST(NamePresentation, BoxStyles)
{
    auto carl = person(QStringLiteral("Carl Maria Friedrich"), QStringLiteral("von"), QStringLiteral("Weber"),
                              QString(), QStringLiteral("Charlie"));
    carl->ID = QStringLiteral("I7");
    const char *want[] = {"von Weber", "C M F v W", "Carl M F", "Carl M F von Weber", "", "I7", "Charlie"};
    // Styles in order: prefix and surname; all initials; first name and initials; the same plus
    // prefix and surname; nothing; the ID; the nickname.
    for (int style = 0; style < styleCount; ++style) {
        SCOPED_TRACE(style);
        EXPECT_EQ(BoxNameStyle(style, carl.get()), QString::fromUtf8(want[style]));
    }
    // Any other value is style 0.
    EXPECT_EQ(BoxNameStyle(9, carl.get()), QStringLiteral("von Weber"));
    EXPECT_EQ(BoxNameStyle(-1, carl.get()), QStringLiteral("von Weber"));
    // A later given name that gives no initial leaves no blank behind.
    auto jean = person(QStringLiteral("Jean (Johannes)"), QString(), QStringLiteral("Smith"));
    // "(Johannes)" gives no initial, so styles 2 and 3 show no trailing initial and no extra
    // blank.
    EXPECT_EQ(BoxNameStyle(2, jean.get()), QStringLiteral("Jean"));
    EXPECT_EQ(BoxNameStyle(3, jean.get()), QStringLiteral("Jean Smith"));

    struct Row {
        const char *name, *given, *surname, *nick;
        int style;
        const char *want;
    } rows[] = {
        {"one blank between first name and initials", "Carl Maria", "Weber", "", 2, "Carl M"},
        {"bracketed word gives no initial", "Jean (Johannes)", "Weber", "", 1, "J W"},
        {"Roman numeral stays whole", "Henry VIII", "Tudor", "", 1, "H VIII T"},
        {"style 2 falls back to the nickname", "", "Weber", "Lou", 2, "Lou"},
        {"style 2 falls back to the surname", "", "Weber", "", 2, "Weber"},
        {"no nickname", "Carl", "Weber", "", 6, "?"},
        {"nothing to show", "", "", "", 0, "NN"},
    };
    // In these rows, "?" marks a missing nickname and "NN" a name with nothing in it.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const auto p = person(QString::fromUtf8(row.given), QString(), QString::fromUtf8(row.surname), QString(),
                                     QString::fromUtf8(row.nick));
        EXPECT_EQ(BoxNameStyle(row.style, p.get()), QString::fromUtf8(row.want));
    }
    // The list has one entry per style; style 4 renders empty, so it shows the placeholder text
    // passed in.
    const QStringList list = ListBoxNameStyles(carl.get(), QStringLiteral("(no name)"));
    ASSERT_EQ(list.size(), styleCount);
    EXPECT_EQ(list[4], QStringLiteral("(no name)"));
}

TEST(NamePresentation, RuleTableAndExplicitStyles)
{
    // The table is read row by row, and the first row whose condition holds gives the style. Code
    // 0 holds for everyone, so row 3 catches the rest.
    RuleContext context;
    context.currentYear = 2024;
    context.probandSurname = QStringLiteral("Weber");
    // Living -> style 2, women -> 1, proband's name -> 3, everybody else -> 0.
    context.conditions = {1, 3, 4, 0, 0, 0};
    context.styles = {2, 1, 3, 0, 0, 0};

    auto living = person(QStringLiteral("Anna Maria"), QString(), QStringLiteral("Smit"));
    // A birth in 1980 counts as living against the current year 2024 minus 100.
    living->LbirthYr = 1980;
    auto woman = person(QStringLiteral("Clara"), QString(), QStringLiteral("Smit"));
    woman->sex = u'F';
    woman->LbirthYr = 1850;
    // The surname "WEBER" matches the proband's "Weber" regardless of case.
    auto kin = person(QStringLiteral("Carl"), QString(), QStringLiteral("WEBER"));
    kin->sex = u'M';
    auto other = person(QStringLiteral("Jan"), QStringLiteral("van"), QStringLiteral("Dijk"));
    other->LbirthYr = 1924; // not above 2024 - 100
    other->sex = u'M';

    struct Row {
        const char *name;
        const Tindividual *p;
        int row;
        const char *box;
    } rows[] = {
        {"alive", living.get(), 0, "Anna M"},
        {"female", woman.get(), 1, "C S"},
        {"proband's surname", kin.get(), 2, "Carl WEBER"},
        {"everybody", other.get(), 3, "van Dijk"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // determineNameStyleIndex returns the row that was chosen; ShowBoxName renders with that
        // row's style.
        EXPECT_EQ(determineNameStyleIndex(*r.p, context), r.row);
        EXPECT_EQ(ShowBoxName(r.p, context), QString::fromUtf8(r.box));
    }

    // A non-negative nameStyle overrides the table: 5 shows the ID, and 4 hides the name.
    other->nameStyle = 5;
    EXPECT_EQ(ShowBoxName(other.get(), context), QStringLiteral("I1"));
    other->nameStyle = 4; // hidden in reports and in the box alike
    EXPECT_EQ(ShowBoxName(other.get(), context), QString());
    other->nameStyle = 99;
    EXPECT_EQ(ShowBoxName(other.get(), context), QStringLiteral("?")); // clamped to style 6
    // -1 means there is no personal style, so the rule table decides again.
    other->nameStyle = -1;
    const QList<int> styles = context.styles;
    // The old styles are saved and restored afterwards, so this change to the table stays inside
    // this check.
    context.styles[3] = 9; // a rule-table style no box knows: the box and its number say style 0
    EXPECT_EQ(boxStyleOf(*other, context), 0);
    EXPECT_EQ(ShowBoxName(other.get(), context), QStringLiteral("van Dijk"));
    context.styles = styles;

    context.conditions = {5, 6, 2, 0, 0, 0};
    // The first row's code holds for a person who has no families, so row 0 is chosen.
    EXPECT_EQ(determineNameStyleIndex(*other, context), 0); // no families: childless
    context.conditions = {7, 6, 9, 0, 0, 0};
    // None of the first three codes holds for this person, so the row-3 code 0 decides.
    EXPECT_EQ(determineNameStyleIndex(*other, context), 3); // unknown codes never hold
}

TEST(NamePresentation, SplitNameWithoutWordBeforeNumeral)
{
    // The splitter knows only "van" as a prefix. "III //" has an empty slashed surname, yet the
    // numeral ends up as the surname and the given names stay empty.
    const TnameSplitter splitter({QStringLiteral("van")});
    const RsplitName n = splitter.SplitName(QStringLiteral("III //"));
    EXPECT_EQ(n.surname.compare(QStringLiteral("III"), Qt::CaseInsensitive), 0);
    EXPECT_TRUE(n.givenNames.isEmpty());
    // A known prefix before the slashed surname goes to prefixes and is kept out of the surname.
    const RsplitName m = splitter.SplitName(QStringLiteral("Jan van /Dijk/"));
    EXPECT_EQ(m.prefixes, QStringLiteral("van"));
    EXPECT_EQ(m.surname, QStringLiteral("Dijk"));
}

} // namespace
