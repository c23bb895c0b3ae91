#include "gedcom/line_source.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Lines as a plain byte-by-byte reading sees them: a line ends at CR, LF or CR LF.
QList<QByteArray> splitByHand(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    QByteArray current;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            current += c;
            continue;
        }
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        lines << current;
        current.clear();
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}

QList<QByteArray> readLines(const QByteArray &bytes, QList<bool> *plain = nullptr)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.ged");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    GedcomLineSource source;
    EXPECT_TRUE(source.open(path).ok());
    QList<QByteArray> lines;
    QByteArrayView line;
    while (source.nextBytes(line)) {
        lines << line.toByteArray();
        if (plain)
            *plain << source.linePlain();
    }
    return lines;
}

} // namespace

// Line ends at every place within the eight-byte words the search reads, next to bytes that differ
// from CR or LF in one bit only (0x8A, 0x8D, 0x0C, 0x0E ...), and a CR LF split by the end of the
// first 1 MiB read. Each line is judged plain (every byte 32..127) on its own bytes only, not on
// those after its end that the search read with it.
TEST(GedcomLineSource, LinesEndAtCrLfOrCrLfWhereverTheyFall)
{
    const QByteArray fillers("AB\x8A\x8D\x0C\x0E\x0B\x09z\x1A\xFF", 11);
    const char *const ends[] = {"\r", "\n", "\r\n", "\n\r"};
    QByteArray bytes;
    for (int length = 0; length < 20; ++length)
        for (const char *end : ends) {
            for (int i = 0; i < length; ++i)
                bytes += fillers[(length + i) % fillers.size()];
            bytes += end;
        }
    QByteArray upToFirstRead((1 << 20) - bytes.size(), 'x');
    upToFirstRead.back() = '\r';
    bytes += upToFirstRead;
    bytes += "\nnext\r\rlast without end";
    QList<bool> plain;
    const QList<QByteArray> lines = readLines(bytes, &plain);
    ASSERT_EQ(lines, splitByHand(bytes));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool byHand = std::all_of(lines[i].begin(), lines[i].end(), [](char c) { return uchar(c) >= 32 && uchar(c) < 128; });
        EXPECT_EQ(plain[i], byHand) << "line " << i << ": " << lines[i].toHex().constData();
    }
}
