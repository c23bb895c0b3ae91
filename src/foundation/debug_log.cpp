/*
 * Keeps one log file, opened by open() and appended to by write(). write() does nothing unless
 * setDebugging(true) has been called and the file is open, and each line is flushed at once.
 */
#include "foundation/debug_log.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <fcntl.h>
#include <unistd.h>

TdebugLog::~TdebugLog()
{
    if (m_file.isOpen())
        m_file.flush();
}

void TdebugLog::open(const QString &tempFolder)
{
    // With no folder there is no log, and path() stays empty.
    if (tempFolder.isEmpty())
        return;
    m_path = tempFolder + QLatin1String("KQdebug.txt");
    // O_NOFOLLOW: someone else's link in our place must not make us truncate the file it names.
    const int fd = ::open(QFile::encodeName(m_path).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    if (!m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        ::close(fd);
}

void TdebugLog::setDebugging(bool on)
{
    if (on == m_debugging)
        return;
    if (!on) {
        // This line is written before the flag is cleared, because write() drops text while
        // debugging is off.
        write(QStringLiteral("STOP DEBUGGING"));
        m_debugging = false;
        return;
    }
    // The flag is set before writing for the same reason.
    m_debugging = true;
    write(QStringLiteral("START DEBUGGING TELLAVINE : ") + QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

void TdebugLog::write(const QString &text)
{
    if (!m_debugging || !m_file.isOpen())
        return;
    const QString line = QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat) + QLatin1String(" : ") + text + QLatin1String("\r\n");
    m_file.write(line.toUtf8());
    // Flushing each line keeps the file complete up to the last call.
    m_file.flush();
}
