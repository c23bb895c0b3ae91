/*
 * Checks the debug log kept in a temporary folder. Opening it throws away what an earlier run
 * left, and text reaches the file only between switching debugging on and off, framed by start and
 * stop markers. Two further cases check that a symbolic link lying where the log goes, or an empty
 * folder name, leaves the log closed.
 */
#include "foundation/debug_log.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(DebugLog, EmptiedAtStartAndWrittenOnlyWhileDebugging)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    {
        QFile old(folder + QStringLiteral("KQdebug.txt"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old run\n");
    }
    TdebugLog log;
    log.open(folder);
    ASSERT_TRUE(log.isOpen());
    // Debugging is still off here, so this line must not reach the file.
    log.write(QStringLiteral("not yet"));
    log.setDebugging(true);
    log.write(QStringLiteral("hello"));
    log.setDebugging(false);
    log.write(QStringLiteral("after"));
    const QByteArray text = contents(log.path());
    EXPECT_FALSE(text.contains("old run"));
    EXPECT_FALSE(text.contains("not yet"));
    EXPECT_FALSE(text.contains("after"));
    EXPECT_TRUE(text.contains("START DEBUGGING TELLAVINE : "));
    EXPECT_TRUE(text.contains(" : hello\r\n"));
    EXPECT_TRUE(text.contains("STOP DEBUGGING"));
}

TEST(DebugLog, NeverFollowsALinkInItsPlace)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const QString victim = folder + QStringLiteral("precious.txt");
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("precious");
    }
    // The link carries the log's own file name, so writing through it would overwrite the other
    // file.
    ASSERT_TRUE(QFile::link(victim, folder + QStringLiteral("KQdebug.txt")));
    TdebugLog log;
    log.open(folder);
    log.setDebugging(true);
    log.write(QStringLiteral("x"));
    EXPECT_FALSE(log.isOpen());
    EXPECT_EQ(contents(victim), QByteArray("precious"));
}

TEST(DebugLog, NoTemporaryFolderNoLog)
{
    TdebugLog log;
    log.open(QString());
    log.setDebugging(true);
    log.write(QStringLiteral("x"));
    EXPECT_FALSE(log.isOpen());
}
