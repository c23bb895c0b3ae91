/*
 * Checks the case-insensitive settings store. Values written under sections and keys are saved to
 * a file and read back unchanged, and lines typed by hand are read with the same rules. Sections
 * and keys keep the spelling and order of their first appearance, whatever case later calls use.
 */
#include "foundation/ini_store.h"

#include "foundation/qstring_printer.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(IniStore, RoundTripKeepsOrderAndIgnoresCase)
{
    IniStore store;
    store.writeString(QStringLiteral("Window"), QStringLiteral("Left"), QStringLiteral("10"));
    store.writeString(QStringLiteral("Recent"), QStringLiteral("File1"), QStringLiteral("/home/ä b/x.ged"));
    store.writeInteger(QStringLiteral("window"), QStringLiteral("Top"), -20);
    store.writeBool(QStringLiteral("WINDOW"), QStringLiteral("Maximized"), true);
    store.writeString(QStringLiteral("window"), QStringLiteral("LEFT"), QStringLiteral("11")); // replaces

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("status.txt"));
    // Saving and loading must give back the very same lines, so the comparison below checks the
    // file format as well as the values.
    ASSERT_TRUE(store.save(path).ok());
    IniStore back;
    ASSERT_TRUE(back.load(path).ok());
    EXPECT_EQ(back.lines(), store.lines());
    // The later calls spelled window and WINDOW joined the first section and did not rename it.
    EXPECT_EQ(back.sections(), (QStringList{"Window", "Recent"}));
    EXPECT_EQ(back.readSection(QStringLiteral("WINDOW")), (QStringList{"Left", "Top", "Maximized"}));
    EXPECT_EQ(back.readString(QStringLiteral("window"), QStringLiteral("left")), QStringLiteral("11"));
    EXPECT_EQ(back.readInteger(QStringLiteral("Window"), QStringLiteral("top")), -20);
    EXPECT_TRUE(back.readBool(QStringLiteral("Window"), QStringLiteral("Maximized")));
    EXPECT_EQ(back.readString(QStringLiteral("recent"), QStringLiteral("file1")), QStringLiteral("/home/ä b/x.ged"));

    back.deleteKey(QStringLiteral("window"), QStringLiteral("left"));
    EXPECT_EQ(back.readSection(QStringLiteral("Window")), (QStringList{"Top", "Maximized"}));
    EXPECT_EQ(back.readInteger(QStringLiteral("Window"), QStringLiteral("Top")), -20);
    // Erasing by any spelling removes the whole section, while other sections stay readable.
    back.eraseSection(QStringLiteral("WINDOW"));
    EXPECT_FALSE(back.sectionExists(QStringLiteral("Window")));
    EXPECT_EQ(back.readString(QStringLiteral("Recent"), QStringLiteral("File1")), QStringLiteral("/home/ä b/x.ged"));

    // A file that cannot be read leaves the store as it was.
    EXPECT_FALSE(back.load(dir.filePath(QStringLiteral("absent"))).ok());
    EXPECT_TRUE(back.sectionExists(QStringLiteral("recent")));
}

TEST(IniStore, ReadsHandWrittenLines)
{
    IniStore store;
    // A line before any section, a blank line and a line without an equals sign are ignored.
    // Blanks around a header and around a key are dropped, and the value loses only its leading
    // blanks. A second key of the same name is not read, and a later header of the same name adds
    // to the first section.
    store.setLines({"stray=before any section", "", "  [ General ]  ", "Name = Anna  Maria ", "no equals sign",
                    "name=second", "Empty=", "[Numbers]", "dec=42", "hex=$1F", "hex2=0x10", "bad=4x",
                    "yes=-1", "no=0", "word=TRUE", "[general]", "late=1"});
    EXPECT_EQ(store.sections(), (QStringList{"General", "Numbers"}));
    EXPECT_EQ(store.readSection(QStringLiteral("general")), (QStringList{"Name", "Empty", "late"}));
    EXPECT_EQ(store.readString(QStringLiteral("General"), QStringLiteral("name")), QStringLiteral("Anna  Maria "));
    // An empty value still counts as present, so the default is not used.
    EXPECT_EQ(store.readString(QStringLiteral("General"), QStringLiteral("Empty"), QStringLiteral("d")), QString());
    EXPECT_EQ(store.readString(QStringLiteral("General"), QStringLiteral("absent"), QStringLiteral("d")), QStringLiteral("d"));

    const struct {
        const char *key;
        int integer;
        bool boolean;
    } rows[] = {
        {"dec", 42, true}, {"hex", 31, true}, {"hex2", 16, true}, {"bad", -5, false},
        {"yes", -1, true}, {"no", 0, false}, {"word", -5, true}, {"absent", -5, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.key);
        const QString key = QString::fromLatin1(row.key);
        EXPECT_EQ(store.readInteger(QStringLiteral("numbers"), key, -5), row.integer);
        EXPECT_EQ(store.readBool(QStringLiteral("numbers"), key, false), row.boolean);
    }
}
