/*
 * Checks the path helpers that shorten a path for display, join a folder with a file name, shrink
 * a path to a width limit, and delete a folder's files. Backslashes from Windows paths come out as
 * forward slashes in the results of the first three.
 */
#include "foundation/path_utils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace PathUtils;

TEST(PathUtils, ShortPathAndWorkingFolder)
{
    // A path keeps its last folder and the file name. A folder spelled KQfiles or kqout keeps one
    // folder more, but Kqout does not. A path with no folder above the file is shown whole.
    const std::pair<const char *, const char *> shortPaths[] = {
        {"/home/ann/trees/smith.ged", "trees/smith.ged"},
        {"/home/ann/trees/KQfiles/smith.htm", "trees/KQfiles/smith.htm"},
        {"/home/ann/trees/kqout/a.htm", "trees/kqout/a.htm"},
        {"/home/ann/trees/Kqout/a.htm", "Kqout/a.htm"},
        {R"(C:\Users\ann\smith.ged)", "ann/smith.ged"},
        {"/KQ/a.htm", "/KQ/a.htm"},
        {"/smith.ged", "/smith.ged"},
        {"smith.ged", "smith.ged"},
    };
    for (const auto &[path, expected] : shortPaths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(shortPath(path), QLatin1String(expected));
    }

    // Surplus slashes at the joint collapse to one, and an empty folder gives the file name alone.
    const std::tuple<const char *, const char *, const char *> joins[] = {
        {"/home/ann/trees/", "out/a.htm", "/home/ann/trees/out/a.htm"},
        {"/home/ann/trees", "out/a.htm", "/home/ann/trees/out/a.htm"},
        {"/home/ann/trees//", "/out/a.htm", "/home/ann/trees/out/a.htm"},
        {R"(C:\trees\)", R"(out\a.htm)", "C:/trees/out/a.htm"},
        {"/", "a.htm", "/a.htm"},
        {"", "a.htm", "a.htm"},
    };
    for (const auto &[folder, name, expected] : joins) {
        SCOPED_TRACE(std::string(folder) + " + " + name);
        EXPECT_EQ(inWorkingFolder(folder, name), QLatin1String(expected));
    }
}

TEST(PathUtils, MinimizeName)
{
    // One unit per character keeps the expected results readable.
    const auto width = [](const QString &s) { return qreal(s.size()); };
    const QString path = QStringLiteral("/home/annabel/trees/data/smith.ged");
    // The first folder and the file name are kept while the folders after it give way to dots. At
    // 33 units only annabel goes, giving 30 units. At 29 that result is one unit too long, so
    // trees goes as well, giving 24. Once /home/.../smith.ged is too long, the first folder goes
    // instead, and in the end only the file name is left.
    const std::pair<int, const char *> rows[] = {
        {100, "/home/annabel/trees/data/smith.ged"},
        {34, "/home/annabel/trees/data/smith.ged"},
        {33, "/home/.../trees/data/smith.ged"},
        {29, "/home/.../data/smith.ged"},
        {23, "/home/.../smith.ged"},
        {19, "/home/.../smith.ged"},
        {18, ".../data/smith.ged"},
        {13, ".../smith.ged"},
        {12, "smith.ged"},
    };
    for (const auto &[limit, expected] : rows) {
        SCOPED_TRACE(limit);
        const QString result = minimizeName(path, limit, width);
        EXPECT_EQ(result, QLatin1String(expected));
    }
    EXPECT_EQ(minimizeName(R"(C:\ab\b\c.ged)", 12, width), "C:/.../c.ged");
    // A file name wider than the limit is still given back whole.
    EXPECT_EQ(minimizeName("smith.ged", 3, width), "smith.ged");
}

TEST(PathUtils, DeleteFolder)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    QDir root(temp.path());

    ASSERT_TRUE(root.mkpath("site"));
    for (const char *name : {"site/a.htm", "site/.hidden", "site/noext"}) {
        QFile f(root.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Hidden files and files without an extension are removed along with the rest.
    EXPECT_TRUE(deleteFolder(root.filePath("site")));
    EXPECT_FALSE(root.exists("site"));

    // A folder with a sub-folder keeps that sub-folder and is not removed.
    ASSERT_TRUE(root.mkpath("outer/inner"));
    QFile kept(root.filePath("outer/inner/keep.txt"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();
    EXPECT_FALSE(deleteFolder(root.filePath("outer")));
    EXPECT_TRUE(QFile::exists(root.filePath("outer/inner/keep.txt")));

    // A folder that is not there counts as deleted, while an empty path and the root are refused.
    EXPECT_TRUE(deleteFolder(root.filePath("missing")));
    EXPECT_FALSE(deleteFolder(""));
    EXPECT_FALSE(deleteFolder("/"));
    EXPECT_TRUE(QDir(temp.path()).exists());
}
