#pragma once
// Appends bytes to a QByteArray through a plain pointer, for the cells the checks write by the
// thousand: each of QByteArray's own appends is a call into the library with its own checks.
// Room is made once for the most the caller will write; what is not used is cut off at the end.
#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QStringView>

#include <cstring>

class ByteWriter {
public:
    ByteWriter(QByteArray &out, qsizetype room) : m_out(out), m_at(out.size())
    {
        out.resize(m_at + room);
        m_data = out.data();
    }
    ~ByteWriter() { m_out.truncate(m_at); }
    ByteWriter(const ByteWriter &) = delete;
    ByteWriter &operator=(const ByteWriter &) = delete;

    void put(char c) { m_data[m_at++] = c; }
    void put(QByteArrayView bytes)
    {
        std::memcpy(m_data + m_at, bytes.data(), size_t(bytes.size()));
        m_at += bytes.size();
    }
    // Text known to be ASCII: one byte a character.
    void putAscii(QStringView text)
    {
        for (const QChar c : text)
            m_data[m_at++] = char(c.unicode());
    }
    // Latin-1 text in UTF-8: one byte below 0x80, two from there on (room: twice the length).
    void putUtf8(QLatin1StringView text)
    {
        for (const char ch : text) {
            const uchar c = uchar(ch);
            if (c < 0x80) {
                m_data[m_at++] = char(c);
            } else {
                m_data[m_at++] = char(0xC0 | (c >> 6));
                m_data[m_at++] = char(0x80 | (c & 0x3F));
            }
        }
    }

private:
    QByteArray &m_out;
    qsizetype m_at;
    char *m_data;
};
