#pragma once
// Reading and writing whole text files.
// Reading: a byte-order mark decides the encoding (UTF-8, UTF-16 LE/BE); without one, text that is
// valid UTF-8 is read as UTF-8 and anything else as Windows-1252. Every line ending is accepted.
// Writing: UTF-8 with a byte-order mark and CR LF line ends, into a temporary file in the same folder
// that replaces the target only once it is complete, so a failed write leaves the old file intact.
// Error messages name the file and say what went wrong.
#include "foundation/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace TextFile {

// Decodes the bytes of a whole file as described above; the byte-order mark is not part of the text.
QString decode(QByteArrayView bytes);

// Splits text into lines at CR LF, LF CR, LF or CR. A break at the very end does not start another
// line, so "a\r\n" is one line; empty text gives no lines.
QStringList splitLines(QStringView text);

// The whole file as text, line breaks as they stand in the file.
Result<QString> readText(const QString &path);
Result<QStringList> readLines(const QString &path);

// The bytes that writeText would put in a file: byte-order mark, UTF-8, every line break as CR LF.
QByteArray encode(QStringView text);

// Writes `text` as it stands, with its line breaks turned into CR LF (no break is added at the end).
Status writeText(const QString &path, const QString &text);
// Writes each line followed by CR LF.
Status writeLines(const QString &path, const QStringList &lines);

} // namespace TextFile
