#include "gedcom/line_store.h"

#include "gedcom/gedcom_line.h"
#include "gedcom/record_lookup.h"

#include "foundation/huge_page_block.h"

#include <cstdlib>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

// Each line's text starts at m_starts[i] and ends where the next line starts when that one is in the
// same block, else at the block's used length. A line never spans two blocks. Lines kept in
// m_separate still own a start position (with no text), so the ends of their neighbours stay right.
// A UTF-16 line starts with one byte that says whether one byte of padding follows it, so that its
// characters lie on an even address while the line before it ends exactly where it starts.

namespace {

bool fitsLatin1(QStringView text)
{
    char16_t any = 0;
    const char16_t *p = text.utf16();
    for (qsizetype i = 0, n = text.size(); i < n; ++i)
        any |= p[i];
    return any < 0x100;
}

char *putLatin1(char *p, QStringView text)
{
    const char16_t *src = text.utf16();
    for (qsizetype i = 0, n = text.size(); i < n; ++i)
        p[i] = char(src[i]);
    return p + text.size();
}

char *putUtf16(char *p, QStringView text)
{
    // An empty part (no xref, no value) may be a null view: memcpy must not be handed its null
    // pointer, even for no bytes.
    if (!text.isEmpty())
        std::memcpy(p, text.utf16(), size_t(text.size()) * sizeof(char16_t));
    return p + text.size() * qsizetype(sizeof(char16_t));
}

} // namespace

Tgedcom::Tgedcom() { reserve(5000); }

void Tgedcom::BlockFree::operator()(char *p) const { HugePageBlock::release(p); }

// A block is exactly one huge page, marked for transparent huge pages, so filling the store costs
// one page fault per block instead of one per 4 KiB.
Tgedcom::Block Tgedcom::newBlock()
{
    static_assert(size_t(kBlockSize) == HugePageBlock::bytes);
    return Block(HugePageBlock::allocate(true));
}

Tgedcom::~Tgedcom() = default;

StoreLineView Tgedcom::view(int index) const
{
    if (size_t(index) >= m_starts.size()) // a negative index too
        return {};
    if (!m_separate.isEmpty()) {
        const auto it = m_separate.constFind(index);
        if (it != m_separate.cend())
            return QStringView(*it);
    }
    // The line ends where the next one starts when that one is in the same block.
    uint32_t start = 0, next = 0;
    const bool hasNext = m_starts.startAndNext(size_t(index), start, next);
    const size_t block = start >> kBlockBits;
    const qsizetype offset = start & (kBlockSize - 1);
    const qsizetype end = hasNext && (next >> kBlockBits) == block ? qsizetype(next & (kBlockSize - 1)) : m_used[block];
    const char *text = m_blocks[block].get() + offset;
    const qsizetype bytes = end - offset;
    if (!isWide(index))
        return QLatin1StringView(text, bytes);
    const qsizetype skip = 1 + text[0];
    return QStringView(reinterpret_cast<const char16_t *>(text + skip), (bytes - skip) / 2);
}

// A fresh block at the end of the text, for a line that does not fit in the last one.
void Tgedcom::addBlock()
{
    if (m_blocks.size() >= size_t(m_blockLimit))
        throw LineStoreFull();
    m_blocks.push_back(newBlock());
    m_used.push_back(0);
}

// Inline, and the rare fresh block out of line: beginLine runs for every line read.
Q_ALWAYS_INLINE char *Tgedcom::beginLine(qsizetype bytes, bool wide)
{
    const qsizetype room = wide ? bytes + 2 : bytes;
    if (room > kBlockSize)
        return nullptr;
    changed();
    // Even an empty line needs a start inside the block: an offset of kBlockSize would spill into
    // the block number.
    if (m_blocks.empty() || kBlockSize - m_used.back() < std::max(room, qsizetype(1)))
        addBlock();
    const size_t block = m_blocks.size() - 1;
    const qsizetype offset = m_used[block];
    m_starts.push_back(uint32_t((block << kBlockBits) | size_t(offset)));
    char *p = m_blocks[block].get() + offset;
    if (wide) {
        setWide(count() - 1, true);
        const char padding = (offset & 1) ? 0 : 1; // the block itself is aligned
        *p = padding;
        p += 1 + padding;
    }
    return p;
}

void Tgedcom::setWide(int index, bool wide)
{
    const size_t word = size_t(index) >> 6;
    const uint64_t bit = uint64_t(1) << (index & 63);
    if (wide) {
        if (word >= m_wideLines.size())
            m_wideLines.resize(word + 1);
        m_wideLines[word] |= bit;
    } else if (word < m_wideLines.size()) {
        m_wideLines[word] &= ~bit;
    }
}

void Tgedcom::markPointer(int index)
{
    if (index < 0)
        return;
    const size_t word = size_t(index) >> 6;
    if (word >= m_pointerLines.size())
        m_pointerLines.resize(word + 1);
    m_pointerLines[word] |= uint64_t(1) << (index & 63);
}

void Tgedcom::appendApart(const QString &text)
{
    changed();
    if (m_blocks.empty()) {
        m_blocks.push_back(newBlock());
        m_used.push_back(0);
    } else if (m_used.back() == kBlockSize) {
        addBlock(); // the line's start must lie inside a block, as for a line kept in one
    }
    const size_t block = m_blocks.size() - 1;
    m_starts.push_back(uint32_t((block << kBlockBits) | size_t(m_used[block])));
    m_separate.insert(count() - 1, text);
}

void Tgedcom::append(QStringView text)
{
    const bool wide = !fitsLatin1(text);
    char *p = beginLine(text.size() * (wide ? 2 : 1), wide);
    if (!p) {
        appendApart(text.toString());
        return;
    }
    endLine(wide ? putUtf16(p, text) : putLatin1(p, text));
}

StoreLineView Tgedcom::appendNormalised(int level, QStringView tag, QStringView xref, QStringView value)
{
    const bool wide = !fitsLatin1(tag) || !fitsLatin1(xref) || !fitsLatin1(value);
    const qsizetype length = 4 + tag.size() + xref.size() + value.size();
    char *p = beginLine(length * (wide ? 2 : 1), wide);
    if (!p) {
        QString text;
        Rgedcom_line line;
        line.level = level;
        line.tag = tag;
        line.xref_id = xref;
        line.line_value = value;
        GedcomLine::normalise(line, text);
        appendApart(text);
        return view(count() - 1);
    }
    const char *start = p;
    const char16_t levelCharacter = char16_t(48 + level);
    const QStringView blank(u" ");
    auto put = wide ? putUtf16 : putLatin1;
    p = put(p, QStringView(&levelCharacter, 1));
    p = put(p, blank);
    p = put(p, tag);
    p = put(p, blank);
    p = put(p, xref);
    p = put(p, blank);
    p = put(p, value);
    endLine(p);
    if (wide)
        return QStringView(reinterpret_cast<const char16_t *>(start), length);
    return QLatin1StringView(start, length);
}

StoreLineView Tgedcom::appendNormalisedLatin1(int level, QByteArrayView tag, QByteArrayView xref, QByteArrayView value)
{
    const qsizetype length = 4 + tag.size() + xref.size() + value.size();
    char *p = beginLine(length, false);
    if (!p)
        return appendNormalised(level, QString::fromLatin1(tag).toUpper(), QString::fromLatin1(xref), QString::fromLatin1(value));
    const char *start = p;
    *p++ = char(48 + level);
    *p++ = ' ';
    for (const char c : tag)
        *p++ = c >= 'a' && c <= 'z' ? char(c - 32) : c;
    *p++ = ' ';
    if (!xref.isEmpty()) { // most lines have none: spare the call
        std::memcpy(p, xref.data(), size_t(xref.size()));
        p += xref.size();
    }
    *p++ = ' ';
    if (!value.isEmpty()) // an empty value may be a null view, not to be handed to memcpy
        std::memcpy(p, value.data(), size_t(value.size()));
    endLine(p + value.size());
    return QLatin1StringView(start, length);
}

void Tgedcom::appendToLast(QStringView text)
{
    if (m_starts.empty())
        return;
    changed();
    const int last = count() - 1;
    const auto separate = m_separate.find(last);
    if (separate != m_separate.end()) {
        *separate += QLatin1Char(' ');
        *separate += text;
        return;
    }
    // Glued in place when the text fits the line's kind and its block; otherwise the line is written
    // anew (as UTF-16, in a fresh block or apart) in place of the old one.
    const bool wide = isWide(last);
    const size_t block = m_starts.back() >> kBlockBits;
    const qsizetype offset = m_starts.back() & (kBlockSize - 1);
    const qsizetype added = (1 + text.size()) * (wide ? 2 : 1);
    if ((wide || fitsLatin1(text)) && m_used[block] + added <= kBlockSize) {
        char *p = m_blocks[block].get() + m_used[block];
        p = wide ? putUtf16(p, u" ") : putLatin1(p, u" ");
        p = wide ? putUtf16(p, text) : putLatin1(p, text);
        m_used[block] = p - m_blocks[block].get();
        return;
    }
    QString glued = view(last).toString();
    glued += QLatin1Char(' ');
    glued += text;
    m_used[block] = offset;
    m_starts.pop_back();
    setWide(last, false);
    append(glued);
}

void Tgedcom::setLine(int index, const QString &text)
{
    if (index < 0 || index >= count())
        return;
    changed();
    modified = true; // an edit or a check's repair: the file no longer holds what the store does
    m_separate.insert(index, text);
    if (isPointer(index))
        m_pointerLines[size_t(index) >> 6] &= ~(uint64_t(1) << (index & 63));
}

void Tgedcom::clear()
{
    changed();
    m_blocks.clear();
    m_used.clear();
    m_starts = {}; // its pages go back, not only its lines: the next file may be far smaller
    m_wideLines.clear();
    m_pointerLines.clear();
    m_separate.clear();
    loopsDetected = ldLOOPSunknown;
}

void Tgedcom::reserve(int lines)
{
    if (lines > 0)
        m_starts.reserve(size_t(lines));
}

void Tgedcom::squeeze()
{
#ifdef __linux__
    // The last block's pages beyond its text go back to the system (a whole huge page is taken when
    // the block is first written); a line appended later gets fresh pages there.
    if (!m_blocks.empty()) {
        const qsizetype page = sysconf(_SC_PAGESIZE);
        const qsizetype from = (m_used.back() + page - 1) & ~(page - 1);
        if (from < kBlockSize)
            madvise(m_blocks.back().get() + from, size_t(kBlockSize - from), MADV_DONTNEED);
    }
#endif
    // The line starts are left as they are: the room reserved beyond the last line was never written,
    // so it holds no memory, while shrinking would copy the whole index into fresh pages and hold
    // both copies for a moment (the highest memory of a plain read).
    m_blocks.shrink_to_fit();
    m_used.shrink_to_fit();
    m_wideLines.shrink_to_fit();
    m_pointerLines.shrink_to_fit();
}

qint64 Tgedcom::textBytes() const { return qint64(m_blocks.size()) * kBlockSize; }

const GedcomRecordLookup &Tgedcom::recordLookup() const
{
    return m_lookup ? *m_lookup : ownRecordIndex();
}

const GedcomRecordLookup &Tgedcom::ownRecordIndex() const
{
    if (!m_ownLookup)
        m_ownLookup = std::make_unique<StoreRecordIndex>(*this);
    return *m_ownLookup;
}
