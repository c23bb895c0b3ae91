/*
 * Tests TlanguageXlator, which holds "words=replacement" rules and applies them where two texts
 * meet. A rule of n words is filed once for each of its n-1 word boundaries, in a cell keyed by
 * the last letter before the boundary and the first letter after it. join() checks the cell at the
 * seam of the two texts and keeps the case of what it replaces. The tests cover word-start rules
 * marked by "*", refused and duplicate rules, deletion, joining helpers and placeholders, rules
 * holding mark-up, saving and merging rule sections, and the French defaults read from the data
 * folder.
 */
#include "report/language_rules.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Rules are added one by one, so every case goes through addRule's checks and filing.
TlanguageXlator withRules(const QStringList &rules)
{
    TlanguageXlator x;
    for (const QString &r : rules)
        x.addRule(r);
    return x;
}

TEST(LanguageRules, JoinTable)
{
    // The rule "a b c=x" is filed twice, as "a"+"b c" and as "a b"+"c"; the doubled blanks in "van
    // der   berg" collapse, so the rule still matches "van der"+"berg".
    const TlanguageXlator x = withRules({QStringLiteral("we are=we're"), QStringLiteral("de le=du"),
                                         QStringLiteral("a b c=x"), QStringLiteral("la église=l'église"),
                                         QStringLiteral("1 er=1er"), QStringLiteral("van  der   berg=vdBerg")});
    struct Row {
        const char *name, *t1, *t2, *want;
    } rows[] = {
        {"plain", "Jan", "Smit", "Jan Smit"},
        {"contraction", "we", "are here", "we're here"},
        {"capital first", "We", "are", "We're"},
        {"capital first of two", "De", "le roi", "Du roi"},
        {"all capitals", "DE", "LE", "DU"},
        {"word boundary on the right", "Marie de", "Lemaire", "Marie de Lemaire"},
        {"word boundary on the left", "Ode", "le", "Ode le"},
        {"three words, first split", "a", "b c d", "x d"},
        {"three words, second split", "y a b", "c", "y x"},
        {"elision in the [ column", "la", "église", "l'église"},
        {"digit in the [ row", "1", "er", "1er"},
        {"doubled blanks in a rule", "van der", "berg", "vdBerg"},
        {"empty first", "", "are", "are"},
        {"empty second", "we", "", "we"},
    };
    // SCOPED_TRACE puts the row's name into each failure, so a failing row can be told apart.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(x.join(QString::fromUtf8(row.t1), QString::fromUtf8(row.t2)), QString::fromUtf8(row.want));
    }
}

// A second part ending in "*" is the start of a word: French elision before a vowel, next to the
// contractions of whole words.
TEST(LanguageRules, WordStartRules)
{
    // A "*" ending the second part matches any word that starts with those letters, for example
    // "e*" matching "Emmett". Without the star, "la e" matches only the word "e", so "la"+"eau"
    // stays unjoined.
    const TlanguageXlator x = withRules({QStringLiteral("de e*=d'e"), QStringLiteral("de é*=d'é"),
                                         QStringLiteral("de le=du"), QStringLiteral("à le=au"),
                                         QStringLiteral("à les=aux"), QStringLiteral("la e=l'e")});
    struct Row {
        const char *name, *t1, *t2, *want;
    } rows[] = {
        {"elision before a name", "fils de", "Emmett Ashdown", "fils d'Emmett Ashdown"},
        {"elision before an accented capital", "fille de", "Émile", "fille d'Émile"},
        {"elision in capitals", "FILS DE", "EMMETT", "FILS D'EMMETT"},
        {"the word alone", "de", "e", "d'e"},
        {"no vowel, no elision", "fils de", "Jean", "fils de Jean"},
        {"the left part stays a whole word", "fils Ode", "Emmett", "fils Ode Emmett"},
        {"contraction of whole words", "né à", "Le Havre", "né au Havre"},
        {"plural contraction", "à", "Les Andelys", "aux Andelys"},
        {"a name starting like the article", "né à", "Lens", "né à Lens"},
        {"without the star a rule takes whole words", "la", "eau", "la eau"},
    };
    // Each row joins t1 and t2 and compares the result; case follows the input, so "FILS
    // DE"+"EMMETT" gives capitals throughout.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(x.join(QString::fromUtf8(row.t1), QString::fromUtf8(row.t2)), QString::fromUtf8(row.want));
    }
}

TEST(LanguageRules, InvalidRulesAreIgnoredAndDuplicatesKeptOnce)
{
    // "abc=x" has no blank, so it has no boundary to file under; "a b=" has no replacement and "no
    // equals sign" has no "=". All three are dropped, and the second "de le=du" is kept only once.
    TlanguageXlator x = withRules({QStringLiteral("abc=x"), QStringLiteral("a b="), QStringLiteral("no equals sign"),
                                   QStringLiteral("de le=du"), QStringLiteral("de le=du"), QStringLiteral("a b c=x")});
    // saveToString writes each kept rule in double quotes, separated by commas, with "a b c=x"
    // before "de le=du".
    EXPECT_EQ(x.saveToString(), QStringLiteral("\"a b c=x\",\"de le=du\""));
    // Cell (4, 11) counts from A = 0, so it is E/L: the last letter of "de" and the first letter
    // of "le".
    EXPECT_EQ(x.cell(4, 11)->count(), 1); // E/L
    EXPECT_EQ(x.cell(0, 1)->count(), 1);  // A/B: "a" + "b c"
    EXPECT_EQ(x.cell(1, 2)->count(), 1);  // B/C: "a b" + "c"
}

TEST(LanguageRules, DeletingARuleRemovesEveryFiling)
{
    TlanguageXlator x = withRules({QStringLiteral("a b c=x"), QStringLiteral("de le=du")});
    // The doubled blank in the text passed to deleteRule still matches the stored rule, so blanks
    // are compared after collapsing.
    x.deleteRule(QStringLiteral("a  b c=x"));
    // Once a cell's last rule is gone, cell() returns nullptr rather than an empty list.
    EXPECT_EQ(x.cell(0, 1), nullptr);
    EXPECT_EQ(x.cell(1, 2), nullptr);
    // With the rule deleted, join only puts a blank between the parts.
    EXPECT_EQ(x.join(QStringLiteral("a b"), QStringLiteral("c")), QStringLiteral("a b c"));
    EXPECT_EQ(x.saveToString(), QStringLiteral("\"de le=du\""));
}

TEST(LanguageRules, JoinHelpersAndPlaceholders)
{
    const TlanguageXlator x = withRules({QStringLiteral("de le=du")});
    // Rules apply only when the separator is a single blank; with ", " between the words, "de" and
    // "le" are left as they are.
    EXPECT_EQ(x.joinWithSeparator(QStringLiteral("de"), QStringLiteral(", "), QStringLiteral("le")), QStringLiteral("de, le"));
    EXPECT_EQ(x.joinWithSeparator(QStringLiteral("de"), QStringLiteral(" "), QStringLiteral("le")), QStringLiteral("du"));
    // Empty parts are skipped before joining, so "fils de" meets "le roi" directly and becomes
    // "fils du roi".
    EXPECT_EQ(x.joinNonEmpty(QStringLiteral(" "), {QString(), QStringLiteral("fils de"), QString(), QStringLiteral("le roi")}),
              QStringLiteral("fils du roi"));
    struct Row {
        const char *name, *text, *value, *want;
    } rows[] = {
        {"rule at the left blank", "fils de @ roi", "le", "fils du roi"},
        {"empty value leaves one blank", "born @ in Delft", "", "born in Delft"},
        {"placeholder starts the text", "@ in Delft", "1820", "1820 in Delft"},
        {"placeholder ends the text", "born @", "1820", "born 1820"},
        {"no blank beside it", "(@)", "1820", "(1820)"},
        {"absent placeholder", "born", "1820", "born"},
        {"first occurrence only", "@ and @", "1", "1 and @"},
    };
    // substitutePlaceholder replaces only the first "@". It joins the value with its neighbours
    // under the rules, and with an empty value the two blanks around the "@" merge into one.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(x.substitutePlaceholder(QString::fromUtf8(row.text), QStringLiteral("@"), QString::fromUtf8(row.value)),
                  QString::fromUtf8(row.want));
    }
}

// A project's rule that would put mark-up into the pages is kept as written but never applied.
TEST(LanguageRules, ARuleWithMarkUpIsKeptButNotApplied)
{
    // The second rule shows that ordinary rules still apply next to the mark-up rule: "a"+"a pear"
    // gives "an a pear".
    const TlanguageXlator x = withRules({QStringLiteral("de le=<script>alert(1)</script>"), QStringLiteral("a a=an a")});
    EXPECT_EQ(x.join(QStringLiteral("de"), QStringLiteral("le roi")), QStringLiteral("de le roi"));
    EXPECT_EQ(x.join(QStringLiteral("a"), QStringLiteral("a pear")), QStringLiteral("an a pear"));
    EXPECT_TRUE(x.saveToString().contains(QStringLiteral("<script>")));
}

TEST(LanguageRules, SectionRoundTripAndMerge)
{
    // The replacement "x, y" holds a comma inside the quotes, so this round trip also checks that
    // a comma in a rule is not taken as a separator between rules.
    TlanguageXlator x = withRules({QStringLiteral("we are=we're"), QStringLiteral("a b c=x, y")});
    StringList lines;
    lines.add(QStringLiteral("[general/D]"));
    x.saveToStringList(lines);
    lines.add(QStringLiteral("[phrases]"));
    TlanguageXlator y;
    StringList section;
    // lines[2] is taken as the saved rules line; only that line goes to y.
    section.add(lines[2]);
    y.importFromStringList(section, false);
    EXPECT_EQ(y.saveToString(), x.saveToString());

    StringList other;
    other.add(QStringLiteral("LanguageRules=\"de le=du\""));
    // Importing with true merges the new rule into the existing ones, so the "we are" rule
    // survives.
    y.importFromStringList(other, true);
    EXPECT_EQ(y.join(QStringLiteral("we"), QStringLiteral("are")), QStringLiteral("we're"));
    EXPECT_EQ(y.join(QStringLiteral("de"), QStringLiteral("le")), QStringLiteral("du"));
    // Importing with false replaces the rules, so "we"+"are" is no longer contracted.
    y.importFromStringList(other, false);
    EXPECT_EQ(y.join(QStringLiteral("we"), QStringLiteral("are")), QStringLiteral("we are"));

    // clearFromStringList removes the lines the save wrote, leaving only the two section headers.
    TlanguageXlator::clearFromStringList(lines);
    ASSERT_EQ(lines.count(), 2);
    EXPECT_EQ(lines[1], QStringLiteral("[phrases]"));
}

// The French defaults: a word with a mute h after "à le" or "de le" is elided, not contracted
// ("à l'hôpital", never "au hôpital"), also once the rules have been saved (sorted) and read back;
// the contractions before other words stay.
TEST(LanguageRules, FrenchMuteHAfterAnArticleIsElidedBeforeTheContraction)
{
    // TELLAVINE_DATA_DIR is a compile-time path; the test fails at once if the defaults file
    // cannot be opened.
    QFile file(QStringLiteral(TELLAVINE_DATA_DIR "/languages/french/KQdefaults.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString rules;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (line.startsWith(QLatin1String("LanguageRules=")))
            rules = line.mid(14).trimmed();
    ASSERT_FALSE(rules.isEmpty());
    TlanguageXlator loaded;
    loaded.loadFromString(rules);
    TlanguageXlator saved;
    // saved holds the rules after a save (which sorts them) and a reload, so both orders are
    // checked.
    saved.loadFromString(loaded.saveToString());
    struct Row {
        const char *t1, *t2, *want;
    } rows[] = {
        {"mort à", "le hôpital", "mort à l'hôpital"},
        {"directeur de", "le hôpital", "directeur de l'hôpital"},
        {"à", "le hôtel de ville", "à l'hôtel de ville"},
        {"de", "le hiver", "de l'hiver"},
        {"à", "le hospice", "à l'hospice"},
        {"À", "le hommes", "À l'hommes"},
        {"mort à le", "hôpital", "mort à l'hôpital"},
        {"né à", "le Havre", "né au Havre"},
        {"fils de", "le maire", "fils du maire"},
        {"fils de", "Henri", "fils d'Henri"},
    };
    // Every row runs against both copies; a difference means the result depends on the order of
    // the rules.
    for (const TlanguageXlator *x : {&loaded, &saved})
        for (const Row &row : rows) {
            SCOPED_TRACE(row.t2);
            EXPECT_EQ(x->join(QString::fromUtf8(row.t1), QString::fromUtf8(row.t2)), QString::fromUtf8(row.want));
        }
}

} // namespace
