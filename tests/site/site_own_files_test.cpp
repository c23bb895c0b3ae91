// A site writes and deletes only its own files: page names from a project never reach the user's
// GEDCOM, project or other files, and thumbnails never replace a picture they did not make.
#include "site_world.h"

#include "../cli_runner.h"
#include "../test_paths.h"
#include "../test_projects.h"

#include "report/photo_list.h"
#include "report/report.h"
#include "report/privacy_rules.h"
#include "settings/globals.h"
#include "site/site_thumbnails.h"

#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

namespace {

using TestPaths::fileBytes;

void put(const QString &path, const QByteArray &bytes) { ASSERT_TRUE(TestPaths::putFile(path, bytes)) << qPrintable(path); }

using TestPaths::folderSnapshot;

// Page names from a shared project are untrusted: a name that would hit the GEDCOM, the project,
// the known-errors file or any file not of a site's kinds is refused and named, the rest of the
// site is written, and every file of the user's stays as it was.
TEST(SiteOwnFiles, OutputNamesFromAProjectNeverReplaceTheUsersFiles)
{
    const struct {
        const char *name;
        const char *project;  // the project's file name in the folder
        const char *gedcom;   // the GEDCOM's file name in the folder
        const char *section;  // the project's output names
        QStringList refused;  // each named in a message
        const char *written;  // a page still written
    } rows[] = {
        {"names of the user's files", "proj.txt", "family.ged",
         "PframesFile=notes.txt\nPtableauFile=proj.txt\nPreportFile=KQ.css\nPtextFile=family.ged\n"
         "PnamesFile=family.ged.ERR\nPoutlineFile=photo.jpg\n",
         {"notes.txt", "proj.txt", "KQ.css", "family.ged", "family.ged.ERR", "photo.jpg"}, nullptr},
        {"a page name leading to the GEDCOM by a link", "proj.txt", "family.ged",
         "PframesFile=KQframesPC.htm\nPtableauFile=alias.htm\n", {"alias.htm"}, "KQframesPC.htm"},
        {"a GEDCOM whose name looks like a page", "proj.txt", "tree.htm", "PtableauFile=tree.htm\n", {"tree.htm"},
         "KQtextPC.htm"},
        {"the GENDEX file's name is the project's", "KQgendexPC.txt", "family.ged", "PframesFile=KQframesPC.htm\n",
         {"KQgendexPC.txt"}, "KQnamesPC.htm"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        QTemporaryDir dir;
        const QDir folder(dir.path());
        const QString gedcom = folder.filePath(QLatin1String(r.gedcom));
        const QString project = folder.filePath(QLatin1String(r.project));
        put(gedcom, (threePersons() + QStringLiteral("\n0 TRLR\n")).toUtf8());
        put(project, TestProjects::complete(gedcom, QStringLiteral("TpedigreeTableau")).replace("makeNameIndex=0", "makeNameIndex=-1") +
                         "\n[output files:TpedigreeTableau]\n" + r.section + "\n");
        put(gedcom + QStringLiteral(".ERR"), "I1#3\n");
        put(folder.filePath(QStringLiteral("notes.txt")), "my notes");
        put(folder.filePath(QStringLiteral("photo.jpg")), "a photograph");
        put(folder.filePath(QStringLiteral("KQ.css")), "a.p {color:green}");
        ASSERT_TRUE(QFile::link(gedcom, folder.filePath(QStringLiteral("alias.htm"))));
        const QMap<QString, QByteArray> before = folderSnapshot(dir.path());

        const CliRun run = runCli({"site", "ancestors", gedcom, "--focus", "I1", "--out", dir.path(), "--project", project});
        EXPECT_EQ(run.status, 1) << "a refused name is an error";
        const QMap<QString, QByteArray> after = folderSnapshot(dir.path());
        for (auto it = before.begin(); it != before.end(); ++it)
            EXPECT_EQ(after.value(it.key()), it.value()) << qPrintable(it.key()) << " changed";
        for (const QString &name : r.refused)
            EXPECT_TRUE(run.err.contains(QStringLiteral("\"%1\" is not used").arg(name))) << qPrintable(run.err);
        if (r.written) {
            EXPECT_TRUE(run.out.contains(QLatin1String(r.written))) << qPrintable(run.out);
        }
    }
}

class SiteThumbnailsTest : public ::testing::Test {
protected:
    // I1 shows the picture "I1-1.jpg" of the photo folder; `photoFolder` empty: the site's own
    // "images/" folder, as a user may well choose.
    void prepare(const QString &photoFolder = QString())
    {
        photos = photoFolder.isEmpty() ? QDir(w.out.path()).filePath(QStringLiteral("images")) : photoFolder;
        QDir().mkpath(photos);
        ASSERT_TRUE(QImage(2000, 1500, QImage::Format_RGB32).save(photos + QStringLiteral("/I1-1.jpg")));
        w.open(threePersons().replace(QStringLiteral("1 FAMC @F1@\n"), QStringLiteral("1 FAMC @F1@\n1 OBJE\n2 FILE I1-1.jpg\n")));
        w.f.p.globals.reportPhotoDir = photos;
        w.f.p.globals.includeItems |= ReportItems::photos;
        w.build("I1");
    }
    QString image(const QString &name) const { return QDir(w.out.path()).filePath(QStringLiteral("images/") + name); }
    SiteWorld w;
    QString photos;
};

// The photograph in the site's images folder has the thumbnail's plain name: it stays, and the
// thumbnail goes beside it under the next free name, the same on every run.
TEST_F(SiteThumbnailsTest, AThumbnailNeverReplacesAPictureItDidNotMake)
{
    prepare();
    const QByteArray photograph = fileBytes(image(QStringLiteral("I1-1.jpg")));
    put(image(QStringLiteral("I1-1~2.jpg")), "the user's own file of that name too");
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const TsiteResult result = w.write();
        EXPECT_TRUE(result.errors.isEmpty()) << qPrintable(result.errors.join(u'\n'));
        EXPECT_EQ(fileBytes(image(QStringLiteral("I1-1.jpg"))), photograph);
        EXPECT_EQ(fileBytes(image(QStringLiteral("I1-1~2.jpg"))), QByteArray("the user's own file of that name too"));
        EXPECT_EQ(QImage(image(QStringLiteral("I1-1~3.jpg"))).size(), QSize(240, 180));
        EXPECT_TRUE(w.page(QStringLiteral("KQtextPC.htm")).contains(QStringLiteral("src=\"images/I1-1~3.jpg\"")));
        EXPECT_FALSE(QFile::exists(image(QStringLiteral("I1-1~4.jpg"))));
    }
}

// A thumbnail the site made that has since become a person's own picture is not replaced either.
TEST_F(SiteThumbnailsTest, AThumbnailThatIsAPersonsPictureStays)
{
    QTemporaryDir elsewhere;
    prepare(elsewhere.path());
    ASSERT_TRUE(w.write().errors.isEmpty());
    const QByteArray thumbnail = fileBytes(image(QStringLiteral("I1-1.jpg")));
    ASSERT_EQ(QImage::fromData(thumbnail).size(), QSize(240, 180));
    // The user now keeps the photographs in the images folder, and gives I2 the thumbnail as his.
    w.open(threePersons()
               .replace(QStringLiteral("1 FAMC @F1@\n"), QStringLiteral("1 FAMC @F1@\n1 OBJE\n2 FILE I1-1.jpg\n"))
               .replace(QStringLiteral("2 DATE 1940\n"), QStringLiteral("2 DATE 1940\n1 OBJE\n2 FILE I1-1.jpg\n")));
    w.f.p.globals.reportPhotoDir = QDir(w.out.path()).filePath(QStringLiteral("images"));
    w.f.p.globals.includeItems |= ReportItems::photos;
    w.build("I1");
    ASSERT_TRUE(w.write().errors.isEmpty());
    EXPECT_EQ(fileBytes(image(QStringLiteral("I1-1.jpg"))), thumbnail);
    EXPECT_TRUE(QFile::exists(image(QStringLiteral("I1-1~2.jpg"))));
}

// Thumbnails of an earlier run that the pages no longer show (a person hidden now) are removed;
// the user's files in the folder are not, nor a thumbnail the user has since replaced.
TEST_F(SiteThumbnailsTest, ThumbnailsNoLongerShownAreRemovedAndOnlyThey)
{
    QTemporaryDir elsewhere;
    prepare(elsewhere.path());
    ASSERT_TRUE(QImage(400, 300, QImage::Format_RGB32).save(elsewhere.filePath(QStringLiteral("I2.png"))));
    w.open(threePersons()
               .replace(QStringLiteral("1 FAMC @F1@\n"), QStringLiteral("1 FAMC @F1@\n1 OBJE\n2 FILE I1-1.jpg\n"))
               .replace(QStringLiteral("2 DATE 1940\n"), QStringLiteral("2 DATE 1940\n1 OBJE\n2 FILE I2.png\n"))
               .replace(QStringLiteral("1 DEAT\n2 DATE 1980\n"), QString())
               .replace(QStringLiteral("1 JAN 1900"), QStringLiteral("1 JAN 1990")));
    w.f.p.globals.reportPhotoDir = elsewhere.path();
    w.f.p.globals.includeItems |= ReportItems::photos;
    w.f.p.globals.suppressRules = 0;
    w.build("I1");
    ASSERT_TRUE(w.write().errors.isEmpty());
    ASSERT_TRUE(QFile::exists(image(QStringLiteral("I1-1.jpg"))));
    ASSERT_TRUE(QFile::exists(image(QStringLiteral("I2-1.jpg"))));
    put(image(QStringLiteral("mine.jpg")), "the user's");
    put(image(QStringLiteral("I3-1.jpg")), "the user's, named like a thumbnail");

    // I1, born 1990 and living, is hidden now.
    w.f.p.globals.suppressRules = Privacy::stillAlive;
    w.f.p.globals.revealRules = 0;
    w.build("I1");
    const TsiteResult hidden = w.write();
    EXPECT_TRUE(hidden.errors.isEmpty()) << qPrintable(hidden.errors.join(u'\n'));
    EXPECT_FALSE(QFile::exists(image(QStringLiteral("I1-1.jpg"))));
    EXPECT_TRUE(QFile::exists(image(QStringLiteral("I2-1.jpg"))));
    EXPECT_EQ(fileBytes(image(QStringLiteral("mine.jpg"))), QByteArray("the user's"));
    EXPECT_EQ(fileBytes(image(QStringLiteral("I3-1.jpg"))), QByteArray("the user's, named like a thumbnail"));

    // Pictures off: the rest go too, except one the user replaced by a file of their own.
    put(image(QStringLiteral("I2-1.jpg")), "replaced by the user");
    w.f.p.globals.includeItems &= ~ReportItems::photos;
    EXPECT_TRUE(w.write().errors.isEmpty());
    EXPECT_EQ(fileBytes(image(QStringLiteral("I2-1.jpg"))), QByteArray("replaced by the user"));
    EXPECT_EQ(QDir(QDir(w.out.path()).filePath(QStringLiteral("images"))).entryList(QDir::Files),
              (QStringList{"I2-1.jpg", "I3-1.jpg", "mine.jpg"}))
        << "the record goes with its last thumbnail";
}

// A picture larger than the image reader will hold whole still gives its thumbnail, read at the
// thumbnail's size; one that cannot be read at all is named.
TEST_F(SiteThumbnailsTest, LargePicturesAreReadSmallAndUnreadableOnesNamed)
{
    QTemporaryDir elsewhere;
    prepare(elsewhere.path());
    put(elsewhere.filePath(QStringLiteral("I2.jpg")), "not a picture at all");
    w.open(threePersons()
               .replace(QStringLiteral("1 FAMC @F1@\n"), QStringLiteral("1 FAMC @F1@\n1 OBJE\n2 FILE I1-1.jpg\n"))
               .replace(QStringLiteral("2 DATE 1940\n"), QStringLiteral("2 DATE 1940\n1 OBJE\n2 FILE I2.jpg\n")));
    w.f.p.globals.reportPhotoDir = elsewhere.path();
    w.f.p.globals.includeItems |= ReportItems::photos;
    w.build("I1");
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(4); // MB: the 2000 x 1500 picture needs 12 whole
    const TsiteResult result = w.write();
    QImageReader::setAllocationLimit(limit);
    EXPECT_TRUE(result.errors.isEmpty()) << qPrintable(result.errors.join(u'\n'));
    EXPECT_EQ(QImage(image(QStringLiteral("I1-1.jpg"))).size(), QSize(240, 180));
    ASSERT_EQ(result.notices.size(), 1) << qPrintable(result.notices.join(u'\n'));
    EXPECT_TRUE(result.notices[0].contains(elsewhere.filePath(QStringLiteral("I2.jpg")))) << qPrintable(result.notices[0]);
}

TEST(Thumbnails, TurnedCameraPicturesFitTheirBox)
{
    QTemporaryDir dir;
    // A picture stored 400 x 300 that the camera marked as turned by a quarter is shown 300 x 400.
    QImage stored(400, 300, QImage::Format_RGB32);
    stored.fill(Qt::red);
    QImageWriter writer(dir.filePath(QStringLiteral("turned.jpg")));
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(stored));
    EXPECT_EQ(Thumbnails::make(dir.filePath(QStringLiteral("turned.jpg"))).size, QSize(150, 200));
}

} // namespace
