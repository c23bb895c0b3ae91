// The phrase dictionary window's logic: the rows a chart or the whole file gives, and translations
// that survive a note's line breaks and "=" through the book, the project file and the report.
#include "report/forms/dictionary_model.h"

#include "app/report_example.h"
#include "model/individual_list.h"
#include "settings/dictionaries.h"

#include "../../settings/sample_program.h"

#include "foundation/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

struct Dictionary {
    SampleProgram sample{false};
    Program &p = sample.p();
    TdictionaryModel model{reportFormsContext(p)};
    Dictionary()
    {
        const QString ged = sample.dir.filePath(QStringLiteral("d.ged"));
        EXPECT_TRUE(TestPaths::putFile(ged, "0 HEAD\n1 CHAR UTF-8\n"
                                            "0 @I1@ INDI\n1 NAME Jan /Boer/\n1 SEX M\n1 OCCU Farmer\n"
                                            "1 BIRT\n2 DATE 1850\n2 PLAC Haarlem (Noord-Holland), Nederland\n"
                                            "1 NOTE Paid = 5 guilders\n2 CONT for the land\n1 FAMS @F1@\n"
                                            "0 @I2@ INDI\n1 NAME Anna /Veld/\n1 SEX F\n1 OCCU Farmer\n1 FAMS @F1@\n"
                                            "0 @I3@ INDI\n1 NAME Piet /Boer/\n1 SEX M\n1 OCCU farmer\n1 FAMC @F1@\n"
                                            "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n"
                                            "1 MARR\n2 PLAC Leiden; Nederland\n0 TRLR\n"));
        EXPECT_TRUE(GedcomModel::ReadGedcomFile(p, ged));
        p.globals.NOTEdictionaries.SetCurrent(QStringLiteral("dutch"));
    }
    const Tindividual *person(const char *id) { return p.persons.Retrieve(QLatin1String(id)); }
};

} // namespace

TEST(DictionaryModel, RowsOfTheChartAndOfTheWholeFile)
{
    Dictionary t;
    t.p.globals.dictionaryComplete = false;
    t.model.chartPersons = [&t] { return std::vector<const Tindividual *>{t.person("I1")}; };
    t.model.setup(dictOCCU, t.p.globals.OCCUdictionaries.currentBook());
    t.model.build();
    // The man, his wife (a partner) and his son "farmer" as the one row of a man that sorts first.
    EXPECT_EQ(t.model.phrases(), QStringList({"Farmer <f>", "Farmer <m>"}));
    EXPECT_TRUE(t.model.chartEmpty());

    t.model.setup(dictPLAC, nullptr);
    t.model.build();
    EXPECT_EQ(t.model.phrases(), QStringList({"Haarlem", "Leiden", "Nederland", "Noord-Holland"}));

    // Without a chart nothing is listed; "complete" lists the whole file.
    t.model.chartPersons = {};
    t.model.build();
    EXPECT_TRUE(t.model.phrases().isEmpty());
    t.model.setComplete(true);
    EXPECT_TRUE(t.p.globals.dictionaryComplete);
    EXPECT_EQ(t.model.phrases().size(), 4);
}

TEST(DictionaryModel, ANoteWithLineBreaksAndEqualSignsIsTranslatedAndKeptInTheProject)
{
    Dictionary t;
    t.p.globals.dictionaryComplete = true;
    Tbook *book = t.p.globals.NOTEdictionaries.currentBook();
    ASSERT_TRUE(book);
    EXPECT_FALSE(book->suppressEmptyCells); // a new book keeps what it cannot translate
    book->translate = true;
    t.model.setup(dictNOTE, book);
    int changes = 0;
    t.model.changed = [&changes] { ++changes; };
    t.model.build();
    ASSERT_EQ(t.model.phrases().size(), 1);
    const QString note = t.model.phrases().at(0);
    ASSERT_TRUE(note.contains(u'=') && note.contains(u'\n')) << note.toStdString();
    // Without a translation the note stays as written.
    EXPECT_TRUE(ReportExample::page(t.p, t.person("I1")).contains(QLatin1String("Paid = 5 guilders")));

    t.model.setTranslation(0, QStringLiteral("Betaald = 5 gulden\r\nvoor het land"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(t.model.translation(0), QStringLiteral("Betaald = 5 gulden\r\nvoor het land"));
    EXPECT_EQ(book->lines.count(), 1);
    EXPECT_TRUE(ReportExample::page(t.p, t.person("I1")).contains(QLatin1String("Betaald = 5 gulden")));

    // Saved and read back, the entry is found by the same note.
    const QStringList project = t.sample.projectText();
    book->lines.clear();
    TparameterSource source;
    source.loadFromList(project);
    ApplyParameterSource(source, t.p);
    t.p.globals.NOTEdictionaries.SetCurrent(QStringLiteral("dutch"));
    EXPECT_EQ(t.p.globals.NOTEdictionaries.currentBook()->Xlate(note), QStringLiteral("Betaald = 5 gulden\r\nvoor het land"));

    // Clearing the translation removes the line.
    t.model.setup(dictNOTE, t.p.globals.NOTEdictionaries.currentBook());
    t.model.setTranslation(0, QString());
    EXPECT_EQ(t.p.globals.NOTEdictionaries.currentBook()->lines.count(), 0);
}

// Settings read anew (a window's Undo) replace the books: the window's later edits go to the
// language's book among the new ones, where the reports read them.
TEST(DictionaryModel, EditsAfterTheBooksWereReadAnewReachTheLiveBook)
{
    Dictionary t;
    t.p.globals.dictionaryComplete = true;
    Tbook *book = t.p.globals.NOTEdictionaries.currentBook();
    ASSERT_TRUE(book);
    book->setTranslation(QStringLiteral("kept"), QStringLiteral("bewaard"));
    t.model.setup(dictNOTE, book);
    t.model.build();
    ASSERT_EQ(t.model.phrases().size(), 1);

    // The settings read back hold one book more, before the window's: the books move in memory.
    TparameterSource source;
    source.loadFromList(t.sample.projectText());
    source.section(QStringLiteral("dictionaries")).insert(0, QStringLiteral("NYN-afrikaans:kept=behou"));
    ApplyParameterSource(source, t.p);
    ASSERT_TRUE(t.p.globals.NOTEdictionaries.Select(QStringLiteral("afrikaans")));
    t.model.setTranslation(0, QStringLiteral("Betaald"));
    t.model.setSuppressEmptyCells(true);
    const Tbook *live = t.p.globals.NOTEdictionaries.Select(QStringLiteral("dutch"));
    ASSERT_TRUE(live);
    EXPECT_EQ(t.model.book(), live);
    EXPECT_EQ(live->translation(t.model.phrases().at(0)), QStringLiteral("Betaald"));
    EXPECT_EQ(live->translation(QStringLiteral("kept")), QStringLiteral("bewaard"));
    EXPECT_TRUE(live->suppressEmptyCells);
}
