#pragma once
// The physical lines of a GEDCOM file, read block by block so the file is never held in memory whole.
// A line ends at CR, LF or CR LF. A byte-order mark at the start of the file decides the encoding:
// UTF-8 (the mark is dropped and lines stay bytes), UTF-16 little- or big-endian (lines are text).
#include "foundation/result.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

class GedcomLineSource {
public:
    enum Mark { NoMark, Utf8Mark, Utf16Mark };

    // Opens `path`; fails with a message naming the file.
    Status open(const QString &path);
    Mark mark() const { return m_mark; }
    bool isText() const { return m_mark == Utf16Mark; }

    // The next physical line, without its line end; false at the end of the file. The view is valid
    // until the next call. Byte files use nextBytes, UTF-16 files nextText.
    bool nextBytes(QByteArrayView &line)
    {
        // Inline for the usual line, whose end lies in the buffer (not a CR that may be half of a
        // CR LF split by the buffer's end); the rest, and reading on, out of line.
        const char *b = m_buffer.constData();
        const qsizetype eol = m_pos + findLineEnd(b + m_pos, m_end - m_pos, m_linePlain);
        if (eol >= m_end - 1)
            return nextBytesAtBufferEnd(line);
        line = QByteArrayView(b + m_pos, eol - m_pos);
        m_pos = eol + 1 + (b[eol] == '\r' && b[eol + 1] == '\n');
        return true;
    }
    bool nextText(QStringView &line);
    bool atEnd() const;
    // True when every byte of the line nextBytes returned last is printable ASCII or DEL (32..127),
    // found in the same pass as its end.
    bool linePlain() const { return m_linePlain; }

    // A line returned earlier that the reader may still need once later lines are read (the line
    // before the current one, shown when a corrupt line is reported). Only its place is noted; the
    // rare reading on that moves the buffer's bytes copies it first, so that kept() stays valid. A
    // view that does not point into the buffer must stay valid on its own.
    void keep(QByteArrayView line) { m_kept = line; }
    QByteArrayView kept() const { return m_kept; }

    qint64 fileSize() const { return m_size; }

private:
    bool refill();
    bool nextBytesAtBufferEnd(QByteArrayView &line);
    static qsizetype findLineEnd(const char *p, qsizetype n, bool &plain);

    QFile m_file;
    qint64 m_size = 0;
    Mark m_mark = NoMark;
    // Byte files: a window of the file with the unread part in [m_pos, m_end).
    QByteArray m_buffer;
    qsizetype m_pos = 0, m_end = 0;
    bool m_fileDone = false;
    bool m_linePlain = false;
    QByteArrayView m_kept;
    QByteArray m_keptCopy; // the kept line, once reading on has moved it out of the buffer
    // UTF-16 files: the whole decoded text.
    QString m_text;
    qsizetype m_textPos = 0;
};

// The offset of the first CR or LF in the n bytes at p, or n when there is none: one pass for both
// kinds of line end, sixteen bytes at a time where the processor has SSE2 (every x86-64 has), so a
// line of a usual length costs a few steps instead of two searches. The same pass tells whether the
// bytes before it are all printable ASCII or DEL (`plain`), which spares the reader a pass of its own.
inline qsizetype GedcomLineSource::findLineEnd(const char *p, qsizetype n, bool &plain)
{
    qsizetype i = 0;
    unsigned notPlain = 0;
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i blank = _mm_set1_epi8(' ');
    for (; i + 16 <= n; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        const unsigned found = unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr))));
        // As signed bytes, those below 32 and those beyond ASCII both compare less than a blank.
        notPlain |= unsigned(_mm_movemask_epi8(_mm_cmplt_epi8(bytes, blank))) & (found ? (found & -found) - 1 : ~0u);
        if (found) {
            plain = notPlain == 0;
            return i + std::countr_zero(found);
        }
    }
#endif
    for (; i < n; ++i) {
        const uchar c = uchar(p[i]);
        if (c == '\n' || c == '\r')
            break;
        notPlain |= c < 32 || c >= 128;
    }
    plain = notPlain == 0;
    return i;
}
