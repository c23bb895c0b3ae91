#pragma once
// The physical lines of a GEDCOM file, read block by block so the file is never held in memory whole.
// A line ends at CR, LF or CR LF. A byte-order mark at the start of the file decides the encoding:
// UTF-8 (the mark is dropped and lines stay bytes), UTF-16 little- or big-endian (lines are text).
#include "foundation/result.h"

#include <QByteArray>
#include <QFile>
#include <QString>

class GedcomLineSource {
public:
    enum Mark { NoMark, Utf8Mark, Utf16Mark };

    // Opens `path`; fails with a message naming the file.
    Status open(const QString &path);
    Mark mark() const { return m_mark; }
    bool isText() const { return m_mark == Utf16Mark; }

    // The next physical line, without its line end; false at the end of the file. The view is valid
    // until the next call. Byte files use nextBytes, UTF-16 files nextText.
    bool nextBytes(QByteArrayView &line);
    bool nextText(QStringView &line);
    bool atEnd() const;

    qint64 fileSize() const { return m_size; }

private:
    bool refill();

    QFile m_file;
    qint64 m_size = 0;
    Mark m_mark = NoMark;
    // Byte files: a window of the file with the unread part in [m_pos, m_end).
    QByteArray m_buffer;
    qsizetype m_pos = 0, m_end = 0;
    bool m_fileDone = false;
    // UTF-16 files: the whole decoded text.
    QString m_text;
    qsizetype m_textPos = 0;
};
