#include "checks/error_page_links.h"

#include "checks/error_list.h"
#include "checks/known_errors.h"
#include "checks/page_body.h"
#include "checks/tick_box_script.h"

#include <QDir>
#include <QTemporaryDir>
#include <QVariantList>

#include <gtest/gtest.h>

TEST(ErrorPageLinks, EachLinkLeadsToItsPlace)
{
    using K = ErrorPageLink::Kind;
    struct Row {
        const char *link;
        K kind;
        const char *target;
    };
    const Row rows[] = {
        {"http://example.org/a page", K::webPage, "http://example.org/a%20page"},
        {"https://example.org/", K::webPage, "https://example.org/"},
        {"httpx:whatever", K::ignored, ""},
        {"http:/no-host", K::ignored, ""},
        {"GedcomErrors.htm", K::errorsPage, "GedcomErrors.htm"},
        {"GedcomErrors.htm#Dubious_dates", K::errorsPage, "GedcomErrors.htm#Dubious_dates"},
        {"/some/where/GedcomErrors.htm#A", K::errorsPage, "GedcomErrors.htm#A"},
        {"GedcomErrors.htm/../../etc/passwd", K::ignored, ""},
        {"INSTRUCTIONS-I1-I22", K::instructions, ""},
        {"INSTRUCTIONS-I1", K::ignored, ""},
        {"BACK", K::back, ""},
        {"INDI-I12", K::record, "INDI-I12"},
        {"FAM-F3", K::record, "FAM-F3"},
        {"GedcomErrorsAbbr.htm#I7", K::record, "INDI-I7"},
        {"", K::ignored, ""},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.link);
        const ErrorPageLink link = ErrorPageLinks::classify(QString::fromLatin1(r.link));
        EXPECT_EQ(link.kind, r.kind);
        const QString expected = QString::fromLatin1(r.target);
        if (r.kind == K::webPage) {
            EXPECT_EQ(link.url.toString(QUrl::FullyEncoded), expected);
        } else if (!expected.isEmpty()) {
            EXPECT_EQ(link.target, expected);
        }
    }
    const ErrorPageLink pair = ErrorPageLinks::classify(QStringLiteral("INSTRUCTIONS-I1-I22"));
    EXPECT_EQ(pair.first, QStringLiteral("I1"));
    EXPECT_EQ(pair.second, QStringLiteral("I22"));
}

TEST(ErrorPageLinks, DuplicateLinksBetweenIdentifiersWithDashes)
{
    const QStringList persons{"A-1", "B-2-x", "C", "A"};
    const auto isPerson = [&persons](const QString &id) { return persons.contains(id); };
    struct Row {
        const char *link;
        const char *first, *second; // empty: not a duplicate link
    };
    const Row rows[] = {
        {"INSTRUCTIONS-A-1-B-2-x", "A-1", "B-2-x"},
        {"INSTRUCTIONS-C-A-1", "C", "A-1"},
        {"INSTRUCTIONS-A-C", "A", "C"},
        {"INSTRUCTIONS-X-Y", "X", "Y"}, // unknown persons with plain IDs: taken as written
        {"INSTRUCTIONS-X-Y-Z", "", ""},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.link);
        const ErrorPageLink link = ErrorPageLinks::classify(QString::fromLatin1(r.link), isPerson);
        const bool wanted = *r.first != 0;
        EXPECT_EQ(link.kind, wanted ? ErrorPageLink::instructions : ErrorPageLink::ignored);
        EXPECT_EQ(link.first, QString::fromLatin1(r.first));
        EXPECT_EQ(link.second, QString::fromLatin1(r.second));
    }
}

TEST(ErrorPageLinks, ClickedAddressesBecomeTheLinksOfThePage)
{
    const QString folder = QStringLiteral("/home/ann/trees/");
    EXPECT_EQ(ErrorPageLinks::linkOf(QUrl::fromLocalFile(folder + QStringLiteral("INDI-I12")), folder),
              QStringLiteral("INDI-I12"));
    QUrl anchored = QUrl::fromLocalFile(folder + QStringLiteral("GedcomErrors.htm"));
    anchored.setFragment(QStringLiteral("Dubious_dates"));
    EXPECT_EQ(ErrorPageLinks::linkOf(anchored, QStringLiteral("/home/ann/trees")),
              QStringLiteral("GedcomErrors.htm#Dubious_dates"));
    EXPECT_EQ(ErrorPageLinks::linkOf(QUrl(QStringLiteral("https://example.org/x")), folder),
              QStringLiteral("https://example.org/x"));
    EXPECT_EQ(ErrorPageLinks::linkOf(QUrl::fromLocalFile(QStringLiteral("/elsewhere/BACK")), folder),
              QStringLiteral("file:///elsewhere/BACK"));
}

TEST(ErrorPageLinks, InstructionsLinksSplitOneWayWhateverTheIdentifiers)
{
    // "A-B" with "C" and "A" with "B-C" read alike when written plainly; every pair comes back whole.
    const QStringList persons{"A-B", "C", "A", "B-C"};
    const auto isPerson = [&persons](const QString &id) { return persons.contains(id); };
    const std::pair<QString, QString> pairs[] = {
        {"A-B", "C"}, {"A", "B-C"}, {"I_2D", "x%41#y?"}, {"-", "_"}, {"I1", "I22"}};
    for (const auto &[first, second] : pairs) {
        const QString link = ErrorPageLinks::instructionsLink(first, second);
        SCOPED_TRACE(link.toStdString());
        EXPECT_EQ(link.count(QLatin1Char('-')), 2); // the one after "INSTRUCTIONS" and the separator
        const ErrorPageLink read = ErrorPageLinks::classify(link, isPerson);
        EXPECT_EQ(read.kind, ErrorPageLink::instructions);
        EXPECT_EQ(read.first, first);
        EXPECT_EQ(read.second, second);
    }
}

TEST(TickBoxScript, PageStatesUpdateTheKnownErrors)
{
    TknownErrorsList known;
    known.update(QStringLiteral("I1#5"), true);
    known.update(QStringLiteral("I2#5"), true);
    const QVariantList states{
        QVariantList{QStringLiteral("i1#5"), false}, // unticked, in another case
        QVariantList{QStringLiteral("F3#12"), true},
        QVariantList{QStringLiteral("I9#5")},        // malformed entries are passed over
        QStringLiteral("junk"),
    };
    EXPECT_EQ(TickBoxScript::takeStates(known, states), 2);
    EXPECT_EQ(known.names(), (QStringList{QStringLiteral("F3#12"), QStringLiteral("I2#5")}));
    EXPECT_EQ(TickBoxScript::takeStates(known, QVariant()), 0);
    // Two rows of one person share a name: ticking either keeps the finding, in any page order.
    for (const bool firstTicked : {true, false}) {
        TknownErrorsList shared;
        TickBoxScript::takeStates(shared, QVariantList{QVariantList{QStringLiteral("I4#27"), firstTicked},
                                                       QVariantList{QStringLiteral("I4#27"), !firstTicked}});
        EXPECT_EQ(shared.names(), QStringList{QStringLiteral("I4#27")});
    }

    const QString script = TickBoxScript::showKnown(known);
    EXPECT_TRUE(script.contains(QLatin1String("[\"f3#12\",\"i2#5\"]"))) << qPrintable(script);
    known.update(QStringLiteral("x\"</script>#1"), true);
    EXPECT_FALSE(TickBoxScript::showKnown(known).contains(QLatin1String("x\"<"))) << "names are escaped";
}

TEST(TickBoxScript, NamesKeptWithRowsMatchWhatThePageReports)
{
    // The page reports a box's name with its entities resolved; the rows keep the name alike.
    for (const char *id : {"I12", "I&1", "I<2>", "I\"3", "I&amp;4"}) {
        SCOPED_TRACE(id);
        TerrorList rows(QDir::tempPath());
        rows.addRow(TickBox{QString::fromLatin1(id), 20, 0}, {QStringLiteral("x")});
        const QString row = QString::fromUtf8(rows.row(0));
        static const QLatin1String marker("type=\"checkbox\" name=\"");
        const qsizetype start = row.indexOf(marker) + marker.size();
        QString inPage = row.mid(start, row.indexOf(QLatin1Char('"'), start) - start);
        // What a browser makes of the attribute.
        inPage.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
        inPage.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&amp;"), QLatin1String("&"));
        EXPECT_EQ(rows.tickName(0), inPage);
        EXPECT_EQ(CheckHtml::tickBoxName(QString::fromLatin1(id), 20), inPage);
    }
    // The 100th row of a check and later ones get blank space in place of a box, and no name.
    TerrorList rows(QDir::tempPath());
    rows.addRow(TickBox{QStringLiteral("I1"), 20, 98}, {});
    rows.addRow(TickBox{QStringLiteral("I1"), 20, 99}, {});
    rows.addRow({QStringLiteral("no box")});
    EXPECT_EQ(rows.tickName(0), QStringLiteral("I1#20"));
    EXPECT_TRUE(rows.tickName(1).isEmpty());
    EXPECT_TRUE(rows.tickName(2).isEmpty());
    EXPECT_EQ(rows.row(1), "<tr><td valign=\"top\">" + QByteArray("&nbsp;").repeated(10) + "</tr>");
    EXPECT_EQ(rows.row(2), "<tr><td valign=\"top\">no box</tr>");
    QTemporaryDir dir;
    PageBody body(dir.filePath(QStringLiteral("page.htm")));
    rows.writeTo(body);
    EXPECT_EQ(body.readAll(), rows.row(0) + "\r\n" + rows.row(1) + "\r\n" + rows.row(2) + "\r\n");
}

namespace {

// Files this process holds open in `folder`, named or not (a temporary file may have no name in
// its folder until one is asked for); -1 where the system does not show them.
int openFilesIn(const QString &folder)
{
    const QDir fds(QStringLiteral("/proc/self/fd"));
    if (!fds.exists())
        return -1;
    int n = 0;
    for (const QFileInfo &fd : fds.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        n += fd.symLinkTarget().startsWith(folder + QLatin1Char('/'));
    return n;
}

} // namespace

TEST(TerrorList, ManyRowsAreKeptInAFileAndComeBackInOrder)
{
    // 2,000 rows of about 1,100 bytes with non-ASCII text: the first ones stay in memory, the
    // rest go to a file in the page folder (or stay in memory when no file can be made there);
    // the pages get all of them in order, and any row can be read back.
    QTemporaryDir pages;
    const QString missingFolder = pages.filePath(QStringLiteral("missing"));
    for (const QString &folder : {pages.path(), missingFolder}) {
        SCOPED_TRACE(qPrintable(folder));
        const QStringList rowFiles{QStringLiteral("GedcomErrors.rows-*")};
        {
            TerrorList rows(folder);
            QByteArray expected;
            const QString filler = QString(QChar(0x00E9)).repeated(500);
            const int n = 2000;
            for (int i = 0; i < n; ++i) {
                rows.addRow({QString::number(i), filler});
                expected += "<tr><td valign=\"top\">" + QByteArray::number(i) + "<td>" + filler.toUtf8() + "</tr>\r\n";
            }
            if (openFilesIn(pages.path()) >= 0) {
                EXPECT_EQ(openFilesIn(pages.path()), folder == missingFolder ? 0 : 1);
            }
            ASSERT_EQ(rows.count(), n);
            for (const int i : {0, 900, 1500, n - 1}) {
                SCOPED_TRACE(i);
                EXPECT_EQ(rows.row(i), "<tr><td valign=\"top\">" + QByteArray::number(i) + "<td>" + filler.toUtf8() + "</tr>");
            }
            QTemporaryDir dir;
            PageBody body(dir.filePath(QStringLiteral("page.htm")));
            body.append(QStringLiteral("head\r\n"));
            rows.writeTo(body);
            EXPECT_TRUE(body.ok());
            EXPECT_EQ(body.readAll(), "head\r\n" + expected);
            // Into a file (where the system may copy file to file): before and after stay in place.
            QFile page(dir.filePath(QStringLiteral("page.htm")));
            ASSERT_TRUE(page.open(QIODevice::WriteOnly));
            page.write("<");
            EXPECT_TRUE(body.copyTo(page));
            page.write(">");
            page.close();
            ASSERT_TRUE(page.open(QIODevice::ReadOnly));
            EXPECT_EQ(page.readAll(), "<head\r\n" + expected + ">");
            // Reading rows back leaves later rows where they belong.
            rows.addRow({QStringLiteral("last")});
            EXPECT_EQ(rows.row(n), "<tr><td valign=\"top\">last</tr>");
            EXPECT_EQ(rows.row(n - 1), "<tr><td valign=\"top\">" + QByteArray::number(n - 1) + "<td>" + filler.toUtf8() + "</tr>");
        }
        EXPECT_TRUE(QDir(pages.path()).entryList(rowFiles).isEmpty()) << "the file goes with the list";
        EXPECT_LE(openFilesIn(pages.path()), 0);
    }
}

TEST(PageBody, AFailedBodyLetsTheFilesOfItsPartsGo)
{
    // A page that will not be written must not keep other files' disk space for the pages after it.
    QTemporaryDir dir;
    auto rows = std::make_shared<QTemporaryFile>(dir.filePath(QStringLiteral("rows-XXXXXX")));
    ASSERT_TRUE(rows->open());
    rows->write("<tr></tr>\r\n");
    PageBody body(dir.filePath(QStringLiteral("page.htm")));
    body.append(QStringLiteral("head\r\n"));
    body.appendPart(rows, 0, rows->size());
    EXPECT_EQ(rows.use_count(), 2);
    body.fail();
    EXPECT_FALSE(body.ok());
    EXPECT_EQ(rows.use_count(), 1);
}
