// The web site of an ancestor chart: its pages, their structure, the setups and the faults a
// site writer must not have (names leaving the folder, half-written pages, unescaped data).
#include "site_world.h"

#include "../file_size_limit.h"

#include "site/html_page.h"
#include "site/names_index.h"
#include "site/person_links.h"

#include "report/photo_list.h"
#include "report/report.h"
#include "settings/globals.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <optional>

namespace {

// Built with an outline text, so the outline page is among the written files; the thumbnail test
// below, which sets none, expects no outline page.
TEST(PedigreeSite, WritesEveryPageOfTheFramesSetupWithItsStyles)
{
    SiteWorld w;
    w.open(threePersons());
    w.chart->fOutline->txt = QStringLiteral("Outline");
    w.build("I1");
    const TsiteResult result = w.write();
    EXPECT_TRUE(result.errors.isEmpty()) << qPrintable(result.errors.join(u'\n'));
    // The list is compared in order, so the order in which the writer reports its files is part of
    // what is checked.
    EXPECT_EQ(result.written, (QStringList{"KQframesPC.htm", "KQchartPC.htm", "KQoutlinePC.htm", "KQtextPC.htm",
                                            "KQreportPC.htm", "KQnamesPC.htm", "KQgendexPC.txt", "KQ.css"}));
    const QString chart = w.page(QStringLiteral("KQchartPC.htm"));
    EXPECT_TRUE(chart.contains(QStringLiteral("charset=utf-8")));
    // The style lines are expected with CRLF endings and their exact spacing.
    EXPECT_TRUE(chart.contains(QStringLiteral("a:link        { color:blue; text-Decoration:none;font-weight:normal }\r\n")));
    EXPECT_TRUE(chart.contains(QStringLiteral("div    { font-family:\"Arial\";font-size:13px;position:absolute;width:80px;"
                                              "height:16px;text-align:Center}\r\n")));
    EXPECT_TRUE(chart.contains(QStringLiteral("div.md {border:1px dashed black;background-color:")));
    // (HorizSpacing + BoxW) / 2 = 60 and (VertSpacing + BoxH) / 2 = 14
    EXPECT_TRUE(chart.contains(QStringLiteral("padding:0;width:60px;height:14px}\r\n")));
    // The marker table of the chart page is expected at 27 by 27 pixels.
    EXPECT_TRUE(chart.contains(QStringLiteral("table.markv {width:27px;height:27px;")));
}

TEST(PedigreeSite, ChartPageHasTheBoxesAndLineTablesOfAProbandWithBothParents)
{
    SiteWorld w;
    w.open(threePersons());
    w.build("I1");
    w.write();
    const QString chart = w.page(QStringLiteral("KQchartPC.htm"));
    // Every node of the built chart must appear as its own box.
    for (const TtableauNode *n : w.chart->Nodes) {
        SCOPED_TRACE(n->reference->ID.toStdString());
        // Class m or f follows the person's sex; the box is 80 by 16 pixels as the div style says,
        // so top yP-8 and left xP-40 put the node's point at its centre.
        const QString box = QStringLiteral("<div class=%1 style=\"top:%2px;left:%3px\">")
                                .arg(n->reference->sex == u'M' ? "m" : "f")
                                .arg(n->yP - 8)
                                .arg(n->xP - 40);
        EXPECT_TRUE(chart.contains(box)) << qPrintable(box);
    }
    // One table for the proband's line and one bracket from father to mother.
    EXPECT_EQ(chart.count(QStringLiteral("<table ")), w.chart->connections.count());
    EXPECT_EQ(w.chart->connections.count(), 2);
    EXPECT_TRUE(chart.contains(QStringLiteral("<table class=h style=\"top:")));
    // A line table holds one empty cell and is closed right after it.
    EXPECT_TRUE(chart.contains(QStringLiteral("\"><tr><td></table>\r\n")));
    // The box anchor: named with the ID, linking to the text in the lower frame, with its title.
    EXPECT_TRUE(chart.contains(QStringLiteral("<a name=\"I2\" href=\"KQtextPC.htm#I2\" target=\"txt\" "
                                              "title=\"(2) 2: Adam Test [1870]\">Test</a>")))
        << qPrintable(chart);
}

TEST(PedigreeSite, PersonLinksOfEveryHyperlinkStyle)
{
    // Default file names with the "PC" suffix; the two copies below replace only the text page
    // name.
    const TsiteFiles files = TsiteFiles::defaults(QStringLiteral("PC"), QString());
    TsiteFiles legacy = files;
    // A '#' in the text name takes the person's web ID, so ID I17 in the legacy style gives web ID
    // 17 and the link ext/p17.htm.
    legacy.text = QStringLiteral("ext/p#.htm");
    TsiteFiles external = files;
    external.text = QStringLiteral("https://example.org/p#.html");
    // Each row gives the web ID, the person link and the in-page bookmark expected for ID I17; an
    // empty expectation means the style makes none.
    const struct {
        const char *name;
        int style;
        const TsiteFiles &files;
        TframeSetup setup;
        const char *webID, *link, *bookmark;
    } rows[] = {
        {"default", hsDefault, files, fsFrames, "I17", "KQtextPC.htm#I17", "#I17"},
        {"default integrated", hsDefault, files, fsIntegrate, "I17", "#I17", "#I17"},
        {"legacy", hsLegacy, legacy, fsFrames, "17", "ext/p17.htm", ""},
        {"geneweb", hsGeneWeb, files, fsFrames, "16", "KQtextPC.htm16", ""},
        {"progen", hsProGen, files, fsFrames, "BM17", "KQtextPC.htm#BM17", "#BM17"},
        {"ancestrologie", hsAncestrologie, files, fsFrames, "17", "../17.html", "#17"},
        {"hazadata", hsHAZAdata, files, fsFrames, "I17", "hz000017.htm", ""},
        {"no links", hsNoLinks, files, fsFrames, "I17", "", "#I17"},
        {"URL template", hsDefault, external, fsFrames, "I17", "https://example.org/p17.html", "#I17"},
    };
    // Each style is checked through the three functions apart, with the same ID.
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(PersonLinks::webID(r.style, QStringLiteral("I17")), QLatin1String(r.webID));
        EXPECT_EQ(PersonLinks::personLink(r.style, r.files, r.setup, QStringLiteral("I17")), QLatin1String(r.link));
        EXPECT_EQ(PersonLinks::bookmark(r.style, QStringLiteral("I17")), QLatin1String(r.bookmark));
    }
}

TEST(PedigreeSite, FramesPageRowsOrColumnsPointAtTheReportOnlyWhenItIsWritten)
{
    SiteWorld w;
    w.open(threePersons());
    w.build("I1");
    // 70 becomes the share of the first frame row.
    w.chart->FrameSplit = 70;
    w.write();
    QString frames = w.page(QStringLiteral("KQframesPC.htm"));
    EXPECT_TRUE(frames.contains(QStringLiteral("Frameset//EN")));
    // With the names index on, the lower frame is the report page, which splits in turn into names
    // and text columns at 20%.
    EXPECT_TRUE(frames.contains(QStringLiteral("<frameset rows=\"70%,*\">\r\n  <frame name=\"top\" src=\"KQchartPC.htm\">\r\n"
                                               "  <frame name=\"bottom\" src=\"KQreportPC.htm\">\r\n")));
    EXPECT_TRUE(w.page(QStringLiteral("KQreportPC.htm"))
                    .contains(QStringLiteral("<frameset cols=\"20%,*\">\r\n  <frame name=\"idx\" src=\"KQnamesPC.htm\">\r\n"
                                             "  <frame name=\"txt\" src=\"KQtextPC.htm\">")));

    // Without the names index the frames page shows the text, and no stale report frameset stays.
    w.chart->FrameOrientation = 1;
    // With no names page name there is no report frameset, so the frames page must show the text
    // itself and the report page of the first run must be deleted.
    w.files.names.clear();
    w.write();
    frames = w.page(QStringLiteral("KQframesPC.htm"));
    EXPECT_TRUE(frames.contains(QStringLiteral("<frameset cols=\"70%,*\">")));
    EXPECT_TRUE(frames.contains(QStringLiteral("<frame name=\"txt\" src=\"KQtextPC.htm\">")));
    EXPECT_FALSE(w.exists(QStringLiteral("KQreportPC.htm")));
}

TEST(PedigreeSite, IntegratedSetupWritesNoFramesTextOrNamesAndRemovesOldOnes)
{
    SiteWorld w;
    w.open(threePersons());
    w.build("I1");
    // A frames run first, so the pages that the integrated setup does not write exist and their
    // deletion can be checked.
    w.write();
    ASSERT_TRUE(w.exists(QStringLiteral("KQtextPC.htm")));
    w.chart->fFrameSetup = fsIntegrate;
    const TsiteResult result = w.write();
    // Only the chart page is written in this setup.
    EXPECT_EQ(result.written, (QStringList{"KQchartPC.htm"}));
    for (const char *gone : {"KQframesPC.htm", "KQtextPC.htm", "KQreportPC.htm", "KQnamesPC.htm", "KQgendexPC.txt"})
        EXPECT_FALSE(w.exists(QLatin1String(gone))) << gone;
    // The boxes carry the person texts in their tooltips and link to nothing outside the page.
    const QString chart = w.page(QStringLiteral("KQchartPC.htm"));
    // Links stay inside the chart page, and a birth date of the proband appears in the page
    // itself.
    EXPECT_TRUE(chart.contains(QStringLiteral("href=\"#I1\"")));
    EXPECT_TRUE(chart.contains(QStringLiteral("1 January 1900"))) << qPrintable(chart);
}

TEST(PedigreeSite, NamesIndexAndGendexLines)
{
    SiteWorld w;
    w.open(threePersons());
    w.build("I1");
    w.write();
    const QString names = w.page(QStringLiteral("KQnamesPC.htm"));
    // Index entry: surname in bold with a semicolon, then given name, linking into the text frame,
    // each entry ending with a space and a break.
    EXPECT_TRUE(names.contains(QStringLiteral("<a href=\"KQtextPC.htm#I3\" target=\"txt\"><b>Stone;</b> Eve</a>&nbsp;<br>")))
        << qPrintable(names);
    EXPECT_TRUE(names.contains(QStringLiteral("<title>Index of names</title>")));
    const QString gendex = w.page(QStringLiteral("KQgendexPC.txt"));
    // The header is four lines, the last an empty ";;", all with CRLF endings.
    EXPECT_TRUE(gendex.startsWith(
        QStringLiteral(";;GENDEX for KQtextPC.htm\r\n;;Produced by Tellavine\r\n;;2026-12-13 09:30:05\r\n;;\r\n")))
        << qPrintable(gendex);
    // Fields: page and anchor, upper-cased surname, the full name with the surname upper-cased,
    // birth date, birth place, death date, then two empty fields.
    EXPECT_TRUE(gendex.contains(QStringLiteral("KQtextPC.htm#I1|TEST|John /TEST/|1 JAN 1900|Leeds|1980||\r\n")))
        << qPrintable(gendex);
}

TEST(PedigreeSite, NamesakesGetTheirYearsAndPlaceholderNamesAreLeftOut)
{
    SiteWorld w;
    // Father and son share the name John Test, and the mother has only the placeholder surname NN.
    w.open(QStringLiteral("0 @I1@ INDI\n1 NAME John /Test/\n1 SEX M\n1 BIRT\n2 DATE 1900\n1 DEAT\n2 DATE 1980\n1 FAMC @F1@\n"
                          "0 @I2@ INDI\n1 NAME John /Test/\n1 SEX M\n1 BIRT\n2 DATE 1870\n1 DEAT\n2 DATE 1940\n1 FAMS @F1@\n"
                          "0 @I3@ INDI\n1 NAME /NN/\n1 SEX F\n1 DEAT\n2 DATE 1950\n1 FAMS @F1@\n"
                          "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@"));
    w.build("I1");
    w.write();
    const QString names = w.page(QStringLiteral("KQnamesPC.htm"));
    // Two entries of the same name are told apart by birth and death years.
    EXPECT_TRUE(names.contains(QStringLiteral("<b>Test;</b> John (1870-1940)</a>"))) << qPrintable(names);
    EXPECT_TRUE(names.contains(QStringLiteral("<b>Test;</b> John (1900-1980)</a>")));
    // The placeholder name gives no entry at all.
    EXPECT_FALSE(names.contains(QStringLiteral("NN")));
}

TEST(PedigreeSite, StyleSheetIsWrittenOnceAndNeverOverwritten)
{
    SiteWorld w;
    w.open(threePersons());
    w.build("I1");
    w.write();
    // The first run writes the default style sheet.
    ASSERT_TRUE(w.page(QStringLiteral("KQ.css")).contains(QStringLiteral("a.p {color:maroon; font-size:12pt}")));
    QFile css(QDir(w.out.path()).filePath(QStringLiteral("KQ.css")));
    ASSERT_TRUE(css.open(QIODevice::WriteOnly));
    // A maintainer's own edit of the style sheet, which the next run must leave as it is.
    css.write("a.p {color:green}\n");
    css.close();
    const TsiteResult second = w.write();
    EXPECT_EQ(w.page(QStringLiteral("KQ.css")), QStringLiteral("a.p {color:green}\n"));
    // An existing style sheet is left alone and is not counted as written.
    EXPECT_FALSE(second.written.contains(QStringLiteral("KQ.css")));
}

TEST(PedigreeSite, APageBlockedByAFolderIsReportedAndTheOthersAreWritten)
{
    SiteWorld w;
    w.open(threePersons());
    w.build("I1");
    // A folder named like the text page stands in its way.
    ASSERT_TRUE(QDir(w.out.path()).mkpath(QStringLiteral("KQtextPC.htm")));
    const TsiteResult result = w.write();
    // Exactly one error: the blocked page, and nothing else.
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors[0].startsWith(QStringLiteral("Could not write the file ")));
    EXPECT_TRUE(result.errors[0].contains(QStringLiteral("KQtextPC.htm")));
    EXPECT_TRUE(w.exists(QStringLiteral("KQchartPC.htm")));
    EXPECT_TRUE(w.exists(QStringLiteral("KQnamesPC.htm")));
    // The blocking folder is left where it was.
    EXPECT_TRUE(QFileInfo(QDir(w.out.path()).filePath(QStringLiteral("KQtextPC.htm"))).isDir());
}

TEST(PedigreeSite, NamesFromSettingsStayInsideTheOutputFolder)
{
    const struct {
        const char *name, *result;
        bool refused;
    } rows[] = {
        {"KQchartPC.htm", "KQchartPC.htm", false},
        {"sub\\page.htm", "sub/page.htm", false},
        {"../evil.htm", "", true},
        {"sub/../../evil.htm", "", true},
        {"/etc/evil.htm", "", true},
        {"C:\\evil.htm", "", true},
        {"c:evil.htm", "", true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        SitePaths::Refusal refusal;
        EXPECT_EQ(SitePaths::relativeName(QLatin1String(r.name), refusal), QLatin1String(r.result));
        EXPECT_EQ(refusal != SitePaths::Refusal::none, r.refused);
    }
    // A refused page name is reported, and nothing is written outside the folder.
    SiteWorld w;
    w.open(threePersons());
    w.build("I1");
    // A settings name leading out of the folder, for the chart page.
    w.files.chart = QStringLiteral("../outside.htm");
    const TsiteResult result = w.write();
    EXPECT_FALSE(QFile::exists(QDir(w.out.path()).filePath(QStringLiteral("../outside.htm"))));
    ASSERT_FALSE(result.errors.isEmpty());
    // The error quotes the refused name, so it holds "..", and the other pages are still written.
    EXPECT_TRUE(result.errors[0].contains(QStringLiteral("..")));
    EXPECT_TRUE(w.exists(QStringLiteral("KQtextPC.htm")));
}

TEST(PedigreeSite, APageInASubfolderLinksTheOthersFromItsOwnPlace)
{
    SiteWorld w;
    w.open(threePersons());
    w.build("I1");
    // The names page goes into "sub", so its links must climb one level to reach the others.
    w.files.names = QStringLiteral("sub\\names.htm");
    const TsiteResult result = w.write();
    EXPECT_TRUE(result.errors.isEmpty()) << qPrintable(result.errors.join(u'\n'));
    const QString names = w.page(QStringLiteral("sub/names.htm"));
    EXPECT_TRUE(names.contains(QStringLiteral("href=\"../KQ.css\""))) << qPrintable(names);
    EXPECT_TRUE(names.contains(QStringLiteral("href=\"../KQtextPC.htm#I3\""))) << qPrintable(names);
    // The gendex file follows the names page into the subfolder, under the name sub/KQgendex.txt,
    // and links the text from there.
    EXPECT_TRUE(w.page(QStringLiteral("sub/KQgendex.txt")).contains(QStringLiteral("../KQtextPC.htm#I1|")));
    // Pages at the top link the subfolder page by its path relative to themselves.
    EXPECT_TRUE(w.page(QStringLiteral("KQreportPC.htm")).contains(QStringLiteral("src=\"sub/names.htm\"")));
    // The text page at the top links the style sheet with no parent step.
    EXPECT_TRUE(w.page(QStringLiteral("KQtextPC.htm")).contains(QStringLiteral("href=\"KQ.css\"")));
}

// A person's picture reaches the text page as a thumbnail in "images/" beside that page, wherever
// the page sits, and the page's picture points at the written file.
TEST(PedigreeSite, ThumbnailsAreWrittenBesideTheTextPageThatShowsThem)
{
    const struct {
        const char *text, *thumbnail;
    } rows[] = {{"KQtextPC.htm", "images/I1-1.jpg"}, {"sub\\text.htm", "sub/images/I1-1.jpg"}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.text);
        SiteWorld w;
        QTemporaryDir photos;
        // A portrait photo, 100 wide and 300 high.
        ASSERT_TRUE(QImage(100, 300, QImage::Format_RGB32).save(photos.filePath(QStringLiteral("p.png"))));
        // The file name is as another computer wrote it: only its last part is looked up.
        w.open(threePersons().replace(QStringLiteral("1 FAMC @F1@\n"),
                                      QStringLiteral("1 FAMC @F1@\n1 OBJE\n2 FILE C:\\old\\p.png\n")));
        // Photos are looked up in this folder by the last part of the file name.
        w.f.p.globals.reportPhotoDir = photos.path();
        w.files.text = QString::fromLatin1(r.text);
        w.build("I1");
        const TsiteResult result = w.write();
        EXPECT_TRUE(result.errors.isEmpty()) << qPrintable(result.errors.join(u'\n'));
        // Scaled to a height of 200: 100 × 200 / 300 = 66.7, rounded to 67.
        EXPECT_EQ(QImage(QDir(w.out.path()).filePath(QLatin1String(r.thumbnail))).size(), QSize(67, 200));
        // The page is read at its path with '/' separators.
        const QString text = w.page(QString::fromLatin1(r.text).replace(u'\\', u'/'));
        // The image path is relative to the page, so it reads the same in both rows.
        EXPECT_TRUE(text.contains(QStringLiteral("src=\"images/I1-1.jpg\""))) << qPrintable(text);
        // The thumbnail counts as a written file, under its path from the output folder.
        EXPECT_TRUE(result.written.contains(QLatin1String(r.thumbnail))) << qPrintable(result.written.join(u' '));
    }
}

// A thumbnail is written as a page is: never through a link leading out of the output folder, and
// a write cut off part-way leaves the file that was there. The failure names the file, and the
// pages are still written, without the picture they could not get.
TEST(PedigreeSite, AThumbnailThatCannotBeWrittenLeavesTheOldFileAndIsNamed)
{
    enum class Trap { fileLinksOut, folderLinksOut, diskFull };
    const struct {
        const char *name;
        Trap trap;
        // A part of the path the one error must name: the thumbnail file, or the images folder in
        // quotes.
        const char *named; // in the one error
    } rows[] = {{"a link at the thumbnail", Trap::fileLinksOut, "I1-1.jpg"},
                {"a link at the images folder", Trap::folderLinksOut, "\"images\""},
                {"a full disk", Trap::diskFull, "I1-1.jpg"}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        SiteWorld w;
        QTemporaryDir photos, outside;
        // Noise: its JPEG is larger than any page, so a size limit between the two cuts only it.
        QImage noise(240, 200, QImage::Format_RGB32);
        // A fixed seed gives the same noise, and so the same JPEG size, on every run.
        QRandomGenerator random(7);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, random.generate());
        ASSERT_TRUE(noise.save(photos.filePath(QStringLiteral("p.png"))));
        w.open(threePersons().replace(QStringLiteral("1 FAMC @F1@\n"), QStringLiteral("1 FAMC @F1@\n1 OBJE\n2 FILE p.png\n")));
        w.f.p.globals.reportPhotoDir = photos.path();
        w.f.p.globals.includeItems |= ReportItems::photos;
        w.build("I1");
        const QString images = QDir(w.out.path()).filePath(QStringLiteral("images"));
        // In the full-disk row the old thumbnail lies in the images folder itself; in the two link
        // rows it lies outside, where a link will lead.
        const QString old = r.trap == Trap::diskFull ? images + QStringLiteral("/I1-1.jpg") : outside.filePath(QStringLiteral("I1-1.jpg"));
        // The folder-link row creates the outside folder, which images then becomes a link to; the
        // others create the real images folder.
        ASSERT_TRUE(QDir().mkpath(r.trap == Trap::folderLinksOut ? outside.path() : images));
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("OLD") == 3);
        // Older than the picture, so it is made again.
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime));
        file.close();
        // No record is written in the folder-link row, where images is a link and a record there
        // would land outside.
        if (r.trap != Trap::folderLinksOut) {
            // The site's record says it made "OLD", so it is the site's to replace.
            QFile record(images + QStringLiteral("/KQthumbnails.txt"));
            ASSERT_TRUE(record.open(QIODevice::WriteOnly));
            // Each record line is the file name, the SHA-1 of its bytes in hex and the page that
            // shows it.
            record.write("I1-1.jpg|" + QCryptographicHash::hash("OLD", QCryptographicHash::Sha1).toHex() +
                         "|KQtextPC.htm\r\n");
        }
        if (r.trap == Trap::fileLinksOut) {
            // The thumbnail file is a link leading out of the output folder.
            ASSERT_TRUE(QFile::link(old, images + QStringLiteral("/I1-1.jpg")));
        } else if (r.trap == Trap::folderLinksOut) {
            // The whole images folder is a link leading out of the output folder.
            ASSERT_TRUE(QFile::link(outside.path(), images));
        }
        TsiteResult result;
        {
            // The size limit lives only inside this block, so it applies to the write and is gone
            // before the checks read files.
            std::optional<FileSizeLimit> limit;
            if (r.trap == Trap::diskFull)
                limit.emplace(16 * 1024);
            result = w.write();
        }
        // Whatever the trap, the file that was there still holds "OLD".
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("OLD"));
        EXPECT_EQ(result.errors.size(), 1) << qPrintable(result.errors.join(u'\n'));
        const QString error = result.errors.value(0);
        EXPECT_TRUE(error.contains(QLatin1String(r.named))) << qPrintable(error);
        if (r.trap == Trap::diskFull) {
            // On a full disk the error begins with the FileWriteError text up to its first '%'
            // placeholder.
            EXPECT_TRUE(error.startsWith(w.f.p.ui.getValue(QStringLiteral("FileWriteError")).section(u'%', 0, 0)));
        }
        // Every page is still written, in this order, and the thumbnail is not among them.
        EXPECT_EQ(result.written, (QStringList{"KQframesPC.htm", "KQchartPC.htm", "KQtextPC.htm", "KQreportPC.htm",
                                                "KQnamesPC.htm", "KQgendexPC.txt", "KQ.css"}));
        // The text page shows no picture it could not get.
        EXPECT_FALSE(w.page(QStringLiteral("KQtextPC.htm")).contains(QLatin1String("<img")));
        // Outside holds only the old file, or nothing in the full-disk row where the old file is
        // inside.
        EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden),
                  r.trap == Trap::diskFull ? QStringList() : QStringList{"I1-1.jpg"})
            << "nothing else written outside";
    }
}

// IDs that differ only where a file name cannot follow them ("P.1" and "P_1") keep pictures of
// their own.
TEST(PedigreeSite, PersonsWhoseIdsLookAlikeInAFileNameKeepTheirOwnPictures)
{
    SiteWorld w;
    QTemporaryDir photos;
    ASSERT_TRUE(QImage(300, 100, QImage::Format_RGB32).save(photos.filePath(QStringLiteral("wide.png"))));
    ASSERT_TRUE(QImage(100, 300, QImage::Format_RGB32).save(photos.filePath(QStringLiteral("tall.png"))));
    // P.1 gets a wide photo and P_1 a tall one, so each thumbnail's size tells whose it is.
    w.open(threePersons()
               .replace(QStringLiteral("@I1@"), QStringLiteral("@P.1@"))
               .replace(QStringLiteral("@I2@"), QStringLiteral("@P_1@"))
               .replace(QStringLiteral("1 FAMC @F1@\n"), QStringLiteral("1 FAMC @F1@\n1 OBJE\n2 FILE wide.png\n"))
               .replace(QStringLiteral("2 DATE 1940\n"), QStringLiteral("2 DATE 1940\n1 OBJE\n2 FILE tall.png\n")));
    w.f.p.globals.reportPhotoDir = photos.path();
    w.f.p.globals.includeItems |= ReportItems::photos;
    w.build("P.1");
    const TsiteResult result = w.write();
    EXPECT_TRUE(result.errors.isEmpty()) << qPrintable(result.errors.join(u'\n'));
    const QString text = w.page(QStringLiteral("KQtextPC.htm"));
    // The name for P.1 comes from the writer's own function, so the test does not depend on how it
    // maps the dot.
    const QString dotted = Thumbnails::targetName(QStringLiteral("P.1"), 1);
    // A 300 × 100 photo is capped at width 240: 100 × 240 / 300 = 80 high.
    EXPECT_TRUE(text.contains(QStringLiteral("src=\"images/%1\" align=\"right\" width=240 height=80>").arg(dotted))) << qPrintable(text);
    // The tall photo of P_1 becomes 67 × 200, as in the thumbnail test above.
    EXPECT_TRUE(text.contains(QStringLiteral("src=\"images/P_1-1.jpg\" align=\"right\" width=67 height=200>"))) << qPrintable(text);
    // Both files exist apart, so neither picture overwrote the other.
    EXPECT_EQ(QImage(QDir(w.out.path()).filePath(QStringLiteral("images/") + dotted)).size(), QSize(240, 80));
    EXPECT_EQ(QImage(QDir(w.out.path()).filePath(QStringLiteral("images/P_1-1.jpg"))).size(), QSize(67, 200));
}

TEST(PedigreeSite, RefusedNamesAreReportedInTheUiLanguageAndNoPageLinksThem)
{
    SiteWorld w;
    w.open(threePersons());
    w.build("I1");
    w.files.frames = QStringLiteral("../evil-frames.htm");
    w.files.chart = QStringLiteral("/tmp/abs-chart.htm");
    w.files.outline = QStringLiteral("C:\\evil-outline.htm");
    const TsiteResult result = w.write();
    // Errors come in the order frames, chart, outline: a parent step gets OutputNameParent, a Unix
    // or drive path OutputNameAbsolute, each with its name filled in for %1.
    EXPECT_EQ(result.errors,
              (QStringList{w.f.p.ui.getValue(QStringLiteral("OutputNameParent")).replace(QStringLiteral("%1"), QStringLiteral("../evil-frames.htm")),
                           w.f.p.ui.getValue(QStringLiteral("OutputNameAbsolute")).replace(QStringLiteral("%1"), QStringLiteral("/tmp/abs-chart.htm")),
                           w.f.p.ui.getValue(QStringLiteral("OutputNameAbsolute")).replace(QStringLiteral("%1"), QStringLiteral("C:\\evil-outline.htm"))}));
    // The catalogue key itself must not show through as the message.
    EXPECT_FALSE(result.errors[0].startsWith(QStringLiteral("OutputName"))) << "the texts come from the catalogue";
    ASSERT_TRUE(w.exists(QStringLiteral("KQtextPC.htm")));
    // No written page may link or name a refused file.
    for (const QString &file : result.written) {
        const QString page = w.page(file);
        for (const char *refused : {"evil-frames", "abs-chart", "evil-outline"})
            EXPECT_FALSE(page.contains(QLatin1String(refused))) << qPrintable(file) << " links " << refused;
    }
}

TEST(PedigreeSite, DataTextIsEscapedInEveryPlace)
{
    SiteWorld w;
    // A double-quoted nickname and a name full of mark-up characters test escaping in text and in
    // attributes.
    w.open(QStringLiteral("0 @I1@ INDI\n1 NAME John \"Jack\" /Smith/\n1 SEX M\n1 BIRT\n2 DATE 1900\n1 DEAT\n2 DATE 1980\n"
                          "1 FAMC @F1@\n"
                          "0 @I2@ INDI\n1 NAME <b>x</b> /Ho&me/\n1 SEX M\n1 DEAT\n2 DATE 1940\n1 FAMS @F1@\n"
                          "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@"));
    w.build("I1");
    // The chart title goes into the page titles and must be escaped there too.
    w.chart->title->txt = QStringLiteral("<script>alert(1)</script>");
    w.write();
    // Frames, chart, text and names pages are checked together, so any of them leaking raw mark-up
    // fails.
    QString all;
    for (const char *page : {"KQframesPC.htm", "KQchartPC.htm", "KQtextPC.htm", "KQnamesPC.htm"})
        all += w.page(QLatin1String(page));
    EXPECT_FALSE(all.contains(QStringLiteral("<b>x<")));
    EXPECT_FALSE(all.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(all.contains(QStringLiteral("&lt;b&gt;x&lt;")));
    EXPECT_TRUE(all.contains(QStringLiteral("&quot;Jack&quot;")));
    EXPECT_TRUE(all.contains(QStringLiteral("<title>&lt;script&gt;alert(1)&lt;/script&gt;</title>")));
    // Quotes must appear only as entities, never raw, which would close an attribute early.
    EXPECT_FALSE(all.contains(QStringLiteral("\"Jack\"")));
}

TEST(PedigreeSite, TextPageListsGenerationsWithRomanNumeralsAndLinksNumbersToFathers)
{
    SiteWorld w;
    w.open(threePersons());
    w.build("I1");
    w.write();
    const QString text = w.page(QStringLiteral("KQtextPC.htm"));
    EXPECT_TRUE(text.contains(QStringLiteral("Generation I<"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Generation II<")));
    // The proband's number links to the father's entry.
    EXPECT_TRUE(text.contains(QStringLiteral("<a name=\"I1\" href=\"#I2\">1</a>")));
    // The mother's number has no link, as only fathers are linked.
    EXPECT_TRUE(text.contains(QStringLiteral("<a name=\"I3\">3</a>")));
    // Father comes before mother in the text.
    EXPECT_TRUE(text.indexOf(QStringLiteral("name=\"I2\"")) < text.indexOf(QStringLiteral("name=\"I3\"")));
}

TEST(PedigreeSite, RomanNumeralsFallBackToArabic)
{
    const struct {
        int n;
        const char *text;
    } rows[] = {{1, "I"}, {4, "IV"}, {14, "XIV"}, {49, "XLIX"}, {99, "XCIX"}, {100, "C"}, {199, "CXCIX"},
                {200, "200"}, {0, "0"}, {-3, "-3"}};
    for (const auto &r : rows)
        EXPECT_EQ(HtmlPage::roman(r.n), QLatin1String(r.text)) << r.n;
}

TEST(PedigreeSite, LanguageFolderPerReportLanguage)
{
    // A report language that matches the UI language, whatever its case, keeps the folder as it
    // is.
    EXPECT_EQ(SitePaths::languageFolder(QStringLiteral("KQancestorChart/"), QStringLiteral("english"),
                                        QStringLiteral("English")),
              QStringLiteral("KQancestorChart/"));
    // Another language adds a suffix, here .DUT for dutch, before the trailing '/'.
    EXPECT_EQ(SitePaths::languageFolder(QStringLiteral("KQancestorChart/"), QStringLiteral("english"),
                                        QStringLiteral("dutch")),
              QStringLiteral("KQancestorChart.DUT/"));
    // A backslash at the end comes back as '/'; "x1" expects the suffix .XXX.
    EXPECT_EQ(SitePaths::languageFolder(QStringLiteral("KQancestorChart\\"), QStringLiteral("english"),
                                        QStringLiteral("x1")),
              QStringLiteral("KQancestorChart.XXX/"));
    // With no UI language given the folder stays unchanged.
    EXPECT_EQ(SitePaths::languageFolder(QStringLiteral("KQancestorChart/"), QString(), QStringLiteral("dutch")),
              QStringLiteral("KQancestorChart/"));
}

} // namespace

namespace {

// A living proband and father with every kind of detail, and a mother who died long ago.
QString livingFamily()
{
    // I1 and I2 have no death record and are living; I3 died in 1990; I1 cites source S1.
    return QStringLiteral(
        "0 @I1@ INDI\n1 NAME Zara /Secretname/\n1 SEX F\n1 BIRT\n2 DATE 3 MAR 1991\n2 PLAC Hiddentown\n"
        "1 OCCU Hiddenjob\n1 NOTE Hiddennote text\n1 SOUR @S1@\n1 FAMC @F1@\n"
        "0 @I2@ INDI\n1 NAME Max /Secretname/\n1 SEX M\n1 BIRT\n2 DATE 1962\n2 PLAC Hiddenvillage\n1 FAMS @F1@\n"
        "0 @I3@ INDI\n1 NAME Ruth /Open/\n1 SEX F\n1 BIRT\n2 DATE 1920\n2 PLAC Openplace\n1 DEAT\n2 DATE 1990\n1 FAMS @F1@\n"
        "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 MARR\n2 DATE 1985\n2 PLAC Hiddenchurch\n1 CHIL @I1@\n"
        "0 @S1@ SOUR\n1 TITL Hiddensource");
}

} // namespace

TEST(PedigreeSite, NoFileHoldsAHiddenPersonsDetails)
{
    const struct {
        const char *name;
        int revealRules;
        bool namesShown;
    } rows[] = {{"nothing revealed", 0, false}, {"names and birth years revealed", 7, true}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        SiteWorld w;
        w.open(livingFamily());
        Tglobals &g = w.f.p.globals;
        // Living persons are hidden.
        g.suppressRules = Privacy::stillAlive;
        g.revealRules = r.revealRules;
        // Notes, sources and occupations are switched on, so their absence below can only come
        // from the privacy rules.
        g.includeItems |= ReportItems::notes | ReportItems::sources | ReportItems::occupation;
        w.chart->fOutline->txt = QStringLiteral("Outline");
        w.build("I1");
        const TsiteResult result = w.write();
        ASSERT_TRUE(result.errors.isEmpty()) << qPrintable(result.errors.join(u'\n'));
        QString all;
        for (const QString &file : result.written) {
            all += w.page(file);
            // When names stay hidden, every written file is checked one by one, and the offending
            // file is shown.
            if (!r.namesShown && w.page(file).contains(QStringLiteral("Secretname")))
                ADD_FAILURE() << qPrintable(file) << qPrintable(w.page(file));
        }
        // Places, job, note, source, marriage place and the full birth date, in GEDCOM and in
        // report form, stay hidden in both rows.
        for (const char *secret : {"Hiddentown", "Hiddenvillage", "Hiddenjob", "Hiddennote", "Hiddensource",
                                   "Hiddenchurch", "3 MAR 1991", "March 1991"})
            EXPECT_FALSE(all.contains(QLatin1String(secret))) << secret;
        // The father's birth year appears exactly when the names do.
        EXPECT_EQ(all.contains(QStringLiteral("1962")), r.namesShown); // the birth year goes with the name
        // The gendex file writes surnames upper-cased, so both forms are searched.
        EXPECT_EQ(all.contains(QStringLiteral("Secretname")) || all.contains(QStringLiteral("SECRETNAME")), r.namesShown);
        // The mother, long dead, is written in full.
        EXPECT_TRUE(all.contains(QStringLiteral("Openplace")));
        // The dead mother's gendex line is complete, birth place included.
        EXPECT_TRUE(w.page(QStringLiteral("KQgendexPC.txt")).contains(QStringLiteral("|OPEN|Ruth /OPEN/|1920|Openplace|1990||")));
    }
}

TEST(PedigreeSite, SiblingsBoxHoldsEveryChildOfTheParentsInOneDiv)
{
    SiteWorld w;
    // Three children of F1: Ann and Bob with birth years, Cid with none.
    w.open(QStringLiteral("0 @I1@ INDI\n1 NAME Ann /Test/\n1 SEX F\n1 BIRT\n2 DATE 1900\n1 DEAT\n2 DATE 1980\n1 FAMC @F1@\n"
                          "0 @I4@ INDI\n1 NAME Bob /Test/\n1 SEX M\n1 BIRT\n2 DATE 1902\n1 DEAT\n2 DATE 1980\n1 FAMC @F1@\n"
                          "0 @I5@ INDI\n1 NAME Cid /Test/\n1 SEX M\n1 DEAT\n2 DATE 1980\n1 FAMC @F1@\n"
                          "0 @I2@ INDI\n1 NAME Adam /Test/\n1 SEX M\n1 DEAT\n2 DATE 1940\n1 FAMS @F1@\n"
                          "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n1 CHIL @I4@\n1 CHIL @I5@"));
    w.chart->ProbandStyle = psSiblings;
    w.build("I1");
    w.write();
    const QString chart = w.page(QStringLiteral("KQchartPC.htm"));
    const TtableauNode *root = w.chart->Nodes.at(0);
    // One div of class p for all three children: 3 lines of 16 px give height 48, and top yP-24
    // with left xP-40 centres it on the node.
    const QString box = QStringLiteral("<div class=p style=\"top:%1px;left:%2px;height:48px;line-height:16px\">")
                            .arg(root->yP - 24)
                            .arg(root->xP - 40);
    EXPECT_TRUE(chart.contains(box)) << qPrintable(chart);
    // Names inside the box are separated by a space and a break; the last closes the div.
    EXPECT_TRUE(chart.contains(QStringLiteral("title=\"Bob Test [1902]\">Test</a>&nbsp;<br>")));
    // Cid has no birth year, so his title has no bracket.
    EXPECT_TRUE(chart.contains(QStringLiteral("title=\"Cid Test\">Test</a></div>")));
    // The text page has the text of each child, where the links of the box lead.
    const QString text = w.page(QStringLiteral("KQtextPC.htm"));
    // The proband's anchor appears once although the proband is both in the chart and in the
    // siblings box.
    EXPECT_EQ(text.count(QStringLiteral("name=\"I1\"")), 1);
    // The siblings get empty anchors on the text page, where the box links lead.
    EXPECT_TRUE(text.contains(QStringLiteral("<a name=\"I4\"></a>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<a name=\"I5\"></a>")));
}

TEST(PedigreeSite, AShownHomeOrInfoLabelWithoutItsLinkIsPointedOut)
{
    SiteWorld w;
    w.open(threePersons());
    w.build("I1");
    w.chart->fHome->enabled = true;
    w.chart->fHome->txt = QStringLiteral("Home");
    // A shown label with an empty link makes exactly one notice.
    w.chart->fHome->setHyperlink(QString());
    const TsiteResult result = w.write();
    ASSERT_EQ(result.notices.size(), 1);
    EXPECT_TRUE(result.notices[0].contains(QStringLiteral("The label <b>Home</b> is shown"))) << qPrintable(result.notices[0]);
    w.chart->fHome->setHyperlink(QStringLiteral("https://example.org/"));
    // Once the label has a link, the notice goes.
    EXPECT_TRUE(w.write().notices.isEmpty());

    // The Info label takes the address the settings give it, and links it.
    w.chart->fInfo->enabled = true;
    w.chart->fInfo->txt = QStringLiteral("Info");
    w.chart->fInfo->setHyperlink(QStringLiteral("https://tellavine.example.org/"));
    EXPECT_TRUE(w.write().notices.isEmpty());
    // The Info label's address is written into the chart page as its link.
    EXPECT_TRUE(w.page(QStringLiteral("KQchartPC.htm")).contains(QStringLiteral("href=\"https://tellavine.example.org/\"")));
}

// Every link of the written pages to a place in a page (a box of the chart, an entry of the text)
// finds an anchor of that name there, also where the box shows no name: a person the privacy rules
// hide, reached twice, and boxes drawn without text, the proband's siblings among them.
TEST(PedigreeSite, EveryLinkToAPlaceInAPageFindsItsAnchor)
{
    // A living couple, cousins through the living grandmother I4, and their living child.
    const QString hiddenTwice = QStringLiteral(
        "0 @I1@ INDI\n1 NAME Una /Kin/\n1 SEX F\n1 BIRT\n2 DATE 1990\n1 FAMC @F1@\n"
        "0 @I2@ INDI\n1 NAME Ivo /Kin/\n1 SEX M\n1 BIRT\n2 DATE 1960\n1 FAMC @F2@\n1 FAMS @F1@\n"
        "0 @I3@ INDI\n1 NAME Ida /Lee/\n1 SEX F\n1 BIRT\n2 DATE 1962\n1 FAMC @F3@\n1 FAMS @F1@\n"
        "0 @I4@ INDI\n1 NAME Gry /Old/\n1 SEX F\n1 BIRT\n2 DATE 1935\n1 FAMS @F2@\n1 FAMS @F3@\n"
        "0 @I5@ INDI\n1 NAME Abe /Kin/\n1 SEX M\n1 BIRT\n2 DATE 1900\n1 DEAT\n2 DATE 1950\n1 FAMS @F2@\n"
        "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@\n"
        "0 @F2@ FAM\n1 HUSB @I5@\n1 WIFE @I4@\n1 CHIL @I2@\n"
        "0 @F3@ FAM\n1 WIFE @I4@\n1 CHIL @I3@");
    // The extra child line is appended straight after the text of threePersons(), so it relies on
    // that text ending with the F1 family record.
    const QString withSibling = threePersons() + QStringLiteral("\n1 CHIL @I4@\n0 @I4@ INDI\n1 NAME Bob /Test/\n1 SEX M\n"
                                                                "1 BIRT\n2 DATE 1902\n1 DEAT\n2 DATE 1970\n1 FAMC @F1@");
    const struct {
        const char *name;
        QString records;
        int fontSize;
        TprobandStyle probandStyle;
    } rows[] = {
        {"a hidden grandmother reached twice", hiddenTwice, 10, psAlone},
        {"boxes without text", threePersons(), 0, psAlone},
        {"a siblings box without text", withSibling, 0, psSiblings},
    };
    // Captures the page before '#' and the anchor after it; a link that starts with '#' has an
    // empty page part.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"#]*)#([^\"]*)\""));
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        SiteWorld w;
        w.open(r.records);
        // Font size 0 draws boxes with no text in them.
        w.chart->fFontsize = r.fontSize;
        w.chart->ProbandStyle = r.probandStyle;
        w.build("I1");
        w.write();
        int links = 0;
        for (const QString &page : QDir(w.out.path()).entryList({QStringLiteral("*.htm")}, QDir::Files)) {
            for (auto it = href.globalMatch(w.page(page)); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                // An empty page part means a place in the same page.
                const QString target = m.captured(1).isEmpty() ? page : m.captured(1);
                // Links to files not written, such as outside addresses, are not checked.
                if (!w.exists(target))
                    continue;
                ++links;
                EXPECT_TRUE(w.page(target).contains(QStringLiteral("name=\"") + m.captured(2) + u'"'))
                    << qPrintable(page) << " links " << qPrintable(m.captured(0));
            }
        }
        // More than three checked links, so the loop cannot pass by finding nothing.
        EXPECT_GT(links, 3);
    }
}

// A label's point is the left end, the middle or the right end of its text, on the page as on the
// screen and in the picture: the page's block begins, is centred or ends there.
TEST(PedigreeSite, ALabelStandsOnThePageWhereTheScreenDrawsIt)
{
    SiteWorld w;
    w.open(threePersons());
    w.build("I1");
    TdrawHome &home = *w.chart->fHome;
    home.enabled = true;
    home.txt = QStringLiteral("Home page");
    home.setHyperlink(QStringLiteral("https://example.org/"));
    home.xP = 200;
    home.yP = 120;
    // Captures the left edge and the width of the Home label's block; the space in its text comes
    // out as &nbsp;.
    static const QRegularExpression div(QStringLiteral("<div style=\"top:-?\\d+px;left:(-?\\d+)px;text-align:\\w+;"
                                                       "width:(\\d+)px;[^>]*><a [^>]*>Home&nbsp;page</a></div>"));
    // The same label is written at each of the three positions in turn.
    for (const TtextPosition position : {tpLeft, tpCenter, tpRight}) {
        SCOPED_TRACE(int(position));
        home.position = position;
        w.write();
        const QRegularExpressionMatch m = div.match(w.page(QStringLiteral("KQchartPC.htm")));
        ASSERT_TRUE(m.hasMatch());
        const int left = m.captured(1).toInt(), width = m.captured(2).toInt();
        if (position == tpLeft)
            EXPECT_EQ(left, 200);
        else if (position == tpCenter)
            EXPECT_NEAR(left + width / 2.0, 200, 1);
        else
            EXPECT_EQ(left + width, 200);
    }
}

TEST(PedigreeSite, CharactersSurviveAndABarCannotBreakAGendexLine)
{
    SiteWorld w;
    // A bar inside the surname and the place, along with non-ASCII letters.
    w.open(QStringLiteral("0 @I1@ INDI\n1 NAME Zoë /Ørsted|Ł/\n1 SEX F\n1 BIRT\n2 DATE 1900\n2 PLAC Kraków|Nowa\n"
                          "1 DEAT\n2 DATE 1980\n"));
    w.build("I1");
    w.write();
    // The text page keeps the letters as they are, and the frames page declares UTF-8.
    EXPECT_TRUE(w.page(QStringLiteral("KQtextPC.htm")).contains(QStringLiteral("Zoë")));
    EXPECT_TRUE(w.page(QStringLiteral("KQframesPC.htm")).contains(QStringLiteral("charset=utf-8")));
    // After the four header lines, the first person line is entry 4.
    const QStringList gendex = w.page(QStringLiteral("KQgendexPC.txt")).split(QStringLiteral("\r\n"));
    ASSERT_GE(gendex.size(), 5);
    // Each bar in the data becomes '/', so the fields still split right.
    EXPECT_EQ(gendex[4], QStringLiteral("KQtextPC.htm#I1|ØRSTED/Ł|Zoë /ØRSTED/Ł/|1900|Kraków/Nowa|1980||"));
}

TEST(PedigreeSite, FromGeneration32TheNumbersReadGenerationPointNumber)
{
    // A line of fathers over 31 generations; the last has both parents (generation 32).
    QString records;
    // I(g+1) is the husband of family Fg and Ig its child, so each man is the son of the next, up
    // to I32.
    for (int g = 1; g <= 32; ++g) {
        records += QStringLiteral("0 @I%1@ INDI\n1 NAME Man%1 /Line/\n1 SEX M\n1 DEAT\n2 DATE 1900\n").arg(g);
        if (g < 32)
            records += QStringLiteral("1 FAMC @F%1@\n").arg(g);
        if (g > 1)
            records += QStringLiteral("1 FAMS @F%1@\n").arg(g - 1);
    }
    // W31 is the wife in F31, so I31 has both parents and generation 32 holds two persons.
    records += QStringLiteral("0 @W31@ INDI\n1 NAME Wife /Line/\n1 SEX F\n1 DEAT\n2 DATE 1900\n1 FAMS @F31@\n");
    for (int g = 1; g < 32; ++g)
        records += QStringLiteral("0 @F%1@ FAM\n1 HUSB @I%2@\n").arg(g).arg(g + 1) +
                   (g == 31 ? QStringLiteral("1 WIFE @W31@\n") : QString()) + QStringLiteral("1 CHIL @I%1@\n").arg(g);
    // Drops the newline after the last record.
    records.chop(1);
    SiteWorld w;
    w.open(records);
    w.build("I1");
    w.write();
    const QString text = w.page(QStringLiteral("KQtextPC.htm"));
    EXPECT_TRUE(text.contains(QStringLiteral("Generation XXXI<")));
    EXPECT_TRUE(text.contains(QStringLiteral("Generation XXXII<")));
    // In generation 32 the father and mother read 32.2 and 32.3 instead of plain ancestor numbers.
    EXPECT_TRUE(text.contains(QStringLiteral("<a name=\"I32\">32.2</a>"))) << qPrintable(text.right(3000));
    EXPECT_TRUE(text.contains(QStringLiteral("<a name=\"W31\">32.3</a>")));
    // Generation 31 still shows a plain number: the father line's number there is 2^30 =
    // 1073741824.
    EXPECT_TRUE(text.contains(QStringLiteral(">1073741824</a>"))) << "generation 31 keeps its ancestor number";
}
