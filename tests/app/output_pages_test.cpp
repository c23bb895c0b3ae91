/*
 * Checks the size limits OutputPages puts on generated pages and how it measures a file on disk.
 * The rows set the limits at 5000000 bytes for one file and 10000000 bytes for the frames' total,
 * with one byte more in either case too big. fileSize answers 0 for a missing file or a folder.
 */
#include "app/output_pages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(OutputPages, TooBigToShowInside)
{
    struct Row {
        const char *name;
        QList<qint64> sizes;
        bool framesTooBig;
    };
    // Worked totals: 4000000 + 4000000 + 2000000 is exactly 10000000 and passes, while the extra
    // byte of the last row fails.
    const Row rows[] = {
        {"nothing to show", {}, false},
        {"small files", {1000, 2000, 3000}, false},
        {"one file at the limit", {5000000, 10, 10}, false},
        {"one file over the limit", {5000001, 0}, true},
        {"total at the limit", {4000000, 4000000, 2000000}, false},
        {"total over the limit", {4000000, 4000000, 2000001}, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(OutputPages::framesTooBig(r.sizes), r.framesTooBig);
    }
    EXPECT_FALSE(OutputPages::pageTooBig(5000000));
    EXPECT_TRUE(OutputPages::pageTooBig(5000001));
}

TEST(OutputPages, MissingFilesCountAsSmall)
{
    // The temporary folder is removed when the test ends; working needs the trailing slash because
    // fileSize is given the folder and a relative path separately.
    QTemporaryDir dir;
    const QString working = dir.path() + QLatin1Char('/');
    QDir().mkpath(working + QStringLiteral("site"));
    QFile f(working + QStringLiteral("site/chart.htm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Exactly 1234 bytes, so the size read back can be compared number for number.
    f.write(QByteArray(1234, 'x'));
    f.close();
    EXPECT_EQ(OutputPages::fileSize(working, QStringLiteral("site/chart.htm")), 1234);
    EXPECT_EQ(OutputPages::fileSize(working, QStringLiteral("site/absent.htm")), 0);
    EXPECT_EQ(OutputPages::fileSize(working, QStringLiteral("site")), 0) << "a folder is no page";
}
