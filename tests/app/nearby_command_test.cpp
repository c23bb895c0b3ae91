#include "cli_runner.h"
#include "picture_ink.h"
#include "test_paths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>
#include <vector>

namespace {
const QString sample = TestPaths::binary(QStringLiteral("samples/harrow-family.ged"));

// A GEDCOM file of one couple, I1 and I2, with `children` children.
QString familyWithChildren(const QString &folder, int children)
{
    const QString path = QDir(folder).filePath(QStringLiteral("family.ged"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    QByteArray text = "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Adam /Many/\n1 SEX M\n1 FAMS @F1@\n"
                      "0 @I2@ INDI\n1 NAME Eve /Many/\n1 SEX F\n1 FAMS @F1@\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n";
    for (int i = 1; i <= children; ++i)
        text += "1 CHIL @C" + QByteArray::number(i) + "@\n";
    for (int i = 1; i <= children; ++i)
        text += "0 @C" + QByteArray::number(i) + "@ INDI\n1 NAME Child" + QByteArray::number(i) +
                " /Many/\n1 SEX M\n1 FAMC @F1@\n";
    f.write(text + "0 TRLR\n");
    return path;
}
} // namespace

TEST(NearbyCommand, DrawsThePersonsFamilyIntoAPng)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("I79.png"));
    const CliRun run = runCli({QStringLiteral("nearby"), sample, QStringLiteral("@I79@"), QStringLiteral("--png"), png,
                               QStringLiteral("--width"), QStringLiteral("300")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    // Two families with seven children: the picture grows past the asked width and holds every row.
    EXPECT_GE(image.width(), 408 + 3 * 52.5 + 48);
    EXPECT_GE(image.height(), int((7.25 + 1.5) * 32 + 128)); // last child at y 7.25
}

// The picture is a file users hand out: the persons the privacy rules hide are drawn as in the
// chart command's picture, boxes without a name, and a hidden focus is named in the title by the
// stand-in. (The program's own window shows every name.)
TEST(NearbyCommand, PngDrawsHiddenPersonsAsTheChartPictureDoes)
{
    const QString living = TestPaths::fixture(QStringLiteral("report/living_family.ged")); // I2, I4, I7, I9 living
    QTemporaryDir dir;
    const auto picture = [&](const QString &id) {
        const QString png = dir.filePath(id + QStringLiteral(".png"));
        const CliRun run = runCli({QStringLiteral("nearby"), living, id, QStringLiteral("--png"), png});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        return QImage(png);
    };
    struct Box {
        const char *id;
        float x, y; // in grid units around the centre (408, 128): 52.5 pixels across, 32 down
        bool named;
    };
    const struct {
        const char *focus;
        std::vector<Box> boxes;
    } rows[] = {
        // Ben with his father Karl, his mother Greta, Karl's parents and his partner Lena.
        {"I4", {{"I4", 0, 0, false}, {"I1", -2, -1, true}, {"I2", 2, -1, false}, {"I5", -3, -2, true},
                {"I6", -1, -2, true}, {"I7", 3, 1, false}}},
        // Karl with his parents, his partners Greta and Maria and Greta's son Ben.
        {"I1", {{"I1", 0, 0, true}, {"I5", -2, -1, true}, {"I6", 2, -1, true}, {"I2", 3, 1, false},
                {"I4", 1, 1.75f, false}, {"I3", 3, 2.75f, true}}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.focus);
        const QImage image = picture(QLatin1String(row.focus));
        ASSERT_FALSE(image.isNull());
        for (const Box &box : row.boxes) {
            // The family drawing's boxes are 96 by 18 pixels.
            const QPoint centre(int(408 + box.x * 52.5f), int(128 + box.y * 32));
            EXPECT_EQ(inkIn(image, QRect(centre - QPoint(48, 9), QSize(96, 18))) > 0, box.named) << box.id;
        }
    }
    // Ben's and Lena's titles both read the stand-in "a private person"; Karl's names him.
    const QImage ben = picture(QStringLiteral("I4")), lena = picture(QStringLiteral("I7")),
                 karl = picture(QStringLiteral("I1"));
    const QRect title(0, 0, 816, 40);
    EXPECT_GT(inkIn(ben, title), 0);
    EXPECT_EQ(ben.copy(title), lena.copy(title));
    EXPECT_NE(ben.copy(title), karl.copy(title));
}

TEST(NearbyCommand, BadInputAndUsage)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("x.png"));
    const struct {
        QStringList args;
        int status;
    } rows[] = {
        {{"nearby", sample, "I9999", "--png", png}, 1},
        {{"nearby", "/no/such/file.ged", "I1", "--png", png}, 1},
        {{"nearby", sample, "I1"}, 2},
        {{"nearby", sample, "I1", "--png", png, "--width", "wide"}, 2},
        {{"nearby", sample, "I1", "--png"}, 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.args.join(QLatin1Char(' ')).toStdString());
        const CliRun run = runCli(row.args);
        EXPECT_EQ(run.status, row.status);
        EXPECT_FALSE(run.err.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(png));
}

// A family too large for a picture is refused before anything is drawn: the catalogue's resource
// message with the size, no file, at once.
TEST(NearbyCommand, AFamilyBeyondThePictureCapIsRefusedWithItsSize)
{
    QTemporaryDir dir;
    // 5098 children are the fewest whose drawing, 816 pixels wide, passes 100 million pixels: each
    // child takes 24 pixels of height, 208 more for the rows above (5097 make 99,989,376 pixels).
    const QString ged = familyWithChildren(dir.path(), 5098);
    const QString png = dir.filePath(QStringLiteral("family.png"));
    QElapsedTimer clock;
    clock.start();
    const CliRun run = runCli({"nearby", ged, "I1", "--png", png});
    const qint64 took = clock.elapsed();
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QLatin1String("not enough memory or other system resources in nearby --png")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String("816 x 122560 pixels"))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(png));
    // Reading the file and laying it out take a tenth of a second; drawing would take seconds more.
    EXPECT_LT(took, 5000) << "refused before it is drawn";
}

// Killed while it writes, a picture command leaves the old file or the complete new one, never an
// empty or cut-off file. The kill comes when the process has a file open in the output folder and
// has written none, an eighth, a quarter or half of the picture's bytes into it.
TEST(NearbyCommand, AKilledWriteLeavesTheOldPictureOrTheWholeNewOne)
{
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "watches the writing process through /proc";
#else
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).canonicalPath(), png = folder + QStringLiteral("/family.png");
    const QByteArray old = "OLD PICTURE";
    const auto start = [&](QProcess &process) {
        QFile f(png);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
        f.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        // A large, plain picture: drawn at once, most of a second to encode and write.
        process.start(TestPaths::binary(QStringLiteral("tellavine-cli")),
                      {"nearby", sample, "I79", "--png", png, "--width", "3000", "--height", "3000"});
        ASSERT_TRUE(process.waitForStarted());
    };
    QByteArray whole;
    {
        QProcess process;
        start(process);
        ASSERT_TRUE(process.waitForFinished(60000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        whole = TestPaths::fileBytes(png);
        ASSERT_EQ(QImage::fromData(whole).size(), QSize(3000, 3000));
    }
    // The bytes the process has written into a file of the output folder; -1 while it has none open.
    const auto writtenInFolder = [&](qint64 pid) -> qint64 {
        const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
        for (const QString &fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            char target[4096];
            const ssize_t n = ::readlink(QFile::encodeName(fds + u'/' + fd).constData(), target, sizeof target);
            if (n <= 0 || !QFile::decodeName(QByteArray(target, n)).startsWith(folder + u'/'))
                continue;
            QFile info(QStringLiteral("/proc/%1/fdinfo/%2").arg(pid).arg(fd));
            if (info.open(QIODevice::ReadOnly))
                for (const QByteArray &line : info.readAll().split('\n'))
                    if (line.startsWith("pos:"))
                        return line.mid(4).trimmed().toLongLong();
            return 0;
        }
        return -1;
    };
    int caught = 0;
    for (const int eighths : {0, 1, 2, 4}) {
        SCOPED_TRACE(eighths);
        QProcess process;
        start(process);
        const qint64 pid = process.processId();
        bool killed = false;
        while (!killed && !process.waitForFinished(0)) {
            if (writtenInFolder(pid) >= whole.size() * eighths / 8) {
                ::kill(pid_t(pid), SIGKILL);
                killed = true;
            }
            QThread::usleep(200);
        }
        process.waitForFinished(10000);
        caught += killed && process.exitStatus() == QProcess::CrashExit;
        const QByteArray now = TestPaths::fileBytes(png);
        EXPECT_TRUE(now == old || now == whole) << now.size() << " bytes of " << whole.size();
    }
    EXPECT_GE(caught, 3) << "the kills came while the picture was written";
#endif
}
