/*
 * Reads whole text files into a string or lines, and writes them back through QSaveFile. Reading
 * goes from readBytes through decode, then optionally splitLines. Writing goes from writeLines
 * through writeText, which checks that an existing target accepts writing. It then writes the
 * bytes from encode into a QSaveFile and finishes with SaveFile::commit. Every failure message is
 * built by `failure`, so it begins with the path.
 */
#include "foundation/text_file.h"

#include "foundation/save_file.h"
#include "foundation/windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// Compares the first bytes one by one, going through unsigned char so that bytes above 127 match
// their marks.
bool startsWith(QByteArrayView bytes, std::initializer_list<unsigned char> prefix)
{
    if (bytes.size() < qsizetype(prefix.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char c : prefix)
        if (static_cast<unsigned char>(bytes[i++]) != c)
            return false;
    return true;
}

// Stateless: a sequence cut off at the end of the file is an error, not pending input.
// ConvertInitialBom keeps a U+FEFF that follows the mark we already removed: it is content then.
constexpr auto flags = QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

QString decodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding, flags);
    return decoder.decode(bytes);
}

QString failure(const QString &path, const QString &reason)
{
    return path + QStringLiteral(": ") + reason;
}

// An error can arise during readAll as well as at open, so both are checked.
Result<QByteArray> readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<QByteArray>::failure(failure(path, file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Result<QByteArray>::failure(failure(path, file.errorString()));
    return bytes;
}

} // namespace

namespace TextFile {

QString decode(QByteArrayView bytes)
{
    // The three marks are tested in turn, and the matched mark is sliced off before decoding.
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return decodeWith(QStringConverter::Utf8, bytes.sliced(3));
    if (startsWith(bytes, {0xFF, 0xFE}))
        return decodeWith(QStringConverter::Utf16LE, bytes.sliced(2));
    if (startsWith(bytes, {0xFE, 0xFF}))
        return decodeWith(QStringConverter::Utf16BE, bytes.sliced(2));

    // Without a mark, any invalid UTF-8 sequence sends the whole file to Windows-1252. Plain ASCII
    // is valid UTF-8 and stays as UTF-8.
    QStringDecoder utf8(QStringConverter::Utf8, flags);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return Windows1252::decode(bytes);
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r') {
            ++i;
            continue;
        }
        lines.append(text.sliced(start, i - start).toString());
        // A break is one character, or a CR LF / LF CR pair.
        const QChar partner = c == u'\n' ? u'\r' : u'\n';
        // In "a\r\nb" the CR at 1 has its partner LF next, so i jumps to 3, giving "a" and "b". In
        // "a\n\nb" the second LF is no partner and yields an empty line.
        i += (i + 1 < n && text[i + 1] == partner) ? 2 : 1;
        start = i;
    }
    // Text after the last break is a line of its own. A break at the very end leaves nothing here.
    if (start < n)
        lines.append(text.sliced(start).toString());
    return lines;
}

Result<QString> readText(const QString &path)
{
    Result<QByteArray> bytes = readBytes(path);
    if (!bytes)
        return Result<QString>::failure(bytes.error());
    return decode(bytes.value());
}

Result<QStringList> readLines(const QString &path)
{
    Result<QString> text = readText(path);
    if (!text)
        return Result<QStringList>::failure(text.error());
    return splitLines(text.value());
}

QByteArray encode(QStringView text)
{
    // Split and rejoined so that every break becomes CR LF, e.g. "a\nb\n" gives lines "a" and "b",
    // then "a\r\nb" plus the restored final "\r\n".
    const QStringList lines = splitLines(text);
    QString normalised;
    normalised.reserve(text.size() + lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            normalised += QStringLiteral("\r\n");
        normalised += lines[i];
    }
    // splitLines drops a break at the very end; put it back.
    if (!text.isEmpty() && (text.back() == u'\n' || text.back() == u'\r'))
        normalised += QStringLiteral("\r\n");
    return QByteArray("\xEF\xBB\xBF") + normalised.toUtf8();
}

Status writeText(const QString &path, const QString &text)
{
    // Replacing the file by rename would also succeed on a file the user made read-only, so an
    // existing file must accept writing first (opened for appending, it stays untouched).
    if (QFileInfo::exists(path)) {
        // Opening for appending writes nothing, but fails on a file that refuses writing.
        QFile existing(path);
        if (!existing.open(QIODevice::WriteOnly | QIODevice::Append))
            return Status::failure(failure(path, existing.errorString()));
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(failure(path, file.errorString()));
    const QByteArray bytes = encode(text);
    // A short write drops the temporary file. The reason is taken before cancelWriting.
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Status::failure(failure(path, reason));
    }
    // commit flushes and checks before replacing, so a full disk leaves the old file.
    if (!SaveFile::commit(file))
        return Status::failure(failure(path, file.errorString()));
    return {};
}

Status writeLines(const QString &path, const QStringList &lines)
{
    QString text;
    qsizetype size = 0;
    // Two extra characters per line for the CR LF.
    for (const QString &line : lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    // Lines ending in CR LF come out unchanged from encode, e.g. ["a", ""] gives "a\r\n\r\n", so
    // an empty last line survives.
    return writeText(path, text);
}

} // namespace TextFile
