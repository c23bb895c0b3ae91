// GEDCOM 7 files read as their standard says: the pointer to nothing, UTF-8 without CHAR, shared
// notes, and "@@" as an escape at the start of a value.
#include "app/program.h"
#include "gedcom_model/read_gedcom_file.h"
#include "model/individual.h"

#include <QFile>
#include <QTemporaryDir>

#include "gedcom/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

// A Shell whose status, message and pending-input hooks do nothing, so reading a file gives no UI
// output.
class QuietShell : public Shell {
public:
    void ShowStatus(const QString &, bool) override {}
    void ShowStatusBriefly(const QString &, bool) override {}
    void processPendingInput() override {}

protected:
    void messageAdded(const QString &, bool) override {}
};

class Gedcom7Test : public ::testing::Test {
protected:
    // Builds a Program whose data, temporary and working folders all lie inside the temporary
    // directory, and loads the English UI texts so that finding titles come out in English.
    Gedcom7Test()
    {
        ProgramOptions options;
        options.applicationDataFolder = dir.filePath(QStringLiteral("data"));
        options.temporaryFolder = dir.filePath(QStringLiteral("tmp"));
        program = std::make_unique<Program>(options);
        program->ui.LoadFromFile(program->folders.englishUI + QLatin1String("UID.EN"));
        program->setShell(&shell);
        program->folders.working = dir.path() + QLatin1Char('/');
    }
    ~Gedcom7Test() override { program->setShell(nullptr); }

    // Each call overwrites t.ged and reads it again. A failed ASSERT here only leaves this helper,
    // and the test goes on.
    void read(const QByteArray &bytes)
    {
        const QString path = dir.filePath(QStringLiteral("t.ged"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        ASSERT_TRUE(GedcomModel::ReadGedcomFile(*program, path));
    }
    // Scans every line of the store, so the expectations see lines exactly as they are stored.
    QStringList storeLinesContaining(const QString &text) const
    {
        QStringList found;
        for (int i = 0; i < program->gedcom.count(); ++i)
            if (program->gedcom.line(i).contains(text))
                found << program->gedcom.line(i);
        return found;
    }
    QStringList findingTitles() const
    {
        QStringList titles;
        for (const CheckFindings &c : program->lastCheckRun.checks)
            titles << c.title;
        return titles;
    }
    // Returns whatever Retrieve gives for the id. The tests dereference it directly.
    Tindividual *person(const char *id) const { return program->persons.Retrieve(QLatin1String(id)); }

    QTemporaryDir dir;
    QuietShell shell;
    std::unique_ptr<Program> program;
};

// A minimal header that declares version 7.0, which selects the GEDCOM 7 rules. Each test appends
// its records to it.
const QByteArray kHeader7 = "0 HEAD\n1 GEDC\n2 VERS 7.0\n";

} // namespace

TEST_F(Gedcom7Test, VoidPointersMakeNoLinkAndAreWrittenBack)
{
    // I1's void FAMS and FAMC, F1's void CHIL and F2's void HUSB must each make no link at all.
    read(kHeader7 + "0 @I1@ INDI\n1 NAME John /Smith/\n1 SEX M\n1 FAMS @VOID@\n1 FAMS @F1@\n1 FAMC @VOID@\n"
                    "2 PEDI ADOPTED\n0 @I2@ INDI\n1 NAME Jane /Doe/\n1 SEX F\n1 FAMS @F1@\n"
                    "0 @I3@ INDI\n1 NAME Ann /Roe/\n1 SEX F\n1 FAMS @F2@\n"
                    "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @VOID@\n0 @F2@ FAM\n1 HUSB @VOID@\n"
                    "1 WIFE @I3@\n0 TRLR\n");
    // No link finding: only F2 (whose husband is unknown) standing apart from F1.
    EXPECT_EQ(findingTitles(), QStringList{"Unconnected parts of the gedcom"}) << qPrintable(findingTitles().join('\n'));
    // Of I1's two FAMS lines only the one to F1 counts, giving 1. Its only FAMC is void, giving 0.
    EXPECT_EQ(person("I1")->FAMSlist.count(), 1);
    EXPECT_EQ(person("I1")->FAMClist.count(), 0);
    EXPECT_EQ(program->families.Retrieve("F1")->children.count(), 0);
    EXPECT_EQ(program->families.Retrieve("F2")->husbandREF, nullptr);
    // Void pointers keep their "@" signs in the store, while pointers to real records are stored
    // without them.
    EXPECT_EQ(storeLinesContaining("VOID"),
              (QStringList{"1 FAMS  @VOID@", "1 FAMC  @VOID@", "1 CHIL  @VOID@", "1 HUSB  @VOID@"}));

    const QString saved = dir.filePath("saved.ged");
    ASSERT_TRUE(program->gedcom.SaveFormattedToFile(saved).ok);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // All four void pointers are written back in full.
    EXPECT_EQ(file.readAll().count("@VOID@"), 4);
}

TEST_F(Gedcom7Test, ReadsUtf8WithoutCharLine)
{
    // The header's NOTE line holds UTF-8 bytes and there is no CHAR line. Version 7 alone must
    // make the reader decode them.
    read(kHeader7 + "1 NOTE Zo\xc3\xab\n0 @I1@ INDI\n1 NAME J\xc3\xb6rg /M\xc3\xbcller/\n0 TRLR\n");
    EXPECT_EQ(person("I1")->gedcomName(program->gedcom), QString::fromUtf8("J\xc3\xb6rg /M\xc3\xbcller/"));
    EXPECT_EQ(storeLinesContaining("Zo"), QStringList{QString::fromUtf8("1 NOTE  Zo\xc3\xab")}); // the header too
    EXPECT_EQ(program->gedcomRead.characterSet, "UTF-8");

    // An older file without CHAR keeps being read byte for byte.
    read("0 HEAD\n1 GEDC\n2 VERS 5.5.1\n0 @I1@ INDI\n1 NAME J\xc3\xb6rg\n0 TRLR\n");
    // A 5.5.1 file without CHAR is not decoded as UTF-8, so the two bytes of "ö" do not become one
    // character.
    EXPECT_NE(person("I1")->gedcomName(program->gedcom), QString::fromUtf8("J\xc3\xb6rg"));
}

TEST_F(Gedcom7Test, SharedNotesAreNotes)
{
    read(kHeader7 + "0 @I1@ INDI\n1 SNOTE @N1@\n0 @I2@ INDI\n1 SNOTE @N2@\n1 NOTE Own note\n"
                    "0 @I3@ INDI\n1 NOTE Inline\n1 SNOTE @N2@\n0 @I4@ INDI\n1 SNOTE @VOID@\n"
                    "0 @N1@ SNOTE Shared note one\n1 CONT second line\n1 LANG en\n"
                    "0 @N2@ SNOTE Shared two\n0 TRLR\n");
    // Only N1 and N2 are referred to. The void SNOTE refers to none.
    EXPECT_EQ(program->noteReferals.count(), 2);
    // The CONT line is joined with CR LF, and the LANG line adds nothing to the text.
    EXPECT_EQ(person("I1")->NOTE(program->gedcom), "Shared note one\r\nsecond line");
    EXPECT_EQ(person("I2")->NOTE(program->gedcom), "Shared two"); // the first note line wins
    EXPECT_EQ(person("I3")->NOTE(program->gedcom), "Inline");
    // A void SNOTE gives an empty note.
    EXPECT_EQ(person("I4")->NOTE(program->gedcom), "");
}

TEST_F(Gedcom7Test, DoubleAtEscapesOnlyAtTheStartOfAValue)
{
    read(kHeader7 + "0 @I1@ INDI\n1 NOTE me@example.com and @me@\n2 CONT @@me and @I are handles\n"
                    "2 CONT @@@@@ has four@\n2 CONT a@@b\n1 SNOTE @N1@\n0 @N1@ SNOTE @@handle of Al\n0 TRLR\n");
    // Only a leading "@@" shrinks to "@": "@@me" becomes "@me", "@@@@@" loses just one sign to
    // become "@@@@", and "a@@b" and the inner "@" signs stay as written.
    const QString note = "me@example.com and @me@\r\n@me and @I are handles\r\n@@@@ has four@\r\na@@b";
    EXPECT_EQ(person("I1")->NOTE(program->gedcom), note);
    // Finds I1's SNOTE line and extracts the text of the note record it points to.
    const auto recordText = [this] { return program->gedcom.extractNOTErecord(program->gedcom.locateTag(
                                          person("I1")->GedcomIndex, QStringLiteral("SNOTE"))); };
    EXPECT_EQ(recordText(), "@handle of Al"); // on the record line too

    // Saved and read again, the text is the same.
    const QString saved = dir.filePath("saved.ged");
    ASSERT_TRUE(program->gedcom.SaveFormattedToFile(saved).ok);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Reads the saved bytes through t.ged, which replaces everything read before.
    read(file.readAll());
    EXPECT_EQ(person("I1")->NOTE(program->gedcom), note);
    EXPECT_EQ(recordText(), "@handle of Al");
}
