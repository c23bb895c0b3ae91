// The FAM type windows' logic: moves in the ordered situations, the protected uniform situation,
// rows that stand for their own situation, escaped and range-checked conditions, the analysis
// table and the overview.
#include "report/forms/fam_type_models.h"

#include "app/report_example.h"
#include "report/fam_situation_list.h"

#include "../../settings/sample_program.h"

#include "foundation/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

// Test harness: a sample program, the FAM relations edit model bound to it, and a scripted queue
// that replaces the text input dialog. Each test builds its own Editor, so no edit carries over
// from one case to the next.
struct Editor {
    SampleProgram sample{false};
    Program &p = sample.p();
    TeditFAMrelationsModel model{reportFormsContext(p)};
    QStringList answers; // what the text input dialog answers, in turn
    // Counts every call of the dialog stub, so a test can prove that a refused edit never asked
    // for input.
    int asked = 0;
    Editor()
    {
        // Pops the next scripted answer. Once the queue is empty, every call returns an empty
        // string.
        model.ask = [this](const QString &, const QString &, const QString &) {
            ++asked;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        };
    }
    // Uniform phrasing on P, then A, B, C; B does not apply to this file.
    void uabc()
    {
        // Builds a known list: clearAll drops the sample's own situations, so order() shows only
        // the ones made here.
        TfamSituationList &s = p.famSituations;
        s.clearAll();
        // One convention P with one phrase; each situation below points at this same object, found
        // again with find.
        s.conventions().add(QStringLiteral("P"))->add(QStringLiteral("FOCUS.M=with $"));
        for (const char *name : {"A", "B", "C"}) {
            auto situation = std::make_unique<TfamSituation>();
            situation->description = QLatin1String(name);
            situation->convention = QStringLiteral("P");
            situation->phrases = s.conventions().find(QStringLiteral("P"));
            // Only B is marked as not applying to the loaded file. Moves and row lists skip B when
            // limitToThisGedcom is set.
            situation->thisGedcom = QLatin1String(name) != QLatin1String("B");
            s.append(std::move(situation));
        }
        p.globals.uniformPhrasing = QStringLiteral("P");
        // Forcing uniform phrasing puts the uniform situation in front of A, B and C, giving the
        // starting order "UABC" used by the tests.
        s.forceUniformPhrasing(QStringLiteral("P"));
    }
    QString order() const
    {
        // Writes "U" for the uniform situation and each other situation's description. The
        // single-letter names make the whole list one comparable string, such as "UCAB".
        QString text;
        for (int i = 0; i < p.famSituations.count(); ++i)
            text += p.famSituations.getItem(i)->isUniform() ? QStringLiteral("U") : p.famSituations.getItem(i)->description;
        return text;
    }
    TfamSituation *named(const QString &description) const
    {
        // Returns the first situation with that description, or null. With two rows named "A" it
        // finds the earlier one.
        for (int i = 0; i < p.famSituations.count(); ++i)
            if (p.famSituations.getItem(i)->description == description)
                return p.famSituations.getItem(i);
        return nullptr;
    }
};

} // namespace

TEST(FamTypeModels, MovesKeepTheUniformSituationFirstAndSkipThoseOfOtherFiles)
{
    struct Case {
        const char *selected;
        bool up;
        const char *order;
    } const cases[] = {
        {"C", true, "UCAB"},  // passes over B, which does not apply to this file
        {"A", true, "UABC"},  // nothing goes above the uniform situation
        {"B", true, "UBAC"},  // B does not apply: one step
        {"A", false, "UBCA"}, // passes over B downwards
        {"C", false, "UABC"}, // already last
        {"*** UNIFORM PHRASING ***", false, "UABC"},
    };
    // Each case starts from a fresh "UABC" with B hidden. For example, C moving up passes over the
    // hidden B and the visible A, giving "UCAB".
    for (const Case &c : cases) {
        Editor t;
        t.uabc();
        t.model.limitToThisGedcom = true;
        t.model.selectSituation(t.named(QLatin1String(c.selected)));
        if (c.up)
            t.model.moveUp();
        else
            t.model.moveDown();
        EXPECT_EQ(t.order(), QLatin1String(c.order)) << c.selected << (c.up ? " up" : " down");
        // The selection follows the moved situation rather than staying on its old row.
        EXPECT_EQ(t.model.selected(), t.named(QLatin1String(c.selected)));
    }
    Editor t;
    t.uabc();
    t.model.limitToThisGedcom = true;
    // The row list leaves out B and shows the uniform situation under its fixed description.
    EXPECT_EQ(t.model.rowTexts(), QStringList({"*** UNIFORM PHRASING ***", "A", "C"}));
}

TEST(FamTypeModels, TheUniformSituationRefusesEveryEdit)
{
    Editor t;
    t.uabc();
    // display selects the first row, which is the uniform situation.
    t.model.display();
    TfamSituation *uniform = t.model.selected();
    ASSERT_TRUE(uniform && uniform->isUniform());
    // Answers are queued so that a wrongly allowed rename or insert would consume them and change
    // the situation.
    t.answers = QStringList({"Renamed", "MARR=PRESENT"});
    t.model.deleteSelected();
    t.model.renameSelected();
    t.model.insertCondition();
    t.model.setFormal(false);
    // Choosing another convention is refused: the uniform situation keeps P, and P is returned.
    EXPECT_EQ(t.model.chooseConvention(QStringLiteral("OTHER")), QStringLiteral("P"));
    EXPECT_EQ(t.order(), QStringLiteral("UABC"));
    EXPECT_EQ(uniform->description, TfamSituation::uniformDescription());
    EXPECT_TRUE(uniform->conditions.isEmpty());
    EXPECT_TRUE(uniform->formal);
    EXPECT_EQ(t.asked, 0);
}

TEST(FamTypeModels, RowsStandForTheirOwnSituationAndANewOneComesLast)
{
    Editor t;
    t.uabc();
    // Two rows now read "A". A row must act on its own situation, not on the first one with a
    // matching name.
    t.named(QStringLiteral("C"))->description = QStringLiteral("A"); // two rows "A"
    t.model.selectRow(3);
    ASSERT_EQ(t.model.selected(), t.p.famSituations.getItem(3));
    t.model.setFormal(true);
    // Item 1 is the first "A". It stays informal, showing that setFormal reached item 3 only.
    EXPECT_FALSE(t.p.famSituations.getItem(1)->formal);
    EXPECT_TRUE(t.p.famSituations.getItem(3)->formal);
    EXPECT_EQ(t.model.selectedRow(), 3);

    t.answers = QStringList({"Handfasting"});
    // insertNew appends the new situation at the end and selects it. It takes convention P and the
    // shared phrase object, and it neither applies to the file nor is formal.
    t.model.insertNew();
    TfamSituation *added = t.p.famSituations.getItem(t.p.famSituations.count() - 1);
    EXPECT_EQ(added->description, QStringLiteral("Handfasting"));
    EXPECT_EQ(t.model.selected(), added);
    EXPECT_FALSE(added->thisGedcom);
    EXPECT_FALSE(added->formal);
    EXPECT_EQ(added->convention, QStringLiteral("P"));
    EXPECT_EQ(added->phrases, t.p.famSituations.conventions().find(QStringLiteral("P")));

    // Deleting frees the situation; nothing stays selected, and display picks the first row.
    t.model.deleteSelected();
    EXPECT_EQ(t.model.selected(), nullptr);
    // "Handfasting" is gone. The last "A" is the renamed C.
    EXPECT_EQ(t.order(), QStringLiteral("UABA"));
    t.model.display();
    EXPECT_EQ(t.model.selectedRow(), 0);
}

TEST(FamTypeModels, ConditionsAreEscapedAndTheirLinksRangeChecked)
{
    Editor t;
    t.uabc();
    t.model.selectSituation(t.named(QStringLiteral("A")));
    t.answers = QStringList({"marr.date=<1800"});
    t.model.insertCondition();
    // The lowercase answer is stored upper-cased.
    ASSERT_EQ(t.named(QStringLiteral("A"))->conditions.toStringList(), QStringList({"MARR.DATE=<1800"}));
    const QString page = t.model.conditionsPage();
    // Both sides of the condition link to COND0. The value's "<" is escaped, so the raw "<1800"
    // never appears in the page.
    EXPECT_TRUE(page.contains(QLatin1String("<a href=\"COND0\">MARR.DATE</a> = <td><a href=\"COND0\">&lt;1800</a>")))
        << page.toStdString();
    EXPECT_FALSE(page.contains(QLatin1String("<1800")));

    const int asked = t.asked;
    // Invalid targets: index 1 is out of range with one condition, then a negative index, a
    // non-number, no index, and a foreign link. None of them opens the dialog or changes the
    // conditions.
    for (const char *target : {"COND1", "COND-1", "CONDx", "COND", "http://x"})
        t.model.followLink(QLatin1String(target));
    EXPECT_EQ(t.asked, asked);
    EXPECT_EQ(t.named(QStringLiteral("A"))->conditions.count(), 1);

    t.answers = QStringList({"MARR.DATE=<1850"});
    t.model.followLink(QStringLiteral("COND0"));
    EXPECT_EQ(t.named(QStringLiteral("A"))->conditions.at(0), QStringLiteral("MARR.DATE=<1850"));
    t.answers.clear(); // an empty answer deletes
    t.model.followLink(QStringLiteral("COND0"));
    EXPECT_TRUE(t.named(QStringLiteral("A"))->conditions.isEmpty());
}

TEST(FamTypeModels, AnalysisOfThreeFamiliesAndExampleLinksCappedAtNine)
{
    Editor t;
    const QString ged = t.sample.dir.filePath(QStringLiteral("a.ged"));
    QByteArray text = "0 HEAD\n1 CHAR UTF-8\n"
                      "0 @I1@ INDI\n1 SEX M\n1 FAMS @F1@\n0 @I2@ INDI\n1 SEX F\n1 FAMS @F1@\n1 FAMS @F3@\n"
                      "0 @I3@ INDI\n1 SEX M\n1 FAMC @F1@\n1 FAMS @F2@\n0 @I4@ INDI\n1 SEX M\n1 FAMS @F2@\n"
                      "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 MARR\n2 TYPE civil\n1 _STAT Separated\n"
                      "0 @F2@ FAM\n1 HUSB @I3@\n1 WIFE @I4@\n1 MARR <no date>\n1 _STAT Married\n"
                      "0 @F3@ FAM\n1 WIFE @I2@\n1 DIV\n";
    ASSERT_TRUE(TestPaths::putFile(ged, text + "0 TRLR\n"));
    // Three families. F1 has a husband, wife and child, a civil MARR and "Separated". F2 has two
    // men and an undated MARR text. F3 has only a wife and a DIV.
    ASSERT_TRUE(GedcomModel::ReadGedcomFile(t.p, ged));
    TfamSituationList &s = t.p.famSituations;
    s.clearAll();
    s.conventions().add(QStringLiteral("P"));
    auto any = std::make_unique<TfamSituation>();
    any->description = QStringLiteral("Any");
    any->convention = QStringLiteral("P");
    s.append(std::move(any));
    TcountList counts;
    // Counts the keys each of the three families shows for situation 0. The page lists them in
    // sorted order, each with its total and example links.
    const QString page = analyseFAMtype(reportFormsContext(t.p), 0, counts, QStringLiteral("<head>"));
    const QString m = QStringLiteral("<font color=maroon>%1</font>");
    const QString gap = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
    const auto link = [&gap](const char *id) { return gap + QStringLiteral("<A HREF=%1>%1</A>").arg(QLatin1String(id)); };
    const auto row = [&](const QString &key, int total, const QString &links) {
        return QStringLiteral("<tr><td>") + key + gap + QStringLiteral("<td>") + m.arg(total) + QStringLiteral("<td>") + links
            + QStringLiteral("</tr>");
    };
    // Worked rows: CHILD (N) counts F2 and F3, the families without CHIL. HUSB.SEX=WIFE.SEX holds
    // only for F2, where I3 and I4 are both M. The MARR text "<no date>" appears escaped.
    const QString expected = QStringLiteral("<head><table><tr><td><b>") + m.arg(t.p.uiText(QStringLiteral("Total")))
        + QStringLiteral("</b><td><b>") + m.arg(3) + QStringLiteral("</b><td><b>") + gap
        + m.arg(t.p.uiText(QStringLiteral("Examples"))) + QStringLiteral("</b></tr>")
        + row(QStringLiteral("_STAT Married"), 1, link("F2")) + row(QStringLiteral("_STAT Separated"), 1, link("F1"))
        + row(QStringLiteral("CHILD (N)"), 2, link("F2") + link("F3")) + row(QStringLiteral("CHILD (Y)"), 1, link("F1"))
        + row(QStringLiteral("DIV"), 1, link("F3")) + row(QStringLiteral("HUSB (N) WIFE (Y)"), 1, link("F3"))
        + row(QStringLiteral("HUSB (Y) WIFE (Y)"), 2, link("F1") + link("F2"))
        + row(QStringLiteral("HUSB.SEX=WIFE.SEX"), 1, link("F2")) + row(QStringLiteral("MARR"), 1, link("F1"))
        + row(QStringLiteral("MARR &lt;no date&gt;"), 1, link("F2")) + row(QStringLiteral("MARR.TYPE civil"), 1, link("F1"))
        + QStringLiteral("</table></BODY></HTML>");
    EXPECT_EQ(page.toStdString(), expected.toStdString());

    // One key counted 100 times keeps as many links as fit in 34 characters: F1 to F9.
    counts.Clear();
    // Remembers the same key with 100 different family IDs, F1 to F100.
    for (int i = 1; i <= 100; ++i)
        counts.remember(QStringLiteral("MARR"), QStringLiteral("F%1").arg(i));
    ASSERT_EQ(counts.count(), 1);
    EXPECT_EQ(counts.example(0)->total, 100);
    EXPECT_EQ(counts.example(0)->refs.count(QLatin1String("<A HREF=")), 9);
    // The kept links are the first ones remembered, so the list stops at F9.
    EXPECT_TRUE(counts.example(0)->refs.endsWith(QLatin1String(">F9</A>")));
}

TEST(FamTypeModels, OverviewOfTheSampleConventions)
{
    SampleProgram sample(false);
    // The overview reads the conventions and situations that the sample program's settings define.
    TphraseDefModel overview(reportFormsContext(sample.p()));
    EXPECT_TRUE(overview.conventionNames().contains(QStringLiteral("RELIGIOUS MARRIAGE")));
    EXPECT_EQ(overview.situationsOf(QStringLiteral("RELIGIOUS MARRIAGE")),
              QStringList({"Religious marriage", "Church marriage"}));
    EXPECT_EQ(overview.conditionsOf(QStringLiteral("Engagement without a marriage")),
              QStringList({"ENGA = PRESENT", "MARR = ABSENT"}));
    EXPECT_FALSE(overview.formal(QStringLiteral("Engagement without a marriage")));
    EXPECT_TRUE(overview.formal(QStringLiteral("Civil marriage")));
    // The last phrase of UNKNOWN PARTNER is the children heading.
    EXPECT_EQ(overview.phrasesOf(QStringLiteral("UNKNOWN PARTNER")).last(), QStringLiteral("Children:"));
}
