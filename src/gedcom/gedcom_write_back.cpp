#include "gedcom/gedcom_write_back.h"

#include "gedcom/ansel.h"
#include "gedcom/char_sets.h"
#include "gedcom/gedcom_file_loader.h"
#include "gedcom/gedcom_line.h"
#include "gedcom/gedcom_messages.h"
#include "gedcom/html_references.h"
#include "gedcom/ibm_pc.h"
#include "gedcom/line_store.h"

#include "foundation/save_file.h"
#include "foundation/ui_text.h"
#include "foundation/windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace GedcomWriteBack {

namespace {

// Messages to nobody: the file read again at saving was reported on when it was opened.
class QuietMessages : public GedcomMessages {
public:
    QString uiText(const QString &key) const override { return key; }
    void message(const QString &) override {}
    void error(const QString &) override {}
};

// A physical line of the file: [start, contentEnd) its text, [contentEnd, end) its line end. Offsets
// count code units of `units` (see FileUnits).
struct PhysicalLine {
    qsizetype start = 0, contentEnd = 0, end = 0;
};

// The file as read: its byte-order mark, and the rest as code units, one a byte for a byte file
// (held as Latin-1, so every byte comes back unchanged) or the text of a UTF-16 file.
struct FileUnits {
    QByteArray mark;
    QString units;
    bool utf16 = false;
    bool bigEndian = false;
};

FileUnits splitMark(const QByteArray &bytes)
{
    FileUnits f;
    const auto *b = reinterpret_cast<const uchar *>(bytes.constData());
    if (bytes.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        f.mark = bytes.left(3);
        f.units = QString::fromLatin1(bytes.sliced(3));
    } else if (bytes.size() >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) {
        f.mark = bytes.left(2);
        f.utf16 = true;
        f.bigEndian = b[0] == 0xFE;
        QStringDecoder decoder(f.bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
                               QStringConverter::Flag::Stateless);
        f.units = decoder.decode(QByteArrayView(bytes).sliced(2));
    } else {
        f.units = QString::fromLatin1(bytes);
    }
    return f;
}

// The physical lines as the reader sees them: a line ends at CR, LF or CR LF.
std::vector<PhysicalLine> physicalLines(const QString &units)
{
    std::vector<PhysicalLine> lines;
    const qsizetype n = units.size();
    const QChar *t = units.constData();
    qsizetype pos = 0;
    while (pos < n) {
        qsizetype i = pos;
        while (i < n && t[i] != u'\n' && t[i] != u'\r')
            ++i;
        qsizetype end = i < n ? i + 1 : n;
        if (i < n && t[i] == u'\r' && end < n && t[end] == u'\n')
            ++end;
        lines.push_back({pos, i, end});
        pos = end;
    }
    return lines;
}

// The reader's judgement of a physical line: blank (skipped), broken (glued onto the line before
// it), or a line of its own. Only the level decides, and a level is ASCII in every character set.
enum class LineKind { Blank, Broken, Own };

LineKind kindOf(QStringView line)
{
    qsizetype p = 0;
    while (p < line.size() && line[p].unicode() < 33)
        ++p;
    if (p == line.size())
        return LineKind::Blank;
    const QStringView rest = line.sliced(p);
    if (rest.size() <= 1 || rest[0] < u'0' || rest[0] > u'9')
        return LineKind::Broken;
    if (rest[1] != u' ') {
        int level = rest[0].unicode() - '0';
        for (qsizetype i = 1; i < rest.size() && rest[i] >= u'0' && rest[i] <= u'9'; ++i)
            if ((level = level * 10 + rest[i].unicode() - '0') > 99)
                return LineKind::Broken;
    }
    return LineKind::Own;
}

// A line of an ANSEL file as the program holds it, in Unicode: the references the ANSEL reading
// puts for letters Windows-1252 lacks ("&Lstrok;", "&#322;", a letter with a diacritic's template
// such as "&Bgrave;") become the characters. Other text stays as it is.
QString anselReferencesToUnicode(const QString &text)
{
    if (!text.contains(u'&'))
        return text;
    static const QRegularExpression reference(QStringLiteral("&(#[0-9]{1,5}|[A-Za-z]+);"));
    static const QHash<QString, char16_t> marks = {
        {QStringLiteral("grave"), 0x0300}, {QStringLiteral("acute"), 0x0301}, {QStringLiteral("circ"), 0x0302},
        {QStringLiteral("tilde"), 0x0303}, {QStringLiteral("macr"), 0x0304},  {QStringLiteral("breve"), 0x0306},
        {QStringLiteral("dot"), 0x0307},   {QStringLiteral("uml"), 0x0308},   {QStringLiteral("caron"), 0x030C},
        {QStringLiteral("ring"), 0x030A},  {QStringLiteral("dblac"), 0x030B}, {QStringLiteral("cedil"), 0x0327},
        {QStringLiteral("ogon"), 0x0328}};
    static const QHash<QString, char16_t> letters = {{QStringLiteral("Lstrok"), 0x0141}, {QStringLiteral("lstrok"), 0x0142},
                                                     {QStringLiteral("Dstrok"), 0x0110}, {QStringLiteral("dstrok"), 0x0111},
                                                     {QStringLiteral("inodot"), 0x0131}};
    QString out;
    qsizetype from = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1);
        QString replacement;
        if (name.startsWith(u'#')) {
            replacement = QChar(char16_t(name.mid(1).toUInt()));
        } else if (letters.contains(name)) {
            replacement = QChar(letters.value(name));
        } else if (name.size() > 1 && marks.contains(name.mid(1))) {
            replacement = name.left(1) + QChar(marks.value(name.mid(1)));
        } else if (const char16_t c = HtmlReferences::namedCharacter(name)) {
            replacement = QChar(c);
        } else {
            continue;
        }
        out += QStringView(text).sliced(from, m.capturedStart() - from);
        out += replacement;
        from = m.capturedEnd();
    }
    out += QStringView(text).sliced(from);
    return out.normalized(QString::NormalizationForm_C);
}

// Decoding and encoding the text of one line in an 8-bit character set of the reader.
QString decodeBytes(int code, QByteArrayView bytes)
{
    if (code == CharSets::csASCII || code == CharSets::csUnused) {
        QString text(bytes.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < bytes.size(); ++i)
            text[i] = QChar(IbmPc::character(uchar(bytes[i])));
        return text;
    }
    if (code == CharSets::csANSEL && std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x89; })) {
        QString text;
        Ansel::DecodeANSEL(bytes, text);
        return text;
    }
    return Windows1252::decode(bytes);
}

class Encoder {
public:
    explicit Encoder(int code) : m_code(code) {}
    // Appends the bytes of `text` to `out`; false when a character has no bytes in the set.
    bool encode(QStringView text, QByteArray &out)
    {
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                out += char(c.unicode());
                continue;
            }
            auto found = m_bytes.constFind(c.unicode());
            if (found == m_bytes.cend())
                found = m_bytes.insert(c.unicode(), search(c));
            if (found->isEmpty())
                return false;
            out += *found;
        }
        return true;
    }

private:
    // The bytes that decode to `c`: one byte, or in ANSEL a diacritic before a letter.
    QByteArray search(QChar c) const
    {
        const QString wanted(c);
        for (int b = 0x80; b < 0x100; ++b) {
            const char byte = char(b);
            if (decodeBytes(m_code, QByteArrayView(&byte, 1)) == wanted)
                return QByteArray(1, byte);
        }
        if (m_code == CharSets::csANSEL) {
            for (int d = 0xE0; d <= 0xFA; ++d)
                for (const char letter : QByteArrayView("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) {
                    const char pair[2] = {char(d), letter};
                    if (decodeBytes(m_code, QByteArrayView(pair, 2)) == wanted)
                        return QByteArray(pair, 2);
                }
        }
        return {};
    }

    int m_code;
    QHash<char16_t, QByteArray> m_bytes;
};

bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

Outcome failed(const QString &text)
{
    Outcome o;
    o.status = Status::failure(text);
    return o;
}

} // namespace

QString backupPath(const QString &path)
{
    const QString first = path + QLatin1String(".bak");
    if (!QFileInfo::exists(first))
        return first;
    for (int i = 2;; ++i) {
        const QString next = first + QString::number(i);
        if (!QFileInfo::exists(next))
            return next;
    }
}

Outcome write(const Tgedcom &store, const QString &target, const Options &options, GedcomMessages &messages)
{
    const QString &source = options.readFrom.isEmpty() ? store.filename : options.readFrom;
    const auto text1 = [&](const char *key, const QString &a) { return TUI::Format1(messages.uiText(QLatin1String(key)), a); };
    if (sameFile(source, target) && !options.replaceOriginal)
        return failed(text1("GedcomSaveOverRead", target));

    // The file read, read again: its bytes for the lines kept, its store for telling which lines the
    // program changed.
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return failed(text1("FileReadError", source) + QLatin1Char(' ') + in.errorString());
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return failed(text1("FileReadError", source) + QLatin1Char(' ') + in.errorString());
    in.close();
    QuietMessages quiet;
    Tgedcom read;
    const Result<GedcomLoadSummary> summary = GedcomFileLoader::readIntoStore(source, read, quiet);
    if (!summary)
        return failed(summary.error());
    if (read.count() != store.count())
        return failed(text1("GedcomSaveChanged", source));
    // The program changes values only: a line that now differs in its level or tag (but for the
    // checks' "KQ" marks) tells of a file changed since it was read, whose lines would be mixed up.
    for (int i = 0; i < store.count(); ++i) {
        const StoreLineView mine = store.view(i), theirs = read.view(i);
        if (mine == theirs)
            continue;
        const StoreLineView tag = GedcomLine::storedTag(mine);
        if (mine.isEmpty() != theirs.isEmpty() || GedcomLine::storedLevel(mine) != GedcomLine::storedLevel(theirs)
            || (tag != GedcomLine::storedTag(theirs) && tag != QLatin1String("KQ")))
            return failed(text1("GedcomSaveChanged", source));
    }

    const FileUnits file = splitMark(bytes);
    const std::vector<PhysicalLine> lines = physicalLines(file.units);
    const int code = summary.value().characterSet;
    const bool toUtf8 = options.utf8 && (file.utf16 || code != CharSets::csUTF8);
    const QStringView units(file.units);

    // Which physical lines each stored line was read from: its own, then the blank and broken ones
    // after it. What follows the trailer belongs to the trailer.
    const int n = store.count();
    std::vector<size_t> firstLine(size_t(n) + 1, lines.size());
    {
        size_t p = 0;
        while (p < lines.size() && kindOf(units.sliced(lines[p].start, lines[p].contentEnd - lines[p].start)) == LineKind::Blank)
            ++p;
        bool trailerSeen = false;
        for (int i = 0; i < n; ++i) {
            if (read.view(i).isEmpty())
                continue;
            if (p >= lines.size() || trailerSeen)
                return failed(text1("GedcomSaveChanged", source));
            firstLine[size_t(i)] = p++;
            while (p < lines.size()
                   && (trailerSeen || kindOf(units.sliced(lines[p].start, lines[p].contentEnd - lines[p].start)) != LineKind::Own))
                ++p;
            trailerSeen = GedcomLine::storedLevel(read.view(i)) == 0 && GedcomLine::storedTag(read.view(i)) == QLatin1String("TRLR");
            if (trailerSeen)
                p = lines.size();
        }
    }

    // The new file in the target's code units (bytes as Latin-1, or UTF-16 text).
    const bool unitsAreText = file.utf16 && !toUtf8;
    QString out;
    out.reserve(units.size() + 1024);
    Encoder encoder(code);
    const auto appendText = [&](QStringView text) {
        if (unitsAreText) {
            out += text;
        } else if (toUtf8 || code == CharSets::csUTF8) {
            out += QString::fromLatin1(text.toUtf8());
        } else {
            QByteArray encoded;
            if (!encoder.encode(text, encoded))
                return false;
            out += QString::fromLatin1(encoded);
        }
        return true;
    };
    // A line kept: as read, or decoded and written in UTF-8.
    const auto appendKept = [&](qsizetype from, qsizetype to) {
        if (!toUtf8) {
            out += units.sliced(from, to - from);
            return;
        }
        const QStringView kept = units.sliced(from, to - from);
        if (file.utf16)
            out += QString::fromLatin1(kept.toUtf8());
        else if (code == CharSets::csANSEL) // every letter and mark as the character it is, never an entity
            out += QString::fromLatin1(Ansel::decodeToUnicode(kept.toLatin1()).toUtf8());
        else
            out += QString::fromLatin1(decodeBytes(code, kept.toLatin1()).toUtf8());
    };
    const auto appendLineEnd = [&](const PhysicalLine &line) { out += units.sliced(line.contentEnd, line.end - line.contentEnd); };

    // In UTF-8 the header's CHAR says so (its VERS goes); a header without one gets one after HEAD.
    const bool hasHeader = n > 0 && GedcomLine::storedTag(read.view(0)) == QLatin1String("HEAD");
    bool headerHasChar = false;
    for (int i = 1; hasHeader && i < n && !read.view(i).isEmpty(); ++i)
        headerHasChar = headerHasChar
                        || (GedcomLine::storedLevel(read.view(i)) == 1 && GedcomLine::storedTag(read.view(i)) == QLatin1String("CHAR"));
    bool inHeader = hasHeader;
    bool skippingCharChildren = false;
    if (!lines.empty() && firstLine[0] < lines.size())
        appendKept(0, lines[firstLine[0]].start);
    for (int i = 0; i < n; ++i) {
        const StoreLineView stored = store.view(i);
        if (read.view(i).isEmpty()) {
            inHeader = false;
            continue;
        }
        const size_t first = firstLine[size_t(i)];
        size_t next = first + 1;
        for (int j = i + 1; j <= n; ++j)
            if (j == n || !read.view(j).isEmpty()) {
                next = j == n ? lines.size() : firstLine[size_t(j)];
                break;
            }
        const int level = GedcomLine::storedLevel(stored);
        if (skippingCharChildren && level > 1)
            continue; // the VERS of the old character set no longer holds
        skippingCharChildren = false;
        QString changed;
        if (inHeader && toUtf8 && level == 1 && GedcomLine::storedTag(stored) == QLatin1String("CHAR")) {
            changed = QStringLiteral("1 CHAR UTF-8");
            skippingCharChildren = true;
        } else if (stored != read.view(i)) {
            changed = fileLine(stored.toString(), store.recordLookup());
            if (toUtf8 && code == CharSets::csANSEL)
                changed = anselReferencesToUnicode(changed);
        }
        if (changed.isNull()) {
            appendKept(lines[first].start, lines[next - 1].end);
        } else {
            if (!appendText(changed))
                return failed(TUI::FormatN(messages.uiText(QStringLiteral("GedcomSaveCharacter")),
                                           {target, changed, summary.value().characterSetName}));
            appendLineEnd(lines[first]);
            for (size_t p = first + 1; p < next; ++p) // blank lines stay; broken ones were part of the line changed
                if (kindOf(units.sliced(lines[p].start, lines[p].contentEnd - lines[p].start)) == LineKind::Blank)
                    appendKept(lines[p].start, lines[p].end);
        }
        if (i == 0 && hasHeader && toUtf8 && !headerHasChar) {
            const QStringView lineEnd = units.sliced(lines[first].contentEnd, lines[first].end - lines[first].contentEnd);
            appendText(u"1 CHAR UTF-8");
            appendText(lineEnd.isEmpty() ? QStringView(u"\r\n") : lineEnd);
        }
    }

    QByteArray result;
    if (unitsAreText) {
        QStringEncoder encoder16(file.bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);
        result = file.mark + QByteArray(encoder16.encode(out));
    } else {
        result = (toUtf8 ? QByteArray("\xEF\xBB\xBF") : file.mark) + out.toLatin1();
    }

    Outcome outcome;
    if (sameFile(source, target) && options.keepCopy) {
        outcome.backup = backupPath(source);
        if (!QFile::copy(source, outcome.backup))
            return failed(TUI::FormatN(messages.uiText(QStringLiteral("GedcomSaveBackup")), {source, outcome.backup}));
    }
    QSaveFile saved(target);
    errno = 0;
    // Flushed here first: the reason of a failed flush is still the file's (a failed commit has
    // cancelled the writing, which says only that).
    if (!saved.open(QIODevice::WriteOnly) || saved.write(result) != result.size() || !saved.flush()
        || !SaveFile::commit(saved)) {
        // A write cut short by a full disk or a size limit may leave the file's own error unset
        // ("Unknown error"): the system's reason is then the one of the write that failed.
        const int systemError = errno;
        QString why = saved.error() == QFileDevice::NoError ? QString() : saved.errorString();
        if ((why.isEmpty() || why == QLatin1String("Unknown error")) && systemError != 0)
            why = QString::fromLocal8Bit(std::strerror(systemError));
        saved.cancelWriting();
        outcome.status = Status::failure(text1("FileWriteError", target) + QLatin1Char(' ') + why);
    }
    return outcome;
}

} // namespace GedcomWriteBack
