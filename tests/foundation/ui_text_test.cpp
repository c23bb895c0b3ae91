/*
 * Checks TUI, which reads UID files of bracketed sections holding key=value lines, with a first
 * section named <empty> for lines before any header. A later file merges into the section whose
 * whole name matches, ignoring case, and overrides keys one by one. getValue searches every
 * section without regard to case, starting at the section of the last hit, and sets the case of
 * the first letter to follow the key. Debugging output for missing keys, partial-name section
 * search, UTF-8 saving and the Format1 and FormatN placeholder fillers are covered too.
 */
#include "foundation/ui_text.h"

#include "foundation/qstring_printer.h"
#include "test_paths.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Writes a UID file in the given bytes and loads it into `ui`.
class UidFiles {
public:
    // Each call writes a new numbered file, so earlier fixtures stay on disk. It returns false
    // when the fixture cannot be written, and otherwise whatever LoadFromFile reports.
    bool load(TUI &ui, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("UID.%1").arg(++m_count));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return false;
        f.close();
        return ui.LoadFromFile(path);
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    int m_count = 0;
};

QStringList sectionNames(const TUI &ui)
{
    QStringList names;
    for (const StringList *s : ui.sections())
        names.append(TUI::sectionName(*s));
    return names;
}
} // namespace

TEST(TUI, TranslationOverridesEnglishKeyByKey)
{
    TUI ui;
    UidFiles files;
    // The English base: a key before any header lands in the <empty> section, and "/r/n" in a text
    // becomes a no-break space followed by a line break.
    ASSERT_TRUE(files.load(ui, "// English\r\nstray=before any header\r\n\r\n[general]\r\nBusy=Busy\r\n"
                               "Other=Other text\r\nTwoLines=First./r/nSecond.\r\n"));
    // This file has a UTF-8 mark and LF endings. [GENERAL] merges into general despite its case,
    // and its empty Busy overrides the English text.
    ASSERT_TRUE(files.load(ui, "\xEF\xBB\xBF[GENERAL]\nBusy=\nOther=Anderer Text\n[extra]\nNew=Neu\n"));

    EXPECT_EQ(sectionNames(ui), (QStringList{"<empty>", "general", "extra"}));
    EXPECT_EQ(ui.getValue(QStringLiteral("Busy")), QString()); // removed by the empty text
    EXPECT_EQ(ui.getValue(QStringLiteral("Other")), QStringLiteral("Anderer Text"));
    EXPECT_EQ(ui.getValue(QStringLiteral("New")), QStringLiteral("Neu"));
    EXPECT_EQ(ui.getValue(QStringLiteral("stray")), QStringLiteral("before any header"));
    EXPECT_EQ(ui.getValue(QStringLiteral("TwoLines")), QStringLiteral("First.&nbsp;<br>Second."));
    EXPECT_EQ(ui.lastSection(), 1);
    EXPECT_EQ(ui.currentSection(), ui.FindSection(QStringLiteral("general")));

    // A file that cannot be read changes nothing and says why.
    EXPECT_FALSE(ui.LoadFromFile(files.path(QStringLiteral("absent"))));
    EXPECT_TRUE(ui.loadError().contains(QStringLiteral("absent")));
    EXPECT_EQ(ui.sections().count(), 3);
}

TEST(TUI, FirstLetterFollowsTheKey)
{
    TUI ui;
    UidFiles files;
    // The case of the key's first letter decides the case of the text's first letter. The rest of
    // the key's case is ignored, and a text that starts with a non-letter stays unchanged.
    ASSERT_TRUE(files.load(ui, "[s]\nReadyToCalculate=Ready to calculate\nbusy=busy now\nmarkup=<b>x</b>\n"));
    const struct {
        const char *key;
        const char *text;
    } rows[] = {
        {"readyToCalculate", "ready to calculate"},
        {"ReadyToCalculate", "Ready to calculate"},
        {"READYTOCALCULATE", "Ready to calculate"},
        {"Busy", "Busy now"},
        {"busy", "busy now"},
        {"Markup", "<b>x</b>"},
        {"absent", ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(ui.getValue(QString::fromLatin1(row.key)), QString::fromUtf8(row.text));
    }
}

TEST(TUI, LookupPrefersTheSectionOfTheLastHit)
{
    TUI ui;
    UidFiles files;
    ASSERT_TRUE(files.load(ui, "[first]\nK=from first\n[second]\nK=from second\nM=marker\n[third]\nK=\n"));
    EXPECT_EQ(ui.getValue(QStringLiteral("K")), QStringLiteral("From first"));
    EXPECT_EQ(ui.getValue(QStringLiteral("M")), QStringLiteral("Marker"));
    // The sections are <empty>, first, second and third, so the marker's section has index 2.
    EXPECT_EQ(ui.lastSection(), 2);
    // After the hit in second, the search starts there, so the same key now gives second's text.
    EXPECT_EQ(ui.getValue(QStringLiteral("K")), QStringLiteral("From second"));
}

TEST(TUI, LookupFollowsLaterFilesAndChangedSections)
{
    TUI ui;
    UidFiles files;
    // Within a section the first line of a key counts, even when it is empty and a later one is not.
    ASSERT_TRUE(files.load(ui, "[first]\nK=first\nD=\nD=later\n[second]\nD=second\n"));
    EXPECT_EQ(ui.getValue(QStringLiteral("K")), QStringLiteral("First"));
    // D's first line in first is empty, so the search moves on to second.
    EXPECT_EQ(ui.getValue(QStringLiteral("D")), QStringLiteral("Second"));

    // Texts looked up before a translation is loaded do not stick.
    ASSERT_TRUE(files.load(ui, "[FIRST]\nk=erste\n[second]\nD=\n"));
    EXPECT_EQ(ui.getValue(QStringLiteral("K")), QStringLiteral("Erste"));
    EXPECT_EQ(ui.getValue(QStringLiteral("D")), QString()); // the first, empty line of "first" counts

    // Nor before a section is changed directly.
    ui.sections().at(1)->setValue(QStringLiteral("K"), QString());
    ui.sections().at(2)->setValue(QStringLiteral("K"), QStringLiteral("zweite"));
    EXPECT_EQ(ui.getValue(QStringLiteral("K")), QStringLiteral("Zweite"));
    ui.FindSection(QStringLiteral("second"))->setValue(QStringLiteral("K"), QStringLiteral("dritte"));
    EXPECT_EQ(ui.getValue(QStringLiteral("K")), QStringLiteral("Dritte"));
}

TEST(TUI, DebuggingShowsMissingKeys)
{
    TUI ui;
    UidFiles files;
    ASSERT_TRUE(files.load(ui, "[s]\nNoStringFor=Missing: %1\n"));
    QStringList shown;
    ui.setMissingTextHook([&shown](const QString &m) { shown.append(m); });
    EXPECT_EQ(ui.getValue(QStringLiteral("nothing")), QString());
    ui.setDebugging(true);
    EXPECT_EQ(ui.getValue(QStringLiteral("nothing")), QStringLiteral("???"));
    EXPECT_EQ(ui.getValue(QStringLiteral("numbered2")), QString()); // keys ending in a digit are probed
    EXPECT_EQ(shown, QStringList{"Missing: nothing"});
}

// FindSection matches any part of a section name regardless of case, and returns null when nothing
// matches.
TEST(TUI, FindSectionMatchesPartOfTheName)
{
    TUI ui;
    UidFiles files;
    ASSERT_TRUE(files.load(ui, "[messages]\na=1\n[general]\nb=2\n"));
    const struct {
        const char *name;
        const char *found; // nullptr: none
    } rows[] = {{"GEN", "general"}, {"eral", "general"}, {"Messages", "messages"}, {"section", nullptr}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const StringList *s = ui.FindSection(QString::fromLatin1(row.name));
        EXPECT_EQ(s ? TUI::sectionName(*s) : QStringLiteral("(none)"),
                  row.found ? QString::fromLatin1(row.found) : QStringLiteral("(none)"));
    }
}

// Unlike FindSection, loading needs the whole name. [general] becomes a new section at the end
// instead of joining generalities, while [GENERALITIES] merges despite its case.
TEST(TUI, LoadingMergesOnlyIntoTheSectionOfThatExactName)
{
    TUI ui;
    UidFiles files;
    ASSERT_TRUE(files.load(ui, "[generalities]\nA=general A\n"));
    ASSERT_TRUE(files.load(ui, "[general]\nA=own A\n[GENERALITIES]\nB=merged B\n"));
    EXPECT_EQ(sectionNames(ui), (QStringList{"<empty>", "generalities", "general"}));
    EXPECT_EQ(ui.FindSection(QStringLiteral("generalities"))->value(QStringLiteral("A")), QStringLiteral("general A"));
    EXPECT_EQ(ui.FindSection(QStringLiteral("generalities"))->value(QStringLiteral("B")), QStringLiteral("merged B"));
    EXPECT_EQ(ui.sections().at(2)->value(QStringLiteral("A")), QStringLiteral("own A"));
}

// Key and value are trimmed at the "=", and merging a key that differs only in case and blanks
// replaces the existing line.
TEST(TUI, KeysAreTrimmedAlikeWhenAppendingAndMerging)
{
    TUI ui;
    UidFiles files;
    ASSERT_TRUE(files.load(ui, "[s]\n  Key =  first text\nPlain=p\n"));
    EXPECT_EQ(ui.getValue(QStringLiteral("Key")), QStringLiteral("First text"));
    ASSERT_TRUE(files.load(ui, "[s]\nkey\t= second text\n"));
    const StringList *s = ui.FindSection(QStringLiteral("s"));
    EXPECT_EQ(s->count(), 3); // the name line, Key, Plain: no second Key line
    EXPECT_EQ(ui.getValue(QStringLiteral("Key")), QStringLiteral("Second text"));
    ASSERT_TRUE(files.load(ui, "[s]\nKEY =\n"));
    EXPECT_EQ(ui.getValue(QStringLiteral("Key")), QString());
}

TEST(TUI, SaveWritesUtf8ThatLoadsBackWhole)
{
    TUI ui;
    UidFiles files;
    ASSERT_TRUE(files.load(ui, QStringLiteral("[Grüße]\nHello=Добрый день, ☺ €\nbare line\n").toUtf8()));
    const QString path = files.path(QStringLiteral("UID.XX"));
    ASSERT_TRUE(ui.SaveToFile(path).ok());

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The saved form is a UTF-8 mark, then each section as its bracketed name, its lines and an
    // empty line, all ending in CR LF. The <empty> section is written even with no lines, and a
    // line without "=" is kept as it is.
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF[<empty>]\r\n\r\n") +
                               QStringLiteral("[Grüße]\r\nHello=Добрый день, ☺ €\r\nbare line\r\n\r\n").toUtf8());

    TUI back;
    ASSERT_TRUE(back.LoadFromFile(path));
    EXPECT_EQ(sectionNames(back), sectionNames(ui));
    EXPECT_EQ(back.getValue(QStringLiteral("Hello")), QStringLiteral("Добрый день, ☺ €"));

    // A failed write explains itself with the catalogue's text.
    ASSERT_TRUE(files.load(ui, "[s]\nfileWriteError=Cannot write %1\n"));
    const QString bad = files.path(QStringLiteral("no/folder/UID.XX"));
    const Status s = ui.SaveToFile(bad);
    ASSERT_FALSE(s.ok());
    // The key fileWriteError starts in lower case, so "Cannot write %1" comes back as "cannot
    // write " followed by the path.
    EXPECT_TRUE(s.error().startsWith(QStringLiteral("cannot write ") + bad)) << s.error().toStdString();
}

TEST(TUI, Format1)
{
    const QString longArg(600, u'x');
    // Format1 fills only the first "%" together with the letters and digits after it, so "%name2"
    // is replaced whole and a bare "%" at the end is replaced too; arguments are cut to 512
    // characters.
    const struct {
        const char *name;
        QString templ;
        QString argument;
        QString expected;
    } rows[] = {
        {"numbered", "Line %1 read", "20", "Line 20 read"},
        {"named placeholder", "File %name2 missing", "a.ged", "File a.ged missing"},
        {"later signs stay", "%1 of %2 at 5%", "3", "3 of %2 at 5%"},
        {"no placeholder", "Nothing here", "x", "Nothing here"},
        {"cut to 512", "[%1]", longArg, "[" + QString(512, u'x') + "]"},
        {"at the end", "100%", "!", "100!"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TUI::Format1(row.templ, row.argument), row.expected);
    }
    // The integer overloads write the number in decimal, negative and 64-bit values included.
    EXPECT_EQ(TUI::Format1(QStringLiteral("Line %1."), 20), QStringLiteral("Line 20."));
    EXPECT_EQ(TUI::Format1(QStringLiteral("%1"), qint64(-123456789012)), QStringLiteral("-123456789012"));
}

TEST(TUI, FormatN)
{
    // "%N" takes the N-th argument, while "%s" takes the argument at its own place among all the
    // placeholders: in "%2 %s %1" the %s is second and gets B. A missing argument gives empty
    // text, and arguments are not shortened.
    const struct {
        const char *name;
        QString templ;
        QStringList arguments;
        QString expected;
    } rows[] = {
        {"numbers out of order", "%2 before %1", {"A", "B"}, "B before A"},
        {"unnumbered in order", "%s and %s.", {"A", "B"}, "A and B."},
        {"mixed: n-th placeholder, n-th argument", "%2 %s %1", {"A", "B", "C"}, "B B A"},
        {"missing argument is empty", "<%3|%s|%s>", {"A", "B"}, "<|B|>"},
        {"repeated", "%1%1", {"ab"}, "abab"},
        {"long argument kept whole", "%1", {QString(600, u'y')}, QString(600, u'y')},
        {"no arguments", "x%1 y%2", {}, "x y%2"},
        {"no placeholder", "plain", {"A"}, "plain"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TUI::FormatN(row.templ, row.arguments), row.expected);
    }
}

TEST(TUI, ShippedEnglishTextsLoad)
{
    TUI ui;
    ASSERT_TRUE(ui.LoadFromFile(TestPaths::binary(QStringLiteral("languages/english/UID.EN")))) << ui.loadError().toStdString();
    // getValue adjusts only the first letter, so fileWriteError and FileWriteError must both find
    // a non-empty text.
    for (const char *key : {"fileWriteError", "FileReadError", "FileWriteError", "ParameterError", "ResourceError",
                            "UnknownError", "ErrorReported", "MessageReported"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(ui.getValue(QString::fromLatin1(key)).isEmpty());
    }
    EXPECT_TRUE(ui.getValue(QStringLiteral("FileReadError")).contains(QStringLiteral("%1")));
}
