#pragma once
// The body of one error page while the checks fill it: UTF-8 in a temporary file next to the page,
// so that a run with many findings does not hold its pages in memory. The page's head, which
// sums up the whole run, is known only at the end: the final file gets the head first and then a
// copy of the body. A check's many rows, already waiting in a file of their own, are not copied
// into the body: the body keeps that file and takes the rows from it when the page is written.
// The temporary files go when the body does, whatever ended the run.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QTemporaryFile>

#include <memory>
#include <vector>

class QFile;
class QIODevice;

class PageBody {
public:
    // The temporary file sits beside `pagePath`, named after it.
    explicit PageBody(const QString &pagePath);

    // Each piece is converted to UTF-8 as a whole, as QString::toUtf8 would.
    void append(QStringView text);
    void append(QByteArrayView utf8);
    // The `size` bytes of `file` from `at` on, read when the page is written: the body keeps the
    // file open until then, and those bytes must stay as they are.
    void appendPart(std::shared_ptr<QFile> file, qint64 at, qint64 size);
    // Marks the body as not whole: the page is not written, and the files of its parts are let go
    // at once, so that the disk space they hold serves the pages still to be written.
    void fail();
    // False once the temporary file could not be made or a write to it failed: the page cannot
    // be written then, and what comes later is dropped.
    bool ok() const { return m_ok; }
    // Writes the whole body to the end of `out`; false when reading it back or writing failed.
    bool copyTo(QIODevice &out);
    // The whole body at once (for tests and small pages).
    QByteArray readAll();

private:
    // A stretch of the body: bytes of another file, or of the body's own file when `file` is null.
    struct Part {
        std::shared_ptr<QFile> file;
        qint64 at;
        qint64 size;
    };

    bool writePending();

    QTemporaryFile m_file;
    QByteArray m_pending;      // converted text not yet in the file
    qint64 m_written = 0;      // bytes in m_file
    qint64 m_ownPartAt = 0;    // where the stretch of m_file not yet in m_parts starts
    std::vector<Part> m_parts; // the body in order, up to that stretch
    bool m_ok;
};

namespace CheckPages {

// Appends `text` to `page` in UTF-8, converted as a whole (as QString::toUtf8 would).
void appendUtf8(QByteArray &page, QStringView text);
// The same for Latin-1 text.
void appendUtf8(QByteArray &page, QLatin1StringView text);

} // namespace CheckPages
