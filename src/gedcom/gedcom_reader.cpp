#include "gedcom/gedcom_reader.h"

#include "gedcom/ansel.h"
#include "gedcom/gedcom_line_split.h"
#include "gedcom/gedcom_messages.h"
#include "gedcom/html_references.h"
#include "gedcom/ibm_pc.h"
#include "gedcom/line_store.h"

#include "foundation/html_escape.h"
#include "foundation/ui_text.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace {

qsizetype leadingControls(const char *p, qsizetype n)
{
    qsizetype i = 0;
    while (i < n && uchar(p[i]) < 33)
        ++i;
    return i;
}

qsizetype leadingControls(const QChar *p, qsizetype n)
{
    qsizetype i = 0;
    while (i < n && p[i].unicode() < 33)
        ++i;
    return i;
}

constexpr quint64 kOnes = 0x0101010101010101ULL;
constexpr quint64 kHighBits = 0x80 * kOnes;

// The eight bytes at `eight` with a high bit set when any of them is not printable ASCII or DEL
// (32..127); none set when all are. A byte with its high bit set shows in the word itself; a byte
// below 32 (high bit clear) borrows when 32 is taken from it, which sets its high bit in the
// difference while its own stays clear.
inline quint64 nonPlainFlags(const uchar *eight)
{
    quint64 w;
    std::memcpy(&w, eight, 8);
    return w | ((w - 32 * kOnes) & ~w);
}

// True when every byte is printable ASCII or DEL, eight bytes at a time.
bool isPlainAscii(const uchar *p, qsizetype n)
{
    quint64 flagged = 0;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8)
        flagged |= nonPlainFlags(p + i);
    if (i < n && n >= 8) {
        flagged |= nonPlainFlags(p + n - 8); // the last eight bytes, overlapping some already seen
    } else {
        for (; i < n; ++i)
            flagged |= p[i] < 32 ? 0x80 : p[i];
    }
    return (flagged & kHighBits) == 0;
}

// Decodes UTF-8 whose characters all lie in Latin-1 (ASCII, and two-byte sequences led by C2 or C3),
// with no control character, into one byte a character. False, for the full decoder to take the line,
// for anything else: other characters, broken sequences, tabs and other control characters.
bool latin1FromUtf8(QByteArrayView utf8, char *out, qsizetype &length)
{
    const auto *p = reinterpret_cast<const uchar *>(utf8.data());
    const uchar *const end = p + utf8.size();
    char *const start = out;
    while (p < end) {
        if (end - p >= 8 && (nonPlainFlags(p) & kHighBits) == 0) { // a run of plain ASCII
            std::memcpy(out, p, 8);
            p += 8;
            out += 8;
            continue;
        }
        const uchar c = *p++;
        if (c < 0x80) {
            if (c < 32)
                return false;
            *out++ = char(c);
        } else if ((c == 0xC2 || c == 0xC3) && p < end && (*p & 0xC0) == 0x80) {
            *out++ = char(((c & 0x03) << 6) | (*p++ & 0x3F));
        } else {
            return false;
        }
    }
    length = out - start;
    return true;
}

constexpr QLatin1StringView kRecordTags[4] = {QLatin1StringView("INDI"), QLatin1StringView("FAM"),
                                               QLatin1StringView("NOTE"), QLatin1StringView("SOUR")};
const char *const kPreviousRecordKeys[4] = {"PrevINDIrec", "PrevFAMrec", "PrevNOTErec", "PrevSOURrec"};

char16_t codeAt(QByteArrayView raw, qsizetype i) { return char16_t(uchar(raw[i])); }
char16_t codeAt(QStringView raw, qsizetype i) { return raw[i].unicode(); }

// Whether a NOTE, SNOTE, SOUR, OBJE or REPO line below a record held a pointer: the store keeps the
// pointer's ID bare, as it keeps a text of that ID, so the raw line tells: it ends (blanks aside)
// with the stored value between two "@". Other tags are not asked: the checks look for pointers to
// missing records of these kinds only.
template <typename Raw>
bool recordPointer(Raw raw, const ReaderLine &line)
{
    const StoreLineView tag = line.tag;
    if (line.level <= 0 || line.line_value.isEmpty() || tag.size() < 4 || tag.size() > 5)
        return false;
    if (tag != QLatin1String("NOTE") && tag != QLatin1String("SOUR") && tag != QLatin1String("OBJE")
        && tag != QLatin1String("REPO") && tag != QLatin1String("SNOTE"))
        return false;
    const StoreLineView value = line.line_value;
    qsizetype end = raw.size();
    while (end > 0 && codeAt(raw, end - 1) <= 32)
        --end;
    const qsizetype start = end - 1 - value.size();
    if (start < 1 || codeAt(raw, end - 1) != u'@' || codeAt(raw, start - 1) != u'@')
        return false;
    for (qsizetype i = 0; i < value.size(); ++i)
        if (codeAt(raw, start + i) != value.at(i))
            return false;
    return true;
}

} // namespace

Result<std::unique_ptr<TgedcomReader>> TgedcomReader::create(const QString &filename, Tgedcom &store,
                                                             GedcomMessages &messages)
{
    std::unique_ptr<TgedcomReader> reader(new TgedcomReader(store, messages));
    const Status opened = reader->m_source.open(filename);
    if (!opened)
        return Result<std::unique_ptr<TgedcomReader>>::failure(opened.error());
    switch (reader->m_source.mark()) {
    case GedcomLineSource::Utf8Mark: reader->m_characterSet = CharSets::csUTF8; break;
    case GedcomLineSource::Utf16Mark: reader->m_characterSet = CharSets::csUNICODE; break;
    case GedcomLineSource::NoMark: break;
    }
    // The first non-empty line, trimmed at both ends.
    TgedcomReader &r = *reader;
    r.Read_New_line();
    if (r.m_source.isText()) {
        while (!r.m_rawText.isEmpty() && r.m_rawText.back().unicode() < 33)
            r.m_rawText.chop(1);
    } else {
        while (!r.m_rawBytes.isEmpty() && uchar(r.m_rawBytes.back()) < 33)
            r.m_rawBytes.chop(1);
    }
    // The first line is decoded only as the mark says; the header decides the rest.
    r.decodeAs(r.m_characterSet == CharSets::csUTF8 || r.m_characterSet == CharSets::csUNICODE
                   ? r.m_characterSet
                   : CharSets::csUndeclared);
    return Result<std::unique_ptr<TgedcomReader>>(std::move(reader));
}

TgedcomReader::~TgedcomReader() = default;

bool TgedcomReader::eof() const { return m_atEnd || m_source.atEnd(); }

void TgedcomReader::Read_New_line()
{
    if (m_source.isText()) {
        QStringView line;
        while (m_source.nextText(line)) {
            ++m_lineCounter;
            const qsizetype skip = leadingControls(line.data(), line.size());
            if (skip < line.size()) {
                m_rawText = line.mid(skip);
                return;
            }
        }
        m_rawText = QStringView();
    } else {
        QByteArrayView line;
        while (m_source.nextBytes(line)) {
            ++m_lineCounter;
            const qsizetype skip = leadingControls(line.data(), line.size());
            if (skip < line.size()) {
                m_rawBytes = line.sliced(skip);
                return;
            }
        }
        m_rawBytes = QByteArrayView();
    }
    m_atEnd = true;
}

void TgedcomReader::decodeAs(int code)
{
    if (m_source.isText()) {
        // A UTF-16 file is text already, whatever its header says.
        char16_t *dst = m_raw.prepare(m_rawText.size());
        for (qsizetype i = 0; i < m_rawText.size(); ++i) {
            const char16_t c = m_rawText[i].unicode();
            dst[i] = c == u'\t' ? u' ' : c;
        }
        return;
    }
    // Most lines are plain ASCII, which every 8-bit set decodes alike: widen them straight into the
    // line buffer and leave the real decoders to lines with bytes above 127.
    qsizetype n = m_rawBytes.size();
    char16_t *dst = m_raw.prepare(n);
    bool tab = false;
    const uchar *src = reinterpret_cast<const uchar *>(m_rawBytes.data());
    if (CharSets::widen(src, n, dst, tab) & 0x80) {
        if (code == CharSets::csUTF8) {
            // UTF-8 never has fewer bytes than UTF-16 code units: decode in place of the widened text.
            QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            const QChar *end = decoder.appendToBuffer(reinterpret_cast<QChar *>(dst), m_rawBytes);
            m_raw.length = end - reinterpret_cast<const QChar *>(dst);
            n = m_raw.length;
        } else if (code != CharSets::csANSEL) {
            for (qsizetype i = 0; i < n; ++i)
                if (src[i] >= 0x80)
                    dst[i] = code == CharSets::csASCII || code == CharSets::csUnused ? IbmPc::character(src[i])
                                                                                       : CharSets::windows1252(src[i]);
        } else {
            QString decoded;
            Ansel::DecodeANSEL(m_rawBytes, decoded);
            m_raw.assign(decoded);
            return;
        }
    }
    if (tab)
        for (qsizetype i = 0; i < n; ++i)
            if (dst[i] == u'\t')
                dst[i] = u' ';
}

int TgedcomReader::DecodeLine()
{
    decodeAs(m_characterSet);
    if (m_source.isText())
        return 0;
    int nul = 0;
    if (m_characterSet == CharSets::csASCII || m_characterSet == CharSets::csUnused
        || m_characterSet == CharSets::cs8859) {
        char16_t *p = m_raw.chars.data();
        for (qsizetype i = m_raw.length - 1; i >= 0; --i)
            if (p[i] == 0) {
                p[i] = u'?';
                nul = int(i) + 1;
            }
    }
    if (m_characterSet == CharSets::cs8859 && m_raw.view().contains(QLatin1Char('&'))) {
        QString text = m_raw.view().toString();
        HtmlReferences::decodeInPlace(text);
        m_raw.assign(text);
    }
    return nul;
}

int TgedcomReader::ParseLine() { return GedcomLine::ParseLine(m_raw.view(), m_parsed, m_lineForm); }

// The current line is the one just split into m_parsed (the file's first line).
void TgedcomReader::takeParsedLine()
{
    m_line.level = m_parsed.level;
    m_line.xref_id = m_parsed.xref_id;
    m_line.tag = m_parsed.tag;
    m_line.line_value = m_parsed.line_value;
}

// The current line is the one just stored: its parts are read off the stored normalised form (level
// character, blank, tag, blank, xref, blank, value), whose lengths the caller knows. Inline: it runs
// for every line read.
Q_ALWAYS_INLINE void TgedcomReader::takeStoredLine(StoreLineView stored, int level, qsizetype tagLength, qsizetype xrefLength,
                                   qsizetype valueLength)
{
    m_line.level = level;
    m_line.tag = stored.sliced(2, tagLength);
    m_line.xref_id = stored.sliced(3 + tagLength, xrefLength);
    m_line.line_value = valueLength ? stored.sliced(4 + tagLength + xrefLength, valueLength) : StoreLineView();
}

void TgedcomReader::keepAsPrevious()
{
    m_previousIsLatin1 = m_rawIsLatin1;
    if (m_rawIsLatin1) {
        if (m_rawLatin1.data() == m_fromUtf8.chars.data())
            std::swap(m_previousFromUtf8, m_fromUtf8); // the view keeps pointing at the same bytes
        m_source.keep(m_rawLatin1);
    } else {
        std::swap(m_previousRaw, m_raw);
    }
}

QString TgedcomReader::previousRawLine() const
{
    if (m_previousIsLatin1)
        return QString::fromLatin1(m_source.kept());
    return m_previousRaw.view().toString();
}

// Called once the current line is stored. Only the place of the ID is kept: it is read back from the
// store when a corrupt line is reported, so reading a record costs no copy of its ID.
void TgedcomReader::noteRecord()
{
    if (m_line.level != 0 || m_line.xref_id.isEmpty())
        return;
    const RecordMark mark{m_store.count() - 1, 3 + m_line.tag.size(), m_line.xref_id.size()};
    for (int i = 0; i < 4; ++i)
        if (m_line.tag == kRecordTags[i])
            m_lastRecords[i] = mark;
    if (m_line.tag == QLatin1StringView("SNOTE")) // a shared note counts as a note
        m_lastRecords[2] = mark;
}

// The fast path for the common line: plain printable ASCII, which every 8-bit character set decodes
// alike, or a UTF-8 line whose characters all lie in Latin-1. It is split on its Latin-1 bytes, as
// the decoded line would be, and written straight into the store; the current line's parts are
// views of the stored line. Returns false, having done nothing, for any other line.
bool TgedcomReader::storeLatin1Line()
{
    if (m_source.isText())
        return false;
    QByteArrayView line = m_rawBytes;
    bool decoded = false;
    // The source judged the whole physical line; with its leading blanks and controls gone it may be
    // plain even when the whole was not.
    if (!m_source.linePlain() && !isPlainAscii(reinterpret_cast<const uchar *>(line.data()), line.size())) {
        if (m_characterSet != CharSets::csUTF8)
            return false;
        qsizetype length = 0;
        if (!latin1FromUtf8(line, m_fromUtf8.prepare(line.size()), length))
            return false;
        m_fromUtf8.length = length;
        line = m_fromUtf8.view();
        decoded = true;
    } else if (m_characterSet == CharSets::cs8859 && line.contains('&')) {
        return false;
    }
    const auto *bytes = reinterpret_cast<const uchar *>(line.data());
    GedcomLine::LineSpans s;
    StoreLineView stored;
    // Nearly every line is split as it is written into the store; the rest are split first.
    char *room = m_store.latin1Room(line.size() + 4);
    const qsizetype length = room ? GedcomLine::normalisePrintableLine(bytes, line.size(), m_lineForm, room, s) : -1;
    if (length >= 0) {
        stored = m_store.commitLatin1(room + length, s.level == 0);
    } else {
        if (GedcomLine::splitLine(bytes, line.size(), m_lineForm, s) != 0)
            return false;
        const QByteArrayView tag = line.sliced(s.tag, s.tagLength);
        // A tag beyond ASCII is put in capitals by the full rules, which may leave Latin-1.
        if (decoded && std::any_of(tag.begin(), tag.end(), [](char c) { return uchar(c) >= 0x80; }))
            return false;
        if (s.level == 0)
            m_store.appendEmpty();
        stored = m_store.appendNormalisedLatin1(s.level, tag, line.sliced(s.xref, s.xrefLength),
                                                line.sliced(s.value, s.valueLength));
    }
    takeStoredLine(stored, s.level, s.tagLength, s.xrefLength, s.valueLength);
    if (recordPointer(line, m_line))
        m_store.markPointer(m_store.count() - 1);
    m_rawLatin1 = line;
    m_rawIsLatin1 = true;
    if (s.level == 0)
        noteRecord();
    return true;
}

void TgedcomReader::AdvanceLine()
{
    for (;;) {
        keepAsPrevious();
        Read_New_line();
        if (m_atEnd) {
            m_raw.length = 0;
            m_rawIsLatin1 = false;
            m_line.clear();
            return;
        }
        if (storeLatin1Line())
            return;
        m_rawIsLatin1 = false;
        if (const int nul = DecodeLine())
            reportCorrupt(nul);
        const int corruptAt = ParseLine();
        if (corruptAt == 0) {
            if (m_parsed.level == 0)
                m_store.appendEmpty();
            const StoreLineView stored =
                m_store.appendNormalised(m_parsed.level, m_parsed.tag, m_parsed.xref_id, m_parsed.line_value);
            takeStoredLine(stored, m_parsed.level, m_parsed.tag.size(), m_parsed.xref_id.size(),
                           m_parsed.line_value.size());
            if (recordPointer(m_raw.view(), m_line))
                m_store.markPointer(m_store.count() - 1);
            noteRecord();
            return;
        }
        // A line broken inside its value: glue it back onto the line it belongs to and read on.
        reportCorrupt(corruptAt);
        m_store.appendToLast(m_raw.view());
    }
}

void TgedcomReader::SkipDeeperLines(int level)
{
    do {
        AdvanceLine();
    } while (m_line.level > level && !m_atEnd);
    if (m_atEnd && m_line.level > level)
        m_line.clear();
}

void TgedcomReader::storeFirstLine()
{
    m_lineCounter = 1;
    m_store.append(m_raw.view());
    m_previousRaw.length = 0;
    m_previousIsLatin1 = m_rawIsLatin1 = false;
    if (const int nul = DecodeLine())
        reportCorrupt(nul);
    if (ParseLine() != 0)
        reportCorrupt(1);
    takeParsedLine();
}

void TgedcomReader::reportCorrupt(int position)
{
    ++m_corruptLines;
    // Only the message is cut: the line itself keeps all its text.
    QString shown = m_raw.view().toString();
    if (shown.size() > 255)
        shown = shown.left(255) + QLatin1String(" *** + more***");
    QString text = TUI::FormatN(m_messages.uiText(QStringLiteral("GedcomCorrupt")),
                                           {QString::number(m_lineCounter), QString::number(position),
                                            HtmlEscape::text(shown)});
    for (int i = 0; i < 4; ++i) {
        const RecordMark &mark = m_lastRecords[i];
        if (mark.line >= 0)
            text += QLatin1String("&nbsp;<br>") + m_messages.uiText(QLatin1String(kPreviousRecordKeys[i]))
                    + QLatin1Char(' ') + HtmlEscape::text(m_store.view(mark.line).mid(mark.xref, mark.length).toString());
    }
    QString previous = previousRawLine();
    if (previous.size() > 255)
        previous = previous.left(255) + QLatin1String(" *** + more***");
    text += QLatin1String("&nbsp;<br>") + m_messages.uiText(QStringLiteral("PrevLine")) + QLatin1Char(' ')
            + HtmlEscape::text(previous);
    m_messages.error(text);
}

void TgedcomReader::readGedcomVersion()
{
    AdvanceLine();
    while (m_line.level > 1 && !m_atEnd) {
        if (m_line.level == 2 && m_line.tag == QLatin1String("VERS")) {
            m_gedcomVersion = m_line.line_value.trimmed().toString();
            // GEDC comes first in a GEDCOM 7 header, so the header's own pointers are read its way.
            // It is UTF-8 too, so the rest of the header is decoded at once.
            if (m_gedcomVersion.startsWith(QLatin1Char('7'))) {
                m_lineForm = GedcomLine::LineForm::File7;
                if (m_characterSet != CharSets::csUNICODE)
                    m_characterSet = CharSets::csUTF8;
            }
        }
        AdvanceLine();
    }
}

void TgedcomReader::readHeader()
{
    // Header lines are read undecoded, except where a byte-order mark has already told the encoding.
    const int marked = m_characterSet;
    if (marked != CharSets::csUTF8 && marked != CharSets::csUNICODE)
        m_characterSet = CharSets::csUndeclared;
    AdvanceLine();
    while (m_line.level > 0 && !m_atEnd) {
        if (m_line.level == 1 && m_line.tag == QLatin1String("GEDC")) {
            readGedcomVersion();
            continue;
        }
        if (m_line.level == 1) {
            if (m_line.tag == QLatin1String("CHAR"))
                m_characterSetName = m_line.line_value.toString().toUpper();
            else if (m_line.tag == QLatin1String("SOUR"))
                m_sourceProgram = m_line.line_value.toString().toUpper();
        }
        SkipDeeperLines(1);
    }
    int code = CharSets::codeFromName(m_characterSetName);
    if (marked == CharSets::csUNICODE) {
        code = CharSets::csUNICODE; // a UTF-16 file stays UTF-16 whatever it declares
    } else if (isGedcom7()) {
        // GEDCOM 7 is UTF-8 and has dropped CHAR; a CHAR that says otherwise is not believed.
        if (code != CharSets::csUTF8)
            m_characterSetName.clear();
        code = CharSets::csUTF8;
    } else if (code == CharSets::csUndeclared && marked == CharSets::csUTF8) {
        code = CharSets::csUTF8; // no usable CHAR: the mark decides
    }
    m_characterSet = code;

    QString coding = code == CharSets::csUndeclared
                         ? m_messages.uiText(QStringLiteral("GedcomNoCoding"))
                         : TUI::FormatN(m_messages.uiText(QStringLiteral("GedcomCoding")),
                                                   {HtmlEscape::text(m_characterSetName.isEmpty()
                                                                           ? CharSets::nameOf(code)
                                                                           : m_characterSetName)});
    if (m_sourceProgram != QLatin1String("?") && !m_sourceProgram.isEmpty())
        coding = TUI::FormatN(m_messages.uiText(QStringLiteral("GedcomSource")),
                                         {HtmlEscape::text(m_sourceProgram)})
                 + QLatin1String("&nbsp;<br>") + coding;
    m_messages.message(coding);
}
