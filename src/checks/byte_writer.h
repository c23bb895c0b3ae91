#pragma once
// Appends bytes to a QByteArray through a plain pointer, for the cells the checks write by the
// thousand: each of QByteArray's own appends is a call into the library with its own checks. The
// writer makes room a few hundred bytes at a time, or an eighth of a long array (the array's
// capacity grows as it always does), and cuts the array to what was written when it goes; while it
// lives, the array is written through it only.
#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QStringEncoder>
#include <QStringView>

#include <cstring>

class ByteWriter {
public:
    explicit ByteWriter(QByteArray &out) : m_out(out), m_at(out.size()), m_room(m_at), m_data(nullptr) {}
    ~ByteWriter()
    {
        if (m_room != m_at)
            m_out.truncate(m_at);
    }
    ByteWriter(const ByteWriter &) = delete;
    ByteWriter &operator=(const ByteWriter &) = delete;

    // Room for `n` more bytes; the puts below make their own.
    void reserve(qsizetype n)
    {
        if (m_at + n > m_room)
            grow(n);
    }
    void put(char c)
    {
        reserve(1);
        m_data[m_at++] = c;
    }
    void put(QByteArrayView bytes)
    {
        if (bytes.isEmpty())
            return; // an empty view may have no data at all, and memcpy must not see that
        reserve(bytes.size());
        std::memcpy(m_data + m_at, bytes.data(), size_t(bytes.size()));
        m_at += bytes.size();
    }
    // The bytes written from `from` up to `to` (positions in the array), once more.
    void repeat(qsizetype from, qsizetype to)
    {
        if (to <= from)
            return;
        reserve(to - from);
        std::memcpy(m_data + m_at, m_data + from, size_t(to - from));
        m_at += to - from;
    }
    // Where the next byte goes in the array.
    qsizetype size() const { return m_at; }
    // Writing in place: room for `n` more bytes, where the caller writes what it decides to keep
    // and then hands the end of it to advance (or nothing, which keeps nothing).
    char *room(qsizetype n)
    {
        if (m_at + n > m_room || !m_data) // a place to point to even for no bytes
            grow(n);
        return m_data + m_at;
    }
    void advance(const char *end) { m_at = end - m_data; }
    // Latin-1 text in UTF-8: one byte below 0x80, two from there on.
    void putUtf8(QLatin1StringView text)
    {
        reserve(2 * text.size());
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
    // Text in UTF-8, converted as a whole (as QString::toUtf8 would).
    void putUtf8(QStringView text)
    {
        QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
        reserve(encoder.requiredSpace(text.size()));
        m_at = encoder.appendToBuffer(m_data + m_at, text) - m_data;
    }

private:
    void grow(qsizetype n)
    {
        // Room in proportion to what the array holds: a long list of rows, written row by row,
        // asks for more once a row rather than every few cells.
        m_out.resize(m_at + n + qMax<qsizetype>(256, m_at / 8));
        m_data = m_out.data();
        m_room = m_out.size();
    }

    QByteArray &m_out;
    qsizetype m_at;   // bytes written, those before the writer included
    qsizetype m_room; // the array's size: written bytes and room
    char *m_data;
};
