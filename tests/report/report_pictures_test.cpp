/*
 * Tests the pictures a report places next to a person, and the names of their thumbnails.
 * prepare() creates a temporary folder and sets images before open(), so the fixture makes a
 * thumbnail writer. It then saves photos of known sizes and points the report at them. Each test
 * asks the report for a person's picture HTML and checks the markup and the converted files under
 * images. The free test checks targetName on its own: its names are stable, unique and contain
 * only one file name.
 */
#include "report/report.h"

#include "report/photo_list.h"
#include "report_fixture.h"

#include "model/individual.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

// A 1 x 1 GIF: the image writer cannot make one.
const QByteArray tinyGif = QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

class ReportPicturesTest : public ReportFixture {
protected:
    // Everything is included and nobody is hidden, so every picture can reach the page. The photo
    // lists are filled last, after the photo folder is set.
    void prepare(const char *fixture)
    {
        images = folder.filePath(QStringLiteral("site/images/"));
        open(fixture);
        photos = folder.filePath(QStringLiteral("photos"));
        QDir().mkpath(photos);
        QImage(100, 300, QImage::Format_RGB32).save(photos + QStringLiteral("/tall.png"));
        QImage(50, 50, QImage::Format_RGB32).save(photos + QStringLiteral("/third.jpg"));
        QImage(10, 10, QImage::Format_RGB32).save(photos + QStringLiteral("/pic.png"));
        QFile gif(photos + QStringLiteral("/wide.gif"));
        // The GIF is written from bytes rather than through QImage.
        ASSERT_TRUE(gif.open(QIODevice::WriteOnly) && gif.write(tinyGif) == tinyGif.size());
        gif.close();
        g().reportPhotoDir = photos;
        g().includeItems = -1;
        g().doHTMLstyle = true;
        g().suppressRules = 0;
        report().fillphotoLists(photos);
    }
    QTemporaryDir folder;
    QString photos;
};

// The tall picture of 100 x 300 is capped at a height of 200. That gives a width of 100 * 200 /
// 300 = 66.7, rounded to 67, and the thumbnail file has the same size.
TEST_F(ReportPicturesTest, TwoPicturesTheTallerFirstGifConverted)
{
    // The 1 x 1 GIF comes first in the file; the taller picture is shown first.
    prepare("report/family.ged");
    const QString html = report().IncludePhotoReference(person("I3"));
    EXPECT_EQ(html.toStdString(), "<img title=\"A &quot;tall&quot; one\" src=\"images/I3-2.jpg\" align=\"right\" width=67 height=200>"
                                  "<img src=\"images/I3-1.jpg\" align=\"right\" width=1 height=1>");
    EXPECT_EQ(Thumbnails::pictureSize(images + QStringLiteral("I3-2.jpg")), QSize(67, 200));
    EXPECT_TRUE(QFile::exists(images + QStringLiteral("I3-1.jpg"))); // the GIF
    // Only two pictures are numbered for I3, so there is no third copy.
    EXPECT_FALSE(QFile::exists(images + QStringLiteral("I3-3.jpg")));
}

// The first call converts tall.png. It is then replaced by a 480 x 100 picture stamped two seconds
// later than the copy. After the lists are refilled, the copy must show the new picture, scaled to
// 240 x 50.
TEST_F(ReportPicturesTest, APictureChangedTheSameDayIsConvertedAgain)
{
    prepare("report/family.ged");
    report().IncludePhotoReference(person("I3"));
    const QString copy = images + QStringLiteral("I3-2.jpg"); // of tall.png
    // Replace the picture by a wide one, dated after the copy but on the same day.
    QFile::remove(photos + QStringLiteral("/tall.png"));
    QImage(480, 100, QImage::Format_RGB32).save(photos + QStringLiteral("/tall.png"));
    QFile source(photos + QStringLiteral("/tall.png"));
    ASSERT_TRUE(source.open(QIODevice::ReadWrite));
    ASSERT_TRUE(source.setFileTime(QFileInfo(copy).lastModified().addSecs(2), QFileDevice::FileModificationTime));
    source.close();
    report().fillphotoLists(photos);
    report().IncludePhotoReference(person("I3"));
    EXPECT_EQ(Thumbnails::pictureSize(copy), QSize(240, 50));
}

TEST_F(ReportPicturesTest, HostileValuesAreEscapedAndThePictureStaysInImages)
{
    prepare("report/hostile.ged");
    // The chart link returns the bare name, so any mark-up in the result can only come from the
    // person's own values.
    report().chartLink = [](const Tindividual &, const QString &name, const QString &) { return name; };
    const QString html = report().showINDIgeneral(person("../I1"), true);
    for (const char *raw : {"<script>", "<b>", "<i>", "<tags>", "<em>", "\"the\"", "\"hi\""})
        EXPECT_FALSE(html.contains(QLatin1String(raw))) << raw << " in " << html.toStdString();
    for (const char *escaped : {"&lt;script&gt;alert(1)", "Lou &quot;the&quot; man", "in @D &amp; &lt;b&gt;Town&lt;/b&gt;",
                                "&lt;i&gt;maker&lt;/i&gt;", "A note with &lt;tags&gt; &amp; &quot;quotes&quot;.",
                                "Ann &lt;em&gt;Odd&lt;/em&gt;", "title=\"say &quot;hi&quot; &lt;now&gt;\"",
                                "src=\"images/___I1."})
        EXPECT_TRUE(html.contains(QLatin1String(escaped))) << escaped << " not in " << html.toStdString();
    // The ID "../I1" gives a thumbnail inside images, and no file is written to the site folder
    // above it.
    EXPECT_TRUE(QFile::exists(images + Thumbnails::targetName(QStringLiteral("../I1"), 1)));
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("site"))).entryList(QDir::Files), QStringList());
}

// A thumbnail's name is one file name inside "images/", the same on every run, and no two IDs share
// one; an ID that needs no change keeps its plain name.
TEST(Thumbnails, TargetNamesStayOneFileNameOfTheirOwn)
{
    // A changed ID becomes a name of letters, digits, "_" and "-", then a dot, eight hex digits,
    // the picture number and ".jpg".
    const QString hashed = QStringLiteral("^[A-Za-z0-9_-]+\\.[0-9a-f]{8}-[0-9]+\\.jpg$");
    const struct {
        const char *id;
        const char *plain; // the whole name when the ID needs no change
    } rows[] = {{"I12", "I12-2.jpg"}, {"a-B_9", "a-B_9-2.jpg"}, {"P.1", nullptr},   {"P_1.a1b2c3d4", nullptr},
                {"P_1", "P_1-2.jpg"}, {"../x/..\\y", nullptr}, {"Ä1", nullptr}, {"Ö1", nullptr},
                {"P 1", nullptr},     {"", "-2.jpg"}};
    QSet<QString> names;
    for (const auto &r : rows) {
        const QString id = QString::fromUtf8(r.id);
        SCOPED_TRACE(r.id);
        const QString name = Thumbnails::targetName(id, 2);
        if (r.plain)
            EXPECT_EQ(name, QString::fromLatin1(r.plain));
        else
            EXPECT_TRUE(QRegularExpression(hashed).match(name).hasMatch()) << qPrintable(name);
        // Asking again for the same ID gives the same name.
        EXPECT_EQ(Thumbnails::targetName(id, 2), name);
        EXPECT_FALSE(names.contains(name)) << qPrintable(name) << " twice";
        names.insert(name);
    }
    // The name does not change from one run (or build) to the next.
    EXPECT_EQ(Thumbnails::targetName(QStringLiteral("P.1"), 1), QStringLiteral("P_1.%1-1.jpg").arg(QStringLiteral("9e2d1951")));
    // A missing file gives an invalid size instead of a zero-sized picture.
    EXPECT_FALSE(Thumbnails::pictureSize(QStringLiteral("/nonexistent.png")).isValid());
}

} // namespace
