#include "checks/page_body.h"

#include "checks/byte_writer.h"

#include <QBuffer>
#include <QFile>
#include <QIODevice>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace {

// Text waits in memory until this much has come, so the file gets few, large writes.
constexpr qsizetype pendingLimit = 256 * 1024;
// The piece size for copying a part into the page through this process.
constexpr qint64 copyPiece = 256 * 1024;

#ifdef Q_OS_LINUX
// Copies what it can of the `n` bytes of `from` at `at` to the end of `to` inside the kernel, without
// bringing them into this process; returns how many it copied (0 when the system cannot copy
// between these two files), and moves `to` past them.
qint64 copyInKernel(QFile &from, qint64 at, qint64 n, QFileDevice &to)
{
    if (from.handle() < 0 || to.handle() < 0 || !to.flush())
        return 0;
    loff_t in = at, out = to.pos();
    while (in < at + n) {
        const ssize_t done = ::copy_file_range(from.handle(), &in, to.handle(), &out, size_t(at + n - in), 0);
        if (done <= 0)
            break; // the rest goes the plain way, which reports a failed write as such
    }
    if (in > at && !to.seek(out))
        return -1;
    return in - at;
}
#endif

// Copies the `n` bytes of `from` at `at` to the end of `to`, leaving `from` where it stood (more may
// be written to it); false when reading or writing failed.
bool copyPart(QFile &from, qint64 at, qint64 n, QIODevice &to)
{
    if (!from.flush())
        return false;
#ifdef Q_OS_LINUX
    if (auto *file = qobject_cast<QFileDevice *>(&to)) {
        const qint64 copied = copyInKernel(from, at, n, *file);
        if (copied < 0)
            return false;
        at += copied;
        n -= copied;
    }
#endif
    if (n == 0)
        return true;
    const qint64 stood = from.pos();
    if (!from.seek(at))
        return false;
    QByteArray piece(qMin(n, copyPiece), Qt::Uninitialized);
    while (n > 0) {
        const qint64 got = from.read(piece.data(), qMin(n, copyPiece));
        if (got <= 0 || to.write(piece.constData(), got) != got)
            break;
        n -= got;
    }
    return from.seek(stood) && n == 0;
}

} // namespace

PageBody::PageBody(const QString &pagePath) : m_file(pagePath + QLatin1String(".body-XXXXXX"))
{
    m_ok = m_file.open();
}

void PageBody::append(QStringView text)
{
    if (!m_ok)
        return;
    CheckPages::appendUtf8(m_pending, text);
    if (m_pending.size() >= pendingLimit)
        writePending();
}

void PageBody::append(QByteArrayView utf8)
{
    if (!m_ok)
        return;
    if (m_pending.size() + utf8.size() < pendingLimit) {
        m_pending.append(utf8);
        return;
    }
    // A large piece (a check's first rows) goes to the file as it is.
    if (!writePending())
        return;
    if (m_file.write(utf8.data(), utf8.size()) != utf8.size())
        fail();
    m_written += utf8.size();
}

void PageBody::fail()
{
    m_ok = false;
    m_parts.clear();
}

void PageBody::appendPart(std::shared_ptr<QFile> file, qint64 at, qint64 size)
{
    if (!m_ok || size == 0 || !writePending())
        return;
    if (m_written > m_ownPartAt)
        m_parts.push_back({nullptr, m_ownPartAt, m_written - m_ownPartAt});
    m_ownPartAt = m_written;
    m_parts.push_back({std::move(file), at, size});
}

bool PageBody::writePending()
{
    if (m_ok && !m_pending.isEmpty() && m_file.write(m_pending) != m_pending.size())
        fail();
    m_written += m_pending.size();
    m_pending.resize(0); // keeps the buffer for the next text
    return m_ok;
}

bool PageBody::copyTo(QIODevice &out)
{
    if (!writePending())
        return false;
    for (const Part &part : m_parts)
        if (!copyPart(part.file ? *part.file : m_file, part.at, part.size, out))
            return false;
    return copyPart(m_file, m_ownPartAt, m_written - m_ownPartAt, out);
}

QByteArray PageBody::readAll()
{
    QByteArray all;
    QBuffer buffer(&all);
    buffer.open(QIODevice::WriteOnly);
    return copyTo(buffer) ? all : QByteArray();
}

namespace CheckPages {

void appendUtf8(QByteArray &page, QStringView text)
{
    // Straight into the page, without a converted copy of the text.
    ByteWriter(page).putUtf8(text);
}

void appendUtf8(QByteArray &page, QLatin1StringView text) { ByteWriter(page).putUtf8(text); }

} // namespace CheckPages
