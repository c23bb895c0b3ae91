#include "checks/page_body.h"

#include "checks/byte_writer.h"

#include <QIODevice>

namespace {

// Text waits in memory until this much has come, so the file gets few, large writes.
constexpr qsizetype pendingLimit = 256 * 1024;
// The piece size for copying the body into the page.
constexpr qsizetype copyPiece = 256 * 1024;

// Copies what `from` has left to `to` in pieces; false when reading or writing failed.
bool copyRest(QIODevice &from, QIODevice &to)
{
    QByteArray piece(copyPiece, Qt::Uninitialized);
    for (;;) {
        const qint64 n = from.read(piece.data(), piece.size());
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (to.write(piece.constData(), n) != n)
            return false;
    }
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
    // A large piece (a check's rows) goes to the file as it is.
    if (writePending() && m_file.write(utf8.data(), utf8.size()) != utf8.size())
        m_ok = false;
}

bool PageBody::writePending()
{
    if (m_ok && !m_pending.isEmpty() && m_file.write(m_pending) != m_pending.size())
        m_ok = false;
    m_pending.resize(0); // keeps the buffer for the next text
    return m_ok;
}

bool PageBody::appendFrom(QIODevice &in)
{
    if (!writePending())
        return false;
    if (!copyRest(in, m_file))
        m_ok = false;
    return m_ok;
}

bool PageBody::copyTo(QIODevice &out)
{
    return writePending() && m_file.flush() && m_file.seek(0) && copyRest(m_file, out);
}

QByteArray PageBody::readAll()
{
    if (!writePending() || !m_file.flush() || !m_file.seek(0))
        return QByteArray();
    return m_file.readAll();
}

namespace CheckPages {

void appendUtf8(QByteArray &page, QStringView text)
{
    // Straight into the page, without a converted copy of the text.
    ByteWriter(page).putUtf8(text);
}

void appendUtf8(QByteArray &page, QLatin1StringView text) { ByteWriter(page).putUtf8(text); }

} // namespace CheckPages
