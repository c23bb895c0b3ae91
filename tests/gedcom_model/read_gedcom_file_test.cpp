// Building the model from GEDCOM text: records, events, child links, linking from both sides, the
// working-folder fallback, interruption and the reservations.
#include "app/program.h"
#include "gedcom_model/read_gedcom_file.h"
#include "gedcom/record_lookup.h"
#include "test_paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A shell that keeps messages and can ask to stop once a number of persons has been read.
class TestShell : public Shell {
public:
    void ShowStatus(const QString &text, bool) override
    {
        if (!stopAtStatus.isEmpty() && text.contains(stopAtStatus))
            userInterrupted = true;
    }
    void ShowStatusBriefly(const QString &, bool) override {}
    void processPendingInput() override {}
    void SetStatusINDI(qsizetype count) override
    {
        if (stopAtPersons > 0 && count >= stopAtPersons)
            userInterrupted = true;
    }
    QStringList messages, errors;
    qsizetype stopAtPersons = 0;
    QString stopAtStatus; // asks to stop when a status text containing it is shown

protected:
    void messageAdded(const QString &line, bool isError) override { (isError ? errors : messages) << line; }
};

class ReadGedcomFileTest : public ::testing::Test {
protected:
    ReadGedcomFileTest()
    {
        ProgramOptions options;
        options.applicationDataFolder = dir.filePath(QStringLiteral("data"));
        options.temporaryFolder = dir.filePath(QStringLiteral("tmp"));
        program = std::make_unique<Program>(options);
        program->ui.LoadFromFile(program->folders.englishUI + QLatin1String("UID.EN"));
        program->setShell(&shell);
    }
    ~ReadGedcomFileTest() override { program->setShell(nullptr); }

    QString write(const QString &name, const QString &records)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("0 HEAD\n1 CHAR UTF-8\n" + records + "\n0 TRLR\n").toUtf8());
        return path;
    }
    bool read(const QString &records) { return GedcomModel::ReadGedcomFile(*program, write("t.ged", records)); }
    Tindividual *person(const char *id) const { return program->persons.Retrieve(QLatin1String(id)); }
    Tfamily *family(const char *id) const { return program->families.Retrieve(QLatin1String(id)); }
    QString lineAt(int index) const { return program->gedcom.line(index); }

    QTemporaryDir dir;
    TestShell shell;
    std::unique_ptr<Program> program;
};

TEST_F(ReadGedcomFileTest, RecordsBecomePersonsFamiliesAndReferrals)
{
    ASSERT_TRUE(read("0 @I1@ INDI\n1 NAME John /Ash/\n1 SEX M\n1 FAMS @F1@\n"
                     "0 @I2@ INDI\n1 NAME Mary /Birch/\n1 SEX F\n1 FAMS @F1@\n"
                     "0 @I3@ INDI\n1 NAME Tom /Ash/\n1 FAMC @F1@\n"
                     "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n"
                     "0 @n1@ NOTE A note\n0 @S1@ SOUR\n1 TITL Register\n0 @U1@ SUBM\n1 NAME Someone\n"
                     "0 @O1@ OBJE\n1 FILE x.jpg"));
    EXPECT_EQ(program->persons.count(), 3);
    EXPECT_EQ(program->families.count(), 1);
    ASSERT_EQ(program->noteReferals.count(), 1);
    EXPECT_EQ(program->noteReferals.GetItem(0)->ID, "N1");
    EXPECT_EQ(program->sourReferals.count(), 1);
    // SUBM and OBJE records are stored, nothing else.
    int stored = 0;
    for (int i = 0; i < program->gedcom.count(); ++i)
        stored += program->gedcom.view(i).startsWith(u"0 SUBM") || program->gedcom.view(i).startsWith(u"0 OBJE");
    EXPECT_EQ(stored, 2);
    Tindividual *tom = person("I3");
    ASSERT_TRUE(tom);
    EXPECT_EQ(tom->father, person("I1"));
    EXPECT_EQ(tom->mother, person("I2"));
    EXPECT_EQ(person("I1")->getFAMS(0), family("F1"));
    EXPECT_EQ(family("F1")->getChild(0), tom);
    EXPECT_EQ(tom->name.surname, "Ash");
    EXPECT_EQ(program->gedcom.loopsDetected, Tgedcom::ldNOloops); // the checks ran
    EXPECT_EQ(program->persons.sortOrder, soID);
    EXPECT_FALSE(program->persons.keepOrder);
    EXPECT_TRUE(shell.errors.isEmpty()) << shell.errors.join('\n').toStdString();
}

TEST_F(ReadGedcomFileTest, LinesAfterTheTrailerAreNeitherStoredNorRead)
{
    const QString path = dir.filePath("after.ged");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n0 TRLR\n0 @I2@ INDI\nrubbish\n");
    file.close();
    ASSERT_TRUE(GedcomModel::ReadGedcomFile(*program, path));
    EXPECT_EQ(program->persons.count(), 1);
    EXPECT_TRUE(program->gedcom.line(program->gedcom.count() - 1).contains(QLatin1String("TRLR")));
    EXPECT_TRUE(shell.errors.isEmpty());
}

TEST_F(ReadGedcomFileTest, FirstEventIsUsedAndRepeatsAreNoted)
{
    ASSERT_TRUE(read("0 @I1@ INDI\n1 BIRT\n2 DATE 1900\n1 BIRT\n2 DATE 1901\n1 CHR\n1 BAPM\n1 DEAT\n1 CREM\n1 BURI\n"
                     "0 @I2@ INDI\n1 BIRT\n"
                     "0 @F1@ FAM\n1 MARB\n2 DATE 1920\n1 MARR\n2 DATE 1921\n1 CENS\n1 DIV\n1 ANUL\n"
                     "0 @F2@ FAM\n1 CENS\n2 DATE 1930\n1 ENGA\n"
                     "0 @F3@ FAM\n1 MARR\n1 DIV N\n0 @F4@ FAM\n1 DIV Y"));
    Tindividual *p1 = person("I1");
    EXPECT_TRUE(lineAt(p1->BirthEvent).contains(QLatin1String("BIRT")));
    EXPECT_TRUE(lineAt(p1->BirthEvent + 1).contains(QLatin1String("1900")));
    EXPECT_TRUE(lineAt(p1->BaptiseEvent).contains(QLatin1String("CHR")));
    EXPECT_TRUE(lineAt(p1->BurialEvent).contains(QLatin1String("CREM")));
    EXPECT_EQ(p1->birthYr(), 1900);
    // Repeated BIRT, BAPM after CHR, BURI after CREM: three entries, all of I1.
    ASSERT_EQ(program->gedcomRead.repeatedEventPersons.count(), 3);
    for (Tindividual *p : program->gedcomRead.repeatedEventPersons)
        EXPECT_EQ(p, p1);

    // MARB comes first and starts the family; a census does not end it, the divorce does.
    Tfamily *f1 = family("F1");
    EXPECT_TRUE(lineAt(f1->StartEvent).contains(QLatin1String("MARB")));
    EXPECT_TRUE(lineAt(f1->EndEvent).contains(QLatin1String("DIV")));
    EXPECT_EQ(f1->StartedInYear(), 1920);
    ASSERT_EQ(program->gedcomRead.repeatedEventFamilies.count(), 2); // MARR and ANUL
    Tfamily *f2 = family("F2");
    EXPECT_EQ(f2->EndEvent, 0);
    EXPECT_TRUE(lineAt(f2->StartEvent).contains(QLatin1String("ENGA")));
    // "DIV N": not divorced, so the family has no end; "DIV Y" is a divorce known to have happened.
    EXPECT_EQ(family("F3")->EndEvent, 0);
    EXPECT_GT(family("F4")->EndEvent, 0);
}

TEST_F(ReadGedcomFileTest, SexValues)
{
    const struct {
        const char *line;
        QChar sex;
    } rows[] = {{"1 SEX M", 'M'}, {"1 SEX f", 'F'}, {"1 SEX Female", 'F'}, {"1 SEX X", '?'},
                {"1 SEX U", '?'}, {"1 SEX", '?'},  {"1 NAME A /B/", ' '}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.line);
        ASSERT_TRUE(read(QStringLiteral("0 @I1@ INDI\n") + QLatin1String(row.line)));
        EXPECT_EQ(person("I1")->sex, row.sex);
    }
}

// REFN and RIN are kept apart from the other person values, made only for a person that has one.
TEST_F(ReadGedcomFileTest, ReferenceNumbersKeepTheLastLineAndAreEmptyWithout)
{
    ASSERT_TRUE(read(QStringLiteral("0 @I1@ INDI\n1 REFN 17\n1 RIN 4\n1 REFN 18\n"
                                     "0 @I2@ INDI\n1 RIN 9\n"
                                     "0 @I3@ INDI\n1 NAME A /B/")));
    EXPECT_EQ(person("I1")->REFN(), "18");
    EXPECT_EQ(person("I1")->RIN(), "4");
    EXPECT_EQ(person("I2")->REFN(), "");
    EXPECT_EQ(person("I2")->RIN(), "9");
    EXPECT_EQ(person("I3")->REFN(), "");
    EXPECT_EQ(person("I3")->RIN(), "");
}

TEST_F(ReadGedcomFileTest, ChildLinksWithPedigreeAndAdoption)
{
    const QString families = QStringLiteral("0 @F1@ FAM\n1 CHIL @I1@\n0 @F2@ FAM\n");
    const struct {
        const char *lines;
        const char *links; // "family:type" joined by blanks, after reading
    } rows[] = {
        {"1 FAMC @F1@", "F1:BIRT"},
        {"1 FAMC @F1@\n2 PEDI adopted", "F1:ADOP"},
        {"1 FAMC @F1@\n2 PEDI Foster", "F1:FOST"},
        {"1 FAMC @F1@\n2 PEDI sealing", "F1:SEAL"},
        {"1 FAMC @F1@\n2 PEDI birth", "F1:BIRT"},
        // A plain repetition of the same family is one birth link, not an adoption.
        {"1 FAMC @F1@\n1 FAMC @F1@", "F1:BIRT"},
        {"1 FAMC @F1@\n1 FAMC @F1@\n2 PEDI foster", "F1:FOST"},
        // An ADOP event after or before the FAMC makes the one link an adoption.
        {"1 FAMC @F1@\n1 ADOP\n2 DATE 1950\n2 FAMC @F1@\n3 ADOP BOTH", "F1:ADOP"},
        {"1 ADOP\n2 FAMC @F1@\n1 FAMC @F1@", "F1:ADOP"},
        {"1 ADOP\n2 DATE 1950", ""},
        // The checks keep birth and adoption links only.
        {"1 FAMC @F1@\n1 FAMC @F2@\n2 PEDI foster", "F1:BIRT"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.lines);
        ASSERT_TRUE(read(families + QStringLiteral("0 @I1@ INDI\n") + QLatin1String(row.lines)));
        QStringList links;
        for (const Tchild *link : person("I1")->FAMClist) {
            links << link->familyID + ':' + link->linkageType;
            EXPECT_EQ(link->familyREF, program->families.Retrieve(link->familyID));
        }
        EXPECT_EQ(links.join(' '), QLatin1String(row.links));
    }
}

TEST_F(ReadGedcomFileTest, LinksResolveFromBothSidesAndDanglingPointersAreDropped)
{
    // The links as read, without the repairs of the link checks.
    Tglobals &g = program->globals;
    g.checkFAMC = g.checkFAMS = g.checkSEX = g.checkCHIL = g.checkHUSBWIFE = g.checkHUSBWIFEsex = false;
    ASSERT_TRUE(read("0 @I1@ INDI\n1 FAMS @F1@\n1 FAMS @F9@\n"
                     "0 @I2@ INDI\n1 FAMC @F1@\n"        // no CHIL line in F1
                     "0 @I3@ INDI\n"                       // CHIL of F1 without a FAMC line
                     "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I99@\n1 CHIL @I3@\n1 CHIL @I77@"));
    EXPECT_EQ(program->persons.count(), 3);
    Tfamily *f1 = family("F1");
    EXPECT_EQ(f1->husbandREF, person("I1"));
    EXPECT_EQ(f1->wifeREF, nullptr);
    ASSERT_EQ(f1->childCount(), 2);
    EXPECT_EQ(f1->getChild(0), person("I3"));
    EXPECT_EQ(f1->getChild(1), nullptr);
    // The FAMC link finds its family without the CHIL line; the CHIL line makes no link.
    EXPECT_EQ(person("I2")->BirthFamily(), f1);
    EXPECT_EQ(person("I2")->father, person("I1"));
    EXPECT_EQ(person("I2")->mother, nullptr);
    EXPECT_TRUE(person("I3")->FAMClist.isEmpty());
    EXPECT_EQ(person("I3")->father, nullptr);
    EXPECT_EQ(person("I1")->getFAMS(0), f1);
    EXPECT_EQ(person("I1")->getFAMS(1), nullptr);
}

TEST_F(ReadGedcomFileTest, ResolvedLinksShareTheIDTextOfTheRecordTheyFound)
{
    Tglobals &g = program->globals;
    g.checkFAMC = g.checkFAMS = g.checkSEX = g.checkCHIL = g.checkHUSBWIFE = g.checkHUSBWIFEsex = false;
    ASSERT_TRUE(read("0 @I1@ INDI\n1 FAMS @F1@\n1 FAMS @F2@\n1 FAMS @F9@\n"
                     "0 @I2@ INDI\n1 FAMC @F1@\n1 FAMC @F2@\n"
                     "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n1 CHIL @I77@\n"
                     "0 @F2@ FAM")); // found only from the persons' side
    const Tindividual *i1 = person("I1");
    const Tindividual *i2 = person("I2");
    const Tfamily *f1 = family("F1");
    const Tfamily *f2 = family("F2");
    ASSERT_NE(f2, nullptr);
    ASSERT_EQ(i1->FAMSlist.count(), 3);
    ASSERT_EQ(i2->FAMClist.count(), 2);
    EXPECT_EQ(i1->FAMSlist.at(0).constData(), f1->ID.constData());
    EXPECT_EQ(i1->FAMSlist.at(1).constData(), f2->ID.constData());
    for (const Tchild *link : i2->FAMClist) { // in whatever order the links were completed
        ASSERT_NE(link->familyREF, nullptr);
        EXPECT_EQ(link->familyID.constData(), link->familyREF->ID.constData());
    }
    EXPECT_EQ(f1->children.at(0).constData(), i2->ID.constData());
    // Links that found nothing keep their own text: characters of their own, not a view of what
    // the reading held only until the links were made.
    EXPECT_EQ(i1->FAMSlist.at(2), "F9");
    EXPECT_TRUE(i1->FAMSlist.at(2).isDetached());
    EXPECT_EQ(f1->children.at(1), "I77");
    EXPECT_TRUE(f1->children.at(1).isDetached());
}

TEST_F(ReadGedcomFileTest, PartnerLinesNameTheirPersonsExactly)
{
    Tglobals &g = program->globals;
    g.checkFAMC = g.checkFAMS = g.checkSEX = g.checkCHIL = g.checkHUSBWIFE = g.checkHUSBWIFEsex = false;
    // The families are linked in ID order, each after the one before: what one family's lines name
    // must not linger into the next.
    ASSERT_TRUE(read("0 @I1@ INDI\n0 @I2@ INDI\n"
                     "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"
                     "0 @F2@ FAM\n1 WIFE @VOID@\n"
                     "0 @F3@ FAM\n1 HUSB @i1@\n"
                     "0 @F4@ FAM\n1 HUSB @I@1@\n1 WIFE I2\n"
                     "0 @F5@ FAM"));
    const struct {
        const char *family;
        const char *husband; // nullptr: none
        const char *wife;
    } rows[] = {
        {"F1", "I1", "I2"},
        {"F2", nullptr, nullptr},
        {"F3", nullptr, nullptr}, // IDs differ in letter case
        {"F4", "I1", "I2"},       // every "@" goes
        {"F5", nullptr, nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.family);
        const Tfamily *f = family(row.family);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->husbandREF, row.husband ? person(row.husband) : nullptr);
        EXPECT_EQ(f->wifeREF, row.wife ? person(row.wife) : nullptr);
    }
}

TEST_F(ReadGedcomFileTest, TheStoreShowsTheRecordTheModelHolds)
{
    // Two records with one ID: the model keeps the first, and the store's lookups (the record view,
    // the viewer's edits) must find that one, not the last. Records outside the model stay found.
    ASSERT_TRUE(read("0 @I1@ INDI\n1 NAME First /One/\n0 @I1@ INDI\n1 NAME Second /One/\n"
                     "0 @R1@ REPO\n1 NAME Archive\n0 @I2@ INDI\n1 NAME Ann /Two/\n1 REPO @R1@"));
    const GedcomRecordLookup &lookup = program->gedcom.recordLookup();
    EXPECT_EQ(lookup.personIndex(QStringLiteral("I1")), person("I1")->GedcomIndex);
    EXPECT_TRUE(program->gedcom.extractINDIrecord(QStringLiteral("I1")).contains(QLatin1String("First")));
    EXPECT_TRUE(lookup.isRecordId(QStringLiteral("R1")));
}

TEST_F(ReadGedcomFileTest, ParentsFollowTheChildLinksAfterARemoval)
{
    ASSERT_TRUE(read("0 @I1@ INDI\n1 SEX M\n1 FAMS @F1@\n0 @I2@ INDI\n1 SEX M\n1 FAMS @F2@\n"
                     "0 @I3@ INDI\n1 FAMC @F1@\n1 FAMC @F2@\n"
                     "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I3@\n1 MARR\n2 DATE 1900\n"
                     "0 @F2@ FAM\n1 HUSB @I2@\n1 CHIL @I3@\n1 MARR\n2 DATE 1910"));
    Tindividual *child = person("I3");
    ASSERT_EQ(child->father, person("I1"));
    GedcomModel::RemoveChildLink(*family("F1"), *child);
    EXPECT_EQ(family("F1")->childCount(), 0);
    ASSERT_EQ(child->FAMClist.count(), 1);
    EXPECT_EQ(child->father, person("I2"));
    GedcomModel::RemoveChildLink(*family("F2"), *child);
    EXPECT_EQ(child->father, nullptr);
}

TEST_F(ReadGedcomFileTest, MissingFileIsLookedForInTheWorkingFolder)
{
    const QString found = write("moved.ged", "0 @I1@ INDI\n1 SEX M\n1 FAMS @F1@\n0 @I2@ INDI\n1 FAMC @F1@\n"
                                             "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@");
    program->folders.working = dir.path() + '/';
    ASSERT_TRUE(GedcomModel::ReadGedcomFile(*program, "/no/such/folder/moved.ged"));
    EXPECT_EQ(program->persons.count(), 2);
    EXPECT_EQ(program->gedcom.filename, found);

    // Nowhere to be found: an error naming the file, and the genealogy that is open stays as it was.
    const int lines = program->gedcom.count();
    const auto loops = program->gedcom.loopsDetected;
    EXPECT_FALSE(GedcomModel::ReadGedcomFile(*program, "/no/such/folder/other.ged"));
    EXPECT_EQ(program->persons.count(), 2);
    EXPECT_EQ(program->gedcom.count(), lines);
    EXPECT_EQ(program->gedcom.filename, found);
    EXPECT_EQ(program->gedcom.loopsDetected, loops);
    EXPECT_EQ(person("I2")->father, person("I1"));
    ASSERT_EQ(shell.errors.size(), 1);
    EXPECT_TRUE(shell.errors[0].contains(QLatin1String("other.ged")));
    EXPECT_TRUE(shell.errors[0].contains(QLatin1String("/no/such/folder")));

    EXPECT_FALSE(GedcomModel::ReadGedcomFile(*program, QString()));
}

TEST_F(ReadGedcomFileTest, FileWithoutHeaderMayStartWithAFamily)
{
    // The first line of the store is this family's record line; its partners must still be found.
    const QString path = dir.filePath("no-header.ged");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n0 @I1@ INDI\n1 SEX M\n1 FAMS @F1@\n"
               "0 @I2@ INDI\n1 SEX F\n1 FAMS @F1@\n0 @I3@ INDI\n1 FAMC @F1@\n0 TRLR\n");
    file.close();
    ASSERT_TRUE(GedcomModel::ReadGedcomFile(*program, path));
    EXPECT_EQ(family("F1")->GedcomIndex, 0);
    EXPECT_EQ(family("F1")->husbandREF, person("I1"));
    EXPECT_EQ(family("F1")->wifeREF, person("I2"));
    EXPECT_EQ(person("I3")->mother, person("I2"));
    EXPECT_EQ(program->lastCheckRun.checks.size(), 0u); // no broken link, no unconnected part

    // A source or a note record in the first place is found by the persons who cite it.
    const QString sources = write("source-first.ged", "0 @S1@ SOUR\n1 CONT Parish register\n0 @I1@ INDI\n"
                                                      "1 SOUR @S1@\n0 TRLR");
    ASSERT_TRUE(GedcomModel::ReadGedcomFile(*program, sources));
    const Tgedcom &store = program->gedcom;
    EXPECT_EQ(store.extractSOURrecord(store.locateTag(person("I1")->GedcomIndex, u"SOUR")), "S1\r\nParish register");
}

TEST_F(ReadGedcomFileTest, KnownErrorsAreLoadedFromBesideTheFile)
{
    const QString path = write("k.ged", "0 @I1@ INDI");
    program->knownErrors.update(QStringLiteral("stale#1"), true);
    ASSERT_TRUE(GedcomModel::ReadGedcomFile(*program, path));
    EXPECT_TRUE(program->knownErrors.isEmpty());
    QFile err(path + ".ERR");
    ASSERT_TRUE(err.open(QIODevice::WriteOnly));
    err.write("I1#1\r\nF2#12\r\n");
    err.close();
    ASSERT_TRUE(GedcomModel::ReadGedcomFile(*program, path));
    EXPECT_EQ(program->knownErrors.names(), (QStringList{QStringLiteral("F2#12"), QStringLiteral("I1#1")}));
}

TEST_F(ReadGedcomFileTest, InterruptionEmptiesTheModel)
{
    QString records;
    for (int i = 0; i < 3000; ++i)
        records += QStringLiteral("0 @I%1@ INDI\n1 NAME A /B/\n").arg(i);
    shell.stopAtPersons = 500;
    EXPECT_FALSE(read(records));
    EXPECT_TRUE(program->gedcomRead.interrupted);
    EXPECT_EQ(program->persons.count(), 0);
    EXPECT_EQ(program->gedcom.count(), 0);

    shell.stopAtPersons = 0;
    EXPECT_TRUE(read(records));
    EXPECT_EQ(program->persons.count(), 3000);
}

// A stop asked for in any step after the lines were read (sorting, linking, event data, the checks)
// ends the read there, and the model is emptied as when the lines were being read.
TEST_F(ReadGedcomFileTest, StopInALaterStepEmptiesTheModel)
{
    QString records;
    for (int i = 0; i < 200; ++i)
        records += QStringLiteral("0 @I%1@ INDI\n1 NAME A /B/\n1 BIRT\n1 DATE 1 JAN 1900\n1 FAMS @F%1@\n"
                                  "0 @F%1@ FAM\n1 HUSB @I%1@\n").arg(i);
    for (const char *step : {"INDI", "FAM", "DATA-INDI", "DATA-FAM", "LINKS", "FMTS", "DATES", "LOOPS", "LOOSE ENDS"}) {
        SCOPED_TRACE(step);
        shell.stopAtStatus = QLatin1String(step);
        EXPECT_FALSE(read(records));
        EXPECT_TRUE(program->gedcomRead.interrupted);
        EXPECT_EQ(program->persons.count(), 0);
        EXPECT_EQ(program->families.count(), 0);
        EXPECT_EQ(program->gedcom.count(), 0);
    }
    shell.stopAtStatus.clear();
    EXPECT_TRUE(read(records));
    EXPECT_EQ(program->persons.count(), 200);
}

// A file whose text goes beyond what the store can hold (lowered here to one 2 MB block) is refused
// with a message that names it; no part of it is kept as if it were the whole.
TEST_F(ReadGedcomFileTest, FileBeyondTheStoreLimitIsRefused)
{
    QString records;
    for (int i = 0; i < 3000; ++i)
        records += QStringLiteral("0 @I%1@ INDI\n1 NAME A /B/\n1 NOTE %2\n").arg(i).arg(QString(1000, QLatin1Char('n')));
    program->gedcom.setTextLimit(2 << 20);
    EXPECT_FALSE(read(records));
    EXPECT_TRUE(program->gedcomRead.readFailed);
    EXPECT_FALSE(program->gedcomRead.interrupted);
    EXPECT_EQ(program->persons.count(), 0);
    EXPECT_EQ(program->gedcom.count(), 0);
    ASSERT_FALSE(shell.errors.isEmpty());
    EXPECT_TRUE(shell.errors.last().contains(QStringLiteral("was not opened"))) << qPrintable(shell.errors.last());
    EXPECT_TRUE(shell.errors.last().contains(dir.filePath(QStringLiteral("t.ged"))));

    program->gedcom.setTextLimit(8 << 20);
    EXPECT_TRUE(read(records));
    EXPECT_EQ(program->persons.count(), 3000);
}

TEST(GedcomReservation, FollowsTheFileSizeWithinACap)
{
    const struct {
        qint64 size, lines, persons, families;
    } rows[] = {
        {0, 10000, 5000, 1000},
        {99999, 10000, 5000, 1000},
        {2000000, 125000, 5000, 2000},
        {400000000, 25000000, 1000000, 400000},
        {qint64(1) << 40, 25000000, 1000000, 400000},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.size);
        const GedcomModel::Reservation r = GedcomModel::reservationFor(row.size);
        EXPECT_EQ(r.lines, row.lines);
        EXPECT_EQ(r.persons, row.persons);
        EXPECT_EQ(r.families, row.families);
    }
}

// Every file of the corpus reads without a crash, with the numbers of persons and families that
// its manifest gives for its INDI and FAM records.
TEST_F(ReadGedcomFileTest, CorpusFilesGiveTheirRecordCounts)
{
    if (!TestPaths::haveCorpus())
        GTEST_SKIP() << "no corpus";
    QFile manifest(TestPaths::corpus(QStringLiteral("MANIFEST.md")));
    ASSERT_TRUE(manifest.open(QIODevice::ReadOnly));
    // The check run writes its pages to the working folder: never into the corpus.
    program->folders.working = dir.path() + '/';
    int checked = 0;
    for (const QString &row : QString::fromUtf8(manifest.readAll()).split('\n')) {
        const QStringList cells = row.split('|');
        if (cells.size() < 7)
            continue;
        const QString name = cells[1].trimmed();
        const QStringList counts = cells[5].trimmed().split('/');
        if (!name.endsWith(QLatin1String(".ged"), Qt::CaseInsensitive) || counts.size() != 2)
            continue;
        SCOPED_TRACE(name.toStdString());
        GedcomModel::ReadGedcomFile(*program, TestPaths::corpus(name));
        EXPECT_GT(program->gedcom.count(), 0);
        EXPECT_EQ(program->persons.count(), counts[0].toInt());
        EXPECT_EQ(program->families.count(), counts[1].toInt());
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

} // namespace
