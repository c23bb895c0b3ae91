#include "gedcom/line_source.h"

#include <QStringDecoder>

#include <cstring>

namespace {
constexpr qsizetype kBlock = 1 << 20;
} // namespace

Status GedcomLineSource::open(const QString &path)
{
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
        return Status::failure(path + QLatin1String(": ") + m_file.errorString());
    m_size = m_file.size();
    m_buffer.resize(kBlock);
    m_pos = m_end = 0;
    m_fileDone = false;
    if (!refill() && m_file.error() != QFileDevice::NoError)
        return Status::failure(path + QLatin1String(": ") + m_file.errorString());

    const auto *b = reinterpret_cast<const uchar *>(m_buffer.constData());
    const qsizetype n = m_end;
    if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        m_mark = Utf8Mark;
        m_pos = 3;
    } else if (n >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) {
        // UTF-16 files are small in practice; decode the whole file at once.
        m_mark = Utf16Mark;
        const bool little = b[0] == 0xFF;
        QByteArray all = m_buffer.left(m_end);
        all += m_file.readAll();
        if (m_file.error() != QFileDevice::NoError)
            return Status::failure(path + QLatin1String(": ") + m_file.errorString());
        QStringDecoder decoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                               QStringConverter::Flag::Stateless);
        m_text = decoder.decode(QByteArrayView(all).sliced(2));
        m_textPos = 0;
        m_buffer.clear();
        m_pos = m_end = 0;
        m_fileDone = true;
    }
    return Status();
}

bool GedcomLineSource::refill()
{
    if (m_fileDone)
        return false;
    const quintptr buffer = quintptr(m_buffer.constData()), kept = quintptr(m_kept.data());
    if (kept >= buffer && kept < buffer + quintptr(m_buffer.size())) {
        m_keptCopy = m_kept.toByteArray();
        m_kept = m_keptCopy;
    }
    // Keep the unread part, move it to the front and fill up the rest.
    const qsizetype left = m_end - m_pos;
    if (left > 0 && m_pos > 0)
        std::memmove(m_buffer.data(), m_buffer.constData() + m_pos, size_t(left));
    m_pos = 0;
    m_end = left;
    if (m_end == m_buffer.size())
        m_buffer.resize(m_buffer.size() * 2); // a line longer than the buffer
    const qint64 got = m_file.read(m_buffer.data() + m_end, m_buffer.size() - m_end);
    if (got <= 0) {
        m_fileDone = true;
        return false;
    }
    m_end += got;
    return true;
}

// A line whose end is the buffer's last byte or lies beyond it (nextBytes takes the others).
bool GedcomLineSource::nextBytesAtBufferEnd(QByteArrayView &line)
{
    for (;;) {
        const char *b = m_buffer.constData();
        const qsizetype eol = m_pos + findLineEnd(b + m_pos, m_end - m_pos, m_linePlain);
        // A CR that ends the buffer may be the first half of a CR LF: read on before deciding.
        const bool crAtBufferEnd = eol == m_end - 1 && b[eol] == '\r' && !m_fileDone;
        if (eol < m_end && !crAtBufferEnd) {
            line = QByteArrayView(b + m_pos, eol - m_pos);
            qsizetype after = eol + 1;
            if (b[eol] == '\r' && after < m_end && b[after] == '\n')
                ++after;
            m_pos = after;
            return true;
        }
        if (m_fileDone) {
            if (m_pos >= m_end)
                return false;
            // Judged up to the end of the buffer, which is the line's end.
            line = QByteArrayView(b + m_pos, m_end - m_pos);
            m_pos = m_end;
            return true;
        }
        refill();
    }
}

bool GedcomLineSource::nextText(QStringView &line)
{
    const qsizetype n = m_text.size();
    if (m_textPos >= n)
        return false;
    const QChar *t = m_text.constData();
    qsizetype i = m_textPos;
    while (i < n && t[i] != QLatin1Char('\n') && t[i] != QLatin1Char('\r'))
        ++i;
    line = QStringView(t + m_textPos, i - m_textPos);
    if (i < n && t[i] == QLatin1Char('\r') && i + 1 < n && t[i + 1] == QLatin1Char('\n'))
        ++i;
    m_textPos = i + 1;
    return true;
}

bool GedcomLineSource::atEnd() const
{
    if (m_mark == Utf16Mark)
        return m_textPos >= m_text.size();
    return m_pos >= m_end && (m_fileDone || m_file.atEnd());
}
