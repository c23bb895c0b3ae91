#include "checks/html_append.h"

#include "check_fixture.h"

#include "model/family.h"
#include "model/individual.h"

// The checks write their busiest cells straight in UTF-8, reading names from the line store; the
// bytes must be those of the cells made as text and converted.
TEST(HtmlAppend, Utf8CellsEqualTheTextCellsConverted)
{
    const char *names[] = {
        "John /Smith/",
        "   \xc3\x89mile /Zo\xc3\xab/", // leading blanks, Latin-1 letters
        "\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd /\xd0\x9f\xd0\xb5\xd1\x82\xd1\x80\xd0\xbe\xd0\xb2/", // Cyrillic
        "Alexander Maximilian Bartholomew Christopher /Vandenberghe/", // shortened before the surname
        "A /Averylongsurnamethatgoesonandonandonandonandon/", // cut at the end
        "\xd0\x90\xd0\xbb\xd0\xb5\xd0\xba\xd1\x81\xd0\xb0\xd0\xbd\xd0\xb4\xd1\x80 \xd0\x90\xd0\xbb\xd0\xb5\xd0\xba\xd1\x81"
        "\xd0\xb0\xd0\xbd\xd0\xb4\xd1\x80 \xd0\x90\xd0\xbb\xd0\xb5\xd0\xba\xd1\x81\xd0\xb0\xd0\xbd\xd0\xb4\xd1\x80 "
        "\xd0\x90\xd0\xbb\xd0\xb5\xd0\xba\xd1\x81 /\xd0\x9f\xd0\xb5\xd1\x82\xd1\x80\xd0\xbe\xd0\xb2/", // shortened, wide
        "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\xf0\x9f\x98\x80 /X/", // the cut splits a surrogate pair
        "Tom &amp; Jerry & <Co> \"Jr\" /Smith/",
        "Tom & Jerry Christopher Bartholomew Maximilian /Smith&amp;Sons/", // escaped and shortened
        "",
    };
    QString records;
    int n = 0;
    for (const char *name : names)
        records += QStringLiteral("0 @I%1@ INDI\n1 NAME %2\n").arg(++n).arg(QString::fromUtf8(name));
    records += QStringLiteral("0 @I&99@ INDI\n1 SEX M\n"); // no name, an ID to escape
    records += QStringLiteral("0 @F1@ FAM\n1 HUSB @I1@\n1 MARR\n2 DATE 3 MAY 1850\n0 @F2@ FAM\n1 HUSB @I2@\n");
    CheckFixture f;
    f.open(records);
    const Genealogy &model = f.p.model;
    ASSERT_EQ(model.persons.count(), n + 1);
    for (int i = 0; i < model.persons.count(); ++i) {
        const Tindividual &person = *model.persons.at(i);
        SCOPED_TRACE(qPrintable(person.ID));
        QString text;
        HtmlAppend::personCell(text, person, model.gedcom);
        QByteArray utf8("row:");
        HtmlAppend::personCell(utf8, person, model.gedcom);
        EXPECT_EQ(utf8, "row:" + text.toUtf8());
    }
    for (const char *id : {"F1", "F2"}) {
        const Tfamily &family = *model.families.Retrieve(QString::fromLatin1(id));
        QString text;
        HtmlAppend::familyCell(text, family);
        QByteArray utf8;
        HtmlAppend::familyCell(utf8, family);
        EXPECT_EQ(utf8, text.toUtf8()) << id;
    }
}

// The cell takes the NAME line the names were made from, and finds it again in the record when
// that index is missing or no longer names a NAME line.
TEST(HtmlAppend, PersonCellFindsTheNameLine)
{
    CheckFixture f;
    f.open(QStringLiteral("0 @I1@ INDI\n1 SEX M\n1 NAME John /Smith/\n2 GIVN John\n"));
    Tindividual &person = *f.p.model.persons.at(0);
    const Tgedcom &store = f.p.model.gedcom;
    ASSERT_GT(person.name.gedcomRef, 0);
    const QByteArray expected = "<td><A HREF=\"INDI-I1\">I1</A></td><td>John /Smith/</td>";
    for (const int ref : {person.name.gedcomRef, -1, 0, person.GedcomIndex + 1, person.name.gedcomRef + 1, store.count() + 3}) {
        SCOPED_TRACE(ref);
        person.name.gedcomRef = ref;
        QByteArray utf8;
        HtmlAppend::personCell(utf8, person, store);
        EXPECT_EQ(utf8, expected);
        QString text;
        HtmlAppend::personCell(text, person, store);
        EXPECT_EQ(text.toUtf8(), expected);
    }
}

// The writer's bytes are those of plain appends, after what the array held, across many growths.
TEST(HtmlAppend, ByteWriterWritesWhatAppendsWould)
{
    QByteArray written = "before|", appended = "before|";
    {
        ByteWriter w(written);
        for (int i = 0; i < 300; ++i) {
            w.put("<td>");
            w.put('x');
            char *id = w.room(16);
            std::memcpy(id, "I1234", 5);
            w.advance(id + 5);
            w.room(100); // nothing handed back: nothing kept
            w.putUtf8(QLatin1StringView("Zo\xeb"));
            w.putUtf8(QStringView(u"\u0418\u0432\u0430\u043d \U0001F600"));
        }
    }
    for (int i = 0; i < 300; ++i)
        appended += "<td>x" + QByteArray("I1234") + QString::fromLatin1("Zo\xeb").toUtf8()
            + QStringView(u"\u0418\u0432\u0430\u043d \U0001F600").toUtf8();
    EXPECT_EQ(written, appended);
    QByteArray untouched = "kept";
    { ByteWriter w(untouched); }
    EXPECT_EQ(untouched, "kept");
    {
        ByteWriter w(untouched);
        w.advance(w.room(0));
    }
    EXPECT_EQ(untouched, "kept");
    QByteArray twice = "x";
    {
        ByteWriter w(twice);
        const qsizetype at = w.size();
        w.put("<id>");
        w.repeat(at, w.size());
    }
    EXPECT_EQ(twice, "x<id><id>");
}
