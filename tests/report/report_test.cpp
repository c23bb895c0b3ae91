#include "report/report.h"

#include "report/report_text.h"
#include "report/report_variants.h"
#include "report_fixture.h"
#include "gedcom/qstring_printer.h"

#include "model/family.h"
#include "model/individual.h"
#include "report/fam_situation_list.h"
#include "report/language_rules.h"
#include "report/name_presentation.h"
#include "model/name_list.h"

namespace {

class ReportTest : public ReportFixture {
protected:
    void SetUp() override { open("report/family.ged"); }
};

TEST_F(ReportTest, LifeSentences)
{
    struct Row {
        const char *name;
        const char *id;
        int birthBapt;
        const char *birthPhrase; // empty: the fixture's
        const char *expected;
    } rows[] = {
        {"repeat wording", "I3", 0, "", "He was born on 12 March 1820 in Delft, died on 3 April 1880 there, son of William Smith and Mary Jones."},
        {"without a mother", "I9", 0, "", "She was born on 2 February 1825 in Delft, daughter of Tom Green."},
        {"baptism elsewhere, place only", "I9", 1, "", "She was born on 2 February 1825 in Delft, was baptised in Gouda, daughter of Tom Green."},
        {"baptism elsewhere, in full", "I9", 2, "", "She was born on 2 February 1825 in Delft, was baptised on 5 February 1825 in Gouda, daughter of Tom Green."},
        {"baptism always", "I7", 3, "", "She was born on 1 January 1800 in Leiden, was baptised on 3 January 1800 there, daughter of William Smith and Mary Jones (adopted)."},
        {"baptism in the birth place", "I7", 1, "", "She was born on 1 January 1800 in Leiden, daughter of William Smith and Mary Jones (adopted)."},
        // Never his words for her: the birth untold, the baptism tells when she came.
        {"a phrase without a female form", "I9", 0, "born @", "She was baptised on 5 February 1825 in Gouda, daughter of Tom Green."},
        {"the next phrase keeps the subject", "I7", 3, "born @", "She was baptised on 3 January 1800 in Leiden, daughter of William Smith and Mary Jones (adopted)."},
        {"a death known to have happened", "I11", 0, "", "He died."},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        g().birthBaptCombi = row.birthBapt;
        g().BIRTphrase = *row.birthPhrase ? QString::fromLatin1(row.birthPhrase) : QStringLiteral("{he }was born @/{she }was born @");
        EXPECT_EQ(ReportText::finishSentence(report().showLife(person(row.id), false)).toStdString(), std::string(row.expected));
    }
    // The phrase that lacked a female form is named in the message list, so the user can mend it.
    EXPECT_TRUE(session.program().messages.lines().join(u'\n').contains(QLatin1String("\"born @\"")))
        << qPrintable(session.program().messages.lines().join(u'\n'));
}

TEST_F(ReportTest, RelationsAreNumberedOnlyWhenThereAreTwo)
{
    g().includeItems |= ReportItems::partnerDetails | ReportItems::partnerLife;
    const QString first = report().ShowRelation(0, person("I3"), QString(), false, false);
    const QString second = report().ShowRelation(1, person("I3"), QString(), false, false);
    EXPECT_TRUE(first.contains(QLatin1String("(1)")) && first.contains(QLatin1String("Anna Brown"))) << first.toStdString();
    EXPECT_TRUE(second.contains(QLatin1String("(2)")) && second.contains(QLatin1String("Clara White"))) << second.toStdString();
    // A relation starts its own sentence with the first-mention part of its phrase; the partner's
    // life follows without its subject.
    EXPECT_EQ(first.toStdString(), "He wed (1) Anna Brown in 1845, was born in 1822, died in 1850.");
    const QString only = report().ShowRelation(0, person("I8"), QString(), false, false);
    EXPECT_FALSE(only.contains(u'#') || only.contains(QLatin1String("(1)")) || only.contains(u'$')) << only.toStdString();
    // With the partner's own entry elsewhere on the page: the reference, and no details.
    const QString referred = report().ShowRelation(0, person("I3"), QStringLiteral(" (see 4)"), false, false);
    EXPECT_EQ(referred.toStdString(), "He wed (1) Anna Brown in 1845 (see 4).");
    EXPECT_FALSE(referred.contains(QLatin1String("1822")));
}

TEST_F(ReportTest, PartnersOtherRelationsKeepTheirNamesWhateverTheSex)
{
    g().includeItems |= ReportItems::partnerDetails | ReportItems::partnerRelations;
    person("I6")->sex = u'?';
    const QString text = report().ShowRelation(1, person("I3"), QString(), false, false);
    EXPECT_TRUE(text.contains(QLatin1String("Paul Black"))) << text.toStdString();
    // Paul's marriage to Clara followed hers to John: not "at the same time" without overlapping dates.
    const QString fromPaul = report().ShowRelation(0, person("I8"), QString(), false, false);
    EXPECT_TRUE(fromPaul.contains(QLatin1String("John Smith"))) << fromPaul.toStdString();
}

TEST_F(ReportTest, ChildrenRowsHonourPrivacy)
{
    g().includeItems |= ReportItems::children;
    g().doHTMLstyle = true;
    Tfamily *second = person("I3")->getFAMS(1);
    // Lily (born 1995) may be alive: the birth year and "a daughter" only.
    g().revealRules = 6;
    QString rows = report().showChildren(*second);
    EXPECT_TRUE(rows.contains(QLatin1String("<td class=d align=right>1995"))) << rows.toStdString();
    EXPECT_TRUE(rows.contains(QLatin1String("A daughter"))) << rows.toStdString();
    g().revealRules = 0;
    EXPECT_EQ(report().showChildren(*second), QString());
    g().revealRules = 7;
    EXPECT_TRUE(report().showChildren(*second).contains(QLatin1String("Lily Smith")));

    // An adopted child is marked, and the page's child reference follows the name.
    report().onChildReference = [](const Tindividual &child) { return QStringLiteral("[see ") + child.ID + u']'; };
    rows = report().showChildren(*person("I1")->getFAMS(0));
    EXPECT_TRUE(rows.startsWith(QLatin1String("<table cellpadding=0 cellspacing=0><tr><td class=d>"))) << rows.toStdString();
    EXPECT_TRUE(rows.contains(QLatin1String("<td class=d>Rose Smith (adopted)&nbsp;&nbsp;[see I7]</tr>"))) << rows.toStdString();
    EXPECT_TRUE(rows.contains(QLatin1String("<td class=d align=right>1820<td class=d>&nbsp;&nbsp;-&nbsp;&nbsp;<td class=d align=right>1880")))
        << rows.toStdString();
}

TEST_F(ReportTest, PlainChildrenRowsHaveSingleBlanks)
{
    g().includeItems |= ReportItems::children;
    Tfamily &parents = *person("I1")->getFAMS(0);
    const auto rows = [&] { return report().showChildren(parents).section(QStringLiteral("\r\n"), 1); };
    EXPECT_EQ(rows().toStdString(), "1800 - Rose Smith (adopted)\r\n1820 - 1880 John Smith\r\n"); // Rose: no death
    g().childBirth = g().childDeath = 2; // no years at all
    EXPECT_EQ(rows().toStdString(), "Rose Smith (adopted)\r\nJohn Smith\r\n");
}

TEST_F(ReportTest, NoteTruncation)
{
    g().includeItems |= ReportItems::notes;
    g().NOTEtruncReport = true;
    const qsizetype before = session.program().messages.count();
    struct Row {
        int treatment;
        const char *expected;
    } rows[] = {
        {0, " [note: This note is certainly longer than fifty characters. It goes on.]"},
        {1, " [note: This note is certainly longer than fifty character...]"},
        {2, " [note: This note is certainly longer than fifty characters....]"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.treatment);
        g().notesTreatment = row.treatment;
        EXPECT_EQ(report().showNOTE(person("I3")).toStdString(), std::string(row.expected));
    }
    EXPECT_EQ(session.program().messages.count(), before + 1); // the same message twice shows once
}

TEST_F(ReportTest, NoteRecordWithItsTextOnTheRecordLine)
{
    g().includeItems |= ReportItems::notes;
    EXPECT_EQ(report().showNOTE(person("I5")).toStdString(), " [note: He kept the mill - at Gouda.]");
}

TEST_F(ReportTest, LifespanSuffixes)
{
    EXPECT_EQ(report().lifespanSuffix(person("I3")), QStringLiteral(" (1820-1880)"));
    EXPECT_EQ(report().lifespanSuffix(person("I10")), QStringLiteral(" (1995)"));
    EXPECT_EQ(report().lifespanSuffix(person("I11")), QString()); // "DEAT Y" has no year
    g().doHTMLstyle = true;
    person("I11")->deathRef->date.year = 1870;
    EXPECT_EQ(report().lifespanSuffix(person("I11")), QStringLiteral(" (&dagger;1870)"));
}

TEST_F(ReportTest, EndnotesAndSources)
{
    g().includeItems |= ReportItems::notes | ReportItems::sources;
    EXPECT_EQ(report().References(), QString());
    const QString inline_ = report().showBirth(person("I3"));
    EXPECT_TRUE(inline_.endsWith(QLatin1String("in Delft [source: Register of Delft]"))) << inline_.toStdString();
    g().doHTMLstyle = true;
    g().NOTEasEndnote = g().SOURCEasEndnote = true;
    const QString text = report().showINDIgeneral(person("I3"), false);
    EXPECT_TRUE(text.contains(QLatin1String("<sup><a href=\"#SOURCE1\" title=\"source:1\">{1}</a></sup>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("<sup><a href=\"#NOTE1\" title=\"note:1\">(1)</a></sup>"))) << text.toStdString();
    const QString refs = report().References();
    EXPECT_TRUE(refs.startsWith(QLatin1String("<HR><table><tr><td colspan=2><font color=maroon>Notes</font>")));
    EXPECT_TRUE(refs.contains(QLatin1String("<a name=\"NOTE1\">1&nbsp;&nbsp;</a><td>This note")));
    EXPECT_TRUE(refs.contains(QLatin1String(" [<a href=\"#I3\">I3</a>]")));
    EXPECT_TRUE(refs.contains(QLatin1String("<a name=\"SOURCE1\">1&nbsp;&nbsp;</a><td>Register of Delft")));
}

TEST_F(ReportTest, TooltipIsPlainAndLeavesThePageListsAlone)
{
    g().includeItems = -1;
    g().doHTMLstyle = true;
    g().NOTEasEndnote = g().SOURCEasEndnote = true;
    g().suppressRules = 31;
    TnameList &names = session.program().names;
    names.reportReference = person("I1");
    TtooltipReport tooltip(*context);
    const QString text = tooltip.showINDIgeneral(person("I3"), true);
    EXPECT_FALSE(text.contains(u'<') || text.contains(QLatin1String("&nbsp;"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("[note: This note"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("Peter Smith"))); // no children
    // A living person is not hidden in a hint.
    EXPECT_TRUE(tooltip.showINDIgeneral(person("I10"), false).startsWith(QLatin1String("Lily Smith")));
    EXPECT_EQ(names.count(), 0);
    EXPECT_TRUE(lists.notes.isEmpty() && lists.sources.isEmpty());
    // The page report does collect.
    report().showINDIgeneral(person("I3"), false);
    EXPECT_GT(names.count(), 0);
    names.reportReference = nullptr;
}

TEST_F(ReportTest, HiddenPrincipalShowsTheBirthYearOnly)
{
    g().includeItems |= ReportItems::sources;
    g().revealRules = 7;
    EXPECT_EQ(report().showINDIgeneral(person("I10"), false), QStringLiteral("Lily Smith\r\nShe was born in 1995."));
    g().revealRules = 6;
    EXPECT_EQ(report().showINDIgeneral(person("I10"), false), QString());
    // In a relation the hidden partner is the person phrase, without details.
    EXPECT_EQ(report().ShowSuppressedName(person("I10"), imPartner, QString()), QStringLiteral("a private woman"));
}

TEST_F(ReportTest, NameRuleAccessors)
{
    for (int row = 0; row < 6; ++row) {
        report().SetnameConditions(row, row == 1 ? 3 : 0); // row 1: women
        report().SetnameStyles(row, row);
    }
    report().SetnameStyles(9, 4); // no such row
    EXPECT_EQ(report().getnameConditions(1), 3);
    EXPECT_EQ(report().getnameStyles(5), 5);
    EXPECT_EQ(report().getnameStyles(9), 0);
    EXPECT_EQ(g().nameStyles.size(), 6);
    EXPECT_EQ(report().determineNameStyleIndex(*person("I3"), QString()), 0);
    report().SetnameConditions(0, 3);
    EXPECT_EQ(report().determineNameStyleIndex(*person("I4"), QString()), 0);
    EXPECT_TRUE(Treport::SimilarNames(person("I3"), person("I5")));   // Smith, Smith
    EXPECT_FALSE(Treport::SimilarNames(person("I3"), person("I4")));  // Smith, Brown
    EXPECT_FALSE(Treport::SimilarNames(person("I3"), nullptr));
}

// A family phrase comes from a project file, which travels between users: on a page neither the
// phrase nor the values filled into it carry mark-up.
TEST_F(ReportFixture, FamilyPhraseAndTheFilledValuesAreEscaped)
{
    open("report/hostile.ged");
    g().doHTMLstyle = true;
    context->situations.loadFromList({"CONVENTION = TAGGED", "FOCUS.M={he }<i>wed</i> # $ in @MARR.PLAC", "",
                                      "FAMcondition=Any", "FORMAL", "PHRASES=TAGGED", ""},
                                     false, QString());
    const QString text = report().ShowRelation(0, person("../I1"), QString(), false, false);
    EXPECT_TRUE(text.startsWith(QLatin1String("He &lt;i&gt;wed&lt;/i&gt; Ann &lt;em&gt;Odd&lt;/em&gt; in &lt;i&gt;Delft&lt;/i&gt;")))
        << text.toStdString();
}

// Adam married Beth (1800; she died 1830), Cora (1810, while Beth lived; she died 1838) and Dina (1840).
class OtherRelationsTest : public ReportFixture {
protected:
    void SetUp() override
    {
        open("report/relations.ged");
        g().includeItems |= ReportItems::partnerDetails | ReportItems::partnerRelations;
    }
    // The phrase the family list gives for the partner's relation, with the other wife named; the
    // first phrase of a sentence keeps its first-mention part ("{he }"), the phrases joined to it not.
    QString phrase(QString (TfamSituationList::*kind)(const QString &, Tfamily &, bool), const char *family,
                   const char *wife, bool first = true)
    {
        Program &p = session.program();
        const QString text = ReportText::resolveOptionalPart(
            (p.famSituations.*kind)(QStringLiteral("M"), *p.families.Retrieve(QString::fromLatin1(family)), false), u'{',
            u'}', first, p.languageRules);
        return p.languageRules.substitutePlaceholder(text, QStringLiteral("$"), NamePresentation::plainFullName(person(wife)));
    }
};

TEST_F(OtherRelationsTest, ConcurrentEarlierAndLaterRelationsOfThePartner)
{
    using S = TfamSituationList;
    // From Cora's marriage: Beth's marriage still ran when Cora's began; Dina's came later.
    const QString fromCora = report().ShowRelation(0, person("W2"), QString(), false, false);
    EXPECT_TRUE(fromCora.contains(ReportText::finishSentence(phrase(&S::showConcurrentPhrase, "F1", "W1"))))
        << fromCora.toStdString();
    EXPECT_TRUE(fromCora.endsWith(ReportText::finishSentence(phrase(&S::showFuturePhrase, "F3", "W3")))) << fromCora.toStdString();
    // From Dina's: both earlier, the second after the continuation wording.
    const QString fromDina = report().ShowRelation(0, person("W3"), QString(), false, false);
    const QString earlier = phrase(&S::showPastPhrase, "F1", "W1") + QStringLiteral(" & ") + phrase(&S::showPastPhrase, "F2", "W2", false);
    EXPECT_TRUE(fromDina.endsWith(ReportText::finishSentence(earlier))) << fromDina.toStdString();
    // Without dates nothing says the marriages overlapped: Beth's is an earlier one.
    for (const char *id : {"F1", "F2", "F3"})
        session.program().families.Retrieve(QString::fromLatin1(id))->StartRef.reset();
    person("W1")->deathRef.reset();
    person("W1")->LdeathYr = 0;
    const QString undated = report().ShowRelation(0, person("W2"), QString(), false, false);
    EXPECT_TRUE(undated.contains(ReportText::finishSentence(phrase(&S::showPastPhrase, "F1", "W1")))) << undated.toStdString();
}

// Otto (innkeeper) married Ute (divorced 1975; no marriage record) and then Ida (born 1960,
// possibly alive; her parents Max and Eva are long dead), with whom he had Kim, of unknown sex.
class WordingTest : public ReportFixture {
protected:
    void SetUp() override
    {
        open("report/wording.ged");
        g().suppressRules = 0; // everybody shown: the wording alone is tested here
        g().includeItems |= ReportItems::partnerDetails | ReportItems::partnerLife | ReportItems::partnerParents |
                            ReportItems::occupation;
        g().OCCUmaleWrapper = QStringLiteral("{he }was a %");
        g().OCCUfemaleWrapper = QStringLiteral("{she }was a %");
        session.program().languageRules.addRule(QStringLiteral("a innkeeper=an innkeeper"));
    }
};

TEST_F(WordingTest, PartnerDetailsFollowAsTheReportLanguageWordsThem)
{
    const struct {
        const char *wrapper;
        const char *expected;
    } rows[] = {
        {"", "He wed (2) Ida Kern on 1984 in Wels, was born in 1960, was a weaver, daughter of Max Kern and Eva Roth."},
        {". %", "He wed (2) Ida Kern on 1984 in Wels. She was born in 1960, was a weaver, daughter of Max Kern and Eva Roth."},
        {" (%)", "He wed (2) Ida Kern on 1984 in Wels (was born in 1960, was a weaver, daughter of Max Kern and Eva Roth)."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.wrapper);
        g().partnerDetailsWrapper = QString::fromLatin1(row.wrapper);
        EXPECT_EQ(report().ShowRelation(1, person("I1"), QString(), false, false).toStdString(), row.expected);
    }
    // In a sentence of its own the first detail keeps its subject, whichever it is.
    g().partnerDetailsWrapper = QStringLiteral(". %");
    person("I2")->birthRef.reset();
    EXPECT_EQ(report().ShowRelation(1, person("I1"), QString(), false, false).toStdString(),
              "He wed (2) Ida Kern on 1984 in Wels. She was a weaver, daughter of Max Kern and Eva Roth.");
}

TEST_F(WordingTest, OccupationReadsAsPartOfTheLifeSentence)
{
    // The wrapper's subject only where the occupation opens the sentence; "a" before a vowel by the
    // language rules.
    EXPECT_EQ(ReportText::finishSentence(report().showLife(person("I1"), false)).toStdString(),
              "He was born on 1925 in Linz, was an innkeeper, died in 2001.");
    person("I1")->birthRef.reset();
    EXPECT_EQ(ReportText::finishSentence(report().showLife(person("I1"), false)).toStdString(),
              "He was an innkeeper, died in 2001.");
}

TEST_F(WordingTest, ParentsOfAPartnerWhoMayBeAliveStayOutWhenAsked)
{
    // Ida may be alive. With the principal's parents included her parents come with her life
    // sentence: the setting must keep them out there too.
    for (const int parentsBit : {0, int(ReportItems::parents)}) {
        SCOPED_TRACE(parentsBit);
        g().includeItems = (g().includeItems & ~ReportItems::parents) | parentsBit;
        g().supprPartnerParents = false;
        EXPECT_TRUE(report().ShowRelation(1, person("I1"), QString(), false, false).contains(QLatin1String("Max Kern")));
        g().supprPartnerParents = true;
        const QString text = report().ShowRelation(1, person("I1"), QString(), false, false);
        EXPECT_FALSE(text.contains(QLatin1String("Max Kern")) || text.contains(QLatin1String("Eva Roth"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("weaver"))) << text.toStdString();
    }
    // Ute is long dead: her report keeps Otto's parents' absence irrelevant, and Ida's report keeps
    // her own parents (the setting is about partners only).
    EXPECT_TRUE(report().showLife(person("I2"), false).contains(QLatin1String("Max Kern")));
}

TEST_F(WordingTest, AChildOfUnknownSexIsWordedWithOneSex)
{
    // One sex per sentence: the male form throughout, as the birth phrase takes it.
    EXPECT_EQ(ReportText::finishSentence(report().showLife(person("I5"), false)).toStdString(),
              "He was born in 1985, died in 2005, son of Otto Berg and Ida Kern.");
    // Hidden, with the sex revealed: the sex-neutral wording, not "A son".
    g().suppressRules = Privacy::bornRecently;
    g().revealRules = Privacy::revealSex;
    g().includeItems |= ReportItems::children;
    const QString rows = report().showChildren(*person("I2")->getFAMS(0));
    EXPECT_TRUE(rows.contains(QLatin1String("A child"))) << rows.toStdString();
    EXPECT_FALSE(rows.contains(QLatin1String("A son"))) << rows.toStdString();
}

TEST_F(WordingTest, AWebAddressInANoteEndsWhereTheAddressEnds)
{
    // Neither the mark-up written after it nor the sentence's full stop or bracket is taken into it.
    g().includeItems |= ReportItems::notes;
    g().doHTMLstyle = true;
    EXPECT_EQ(report().showNOTE(person("I6")).toStdString(),
              " <span class=d>[note: See <a href=\"https://example.org/a?b=1&amp;c=2\" target=_new> link</a>.&lt;/p&gt; "
              "and (<a href=\"http://x.org/y\" target=_new> link</a>).]</span>");
}

TEST_F(WordingTest, ARelationKindWithoutWordsIsLeftOutOfTheList)
{
    // Ute's report lists Otto's later relations: the marriage to Ida, whose convention has no words
    // for a later marriage, and the partnership with Vera. The marriage is left out instead of
    // taking an empty place in the list ("& then lived with", ", ,").
    context->situations.loadFromList({"CONVENTION = WED", "FOCUS.M={he }wed # $", "FOCUS.F={she }wed # $",
                                      "FUTURE.M=", "", "CONVENTION = LIVED", "FOCUS.M={he }lived with # $",
                                      "FOCUS.F={she }lived with # $", "FUTURE.M={he }then lived with $", "",
                                      "FAMcondition=Wedding", "conditions", "MARR=PRESENT", "FORMAL", "PHRASES=WED", "",
                                      "FAMcondition=Other", "INFORMAL", "PHRASES=LIVED", ""},
                                     false, QString());
    g().includeItems |= ReportItems::partnerRelations;
    g().partnerDetailsWrapper = QStringLiteral(". %");
    const QString text = report().ShowRelation(0, person("I6"), QString(), false, false);
    EXPECT_TRUE(text.endsWith(QLatin1String(" He then lived with Vera Sand."))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("Ida"))) << text.toStdString();
}

TEST(ReportText, PhraseForms)
{
    EXPECT_EQ(ReportText::genderForm(QStringLiteral("{he }was born @/{she }was born @"), false), QStringLiteral("{she }was born @"));
    EXPECT_EQ(ReportText::genderForm(QStringLiteral("born @"), true), QStringLiteral("born @"));
    EXPECT_EQ(ReportText::genderForm(QStringLiteral("born @"), false), QString()); // no female form
    TlanguageXlator rules;
    EXPECT_EQ(ReportText::resolveOptionalPart(QStringLiteral("{he }was born @"), u'{', u'}', false, rules), QStringLiteral("was born @"));
    EXPECT_EQ(ReportText::resolveOptionalPart(QStringLiteral("son of $ <and $"), u'<', u'>', true, rules), QStringLiteral("son of $ and $"));
    EXPECT_EQ(ReportText::resolveOptionalPart(QStringLiteral("son of $ <and $>"), u'<', u'>', false, rules), QStringLiteral("son of $"));
    EXPECT_EQ(ReportText::cleanCommas(QStringLiteral(",a, ,b,,,c, ")), QStringLiteral("a,b,c"));
    EXPECT_EQ(ReportText::finishSentence(QStringLiteral("ijsbrand was here \r\n")), QStringLiteral("IJsbrand was here."));
    EXPECT_EQ(ReportText::capitalise(QStringLiteral("(2) married $")), QStringLiteral("(2) Married $"));
    EXPECT_EQ(ReportText::capitalise(QStringLiteral("(x) y")), QStringLiteral("(x) y"));
}


class CitationTest : public ReportFixture {
protected:
    void SetUp() override { open("report/citations.ged"); }
};

// A citation's page (PAGE, with its continuation lines) follows the source title, wherever the
// title stands among the selected lines; a source without a title shown ends with the page.
TEST_F(CitationTest, PageFollowsTheSourceTitle)
{
    struct Row {
        const char *person;
        bool death;
        const char *tags;
        const char *source;
    };
    const Row rows[] = {
        {"I1", false, "TITL=", "[source: Register of Delft, folio 38]"},
        {"I1", false, "TITL=Title: ,AUTH=Auth: ", "[source: Title: Register of Delft, folio 38; Auth: Town clerk]"},
        {"I1", true, "TITL=Title: ,AUTH=Auth: ", "[source: Auth: Vicar; Title: Burials, p. 12; entry 7]"},
        {"I1", false, "", "[source: Register of Delft, folio 38; Town clerk]"},
        {"I2", false, "TITL=", "[source: Register of Delft]"},
        {"I2", true, "TITL=Title: ,AUTH=Auth: ", "[source: Auth: Nobody; leaf 4]"},
        {"I2", true, "TITL=", "[source: leaf 4]"},
    };
    g().includeItems |= ReportItems::sources;
    for (const Row &row : rows) {
        g().SOURCEtags = QString::fromLatin1(row.tags).split(u',', Qt::SkipEmptyParts);
        const QString text = row.death ? report().showDeath(person(row.person)) : report().showBirth(person(row.person));
        EXPECT_TRUE(text.endsWith(QLatin1String(row.source))) << row.person << " " << row.tags << ": " << text.toStdString();
    }
}

} // namespace
