#include "gedcom/line_store.h"

#include "gedcom/gedcom_line.h"
#include "gedcom/record_lookup.h"

#include <cstdlib>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
#endif

// Each line's text starts at m_starts[i] and ends where the next line starts when that one is in the
// same block, else at the block's used length. A line never spans two blocks. Lines kept in
// m_separate still own a start position (with no text), so the ends of their neighbours stay right.

Tgedcom::Tgedcom() { reserve(5000); }

void Tgedcom::BlockFree::operator()(char16_t *p) const { std::free(p); }

// A block is exactly one huge page: aligned to its size and, on Linux, marked for transparent huge
// pages, so filling the store costs one page fault per block instead of one per 4 KiB.
Tgedcom::Block Tgedcom::newBlock()
{
    constexpr size_t bytes = size_t(kBlockSize) * sizeof(char16_t);
    void *p = std::aligned_alloc(bytes, bytes);
    if (!p)
        throw std::bad_alloc();
#ifdef __linux__
    madvise(p, bytes, MADV_HUGEPAGE);
#endif
    return Block(static_cast<char16_t *>(p));
}

Tgedcom::~Tgedcom() = default;

QStringView Tgedcom::view(int index) const
{
    if (index < 0 || index >= count())
        return {};
    if (!m_separate.isEmpty()) {
        const auto it = m_separate.constFind(index);
        if (it != m_separate.cend())
            return *it;
    }
    const uint32_t start = m_starts[size_t(index)];
    const size_t block = start >> kBlockBits;
    const qsizetype offset = start & (kBlockSize - 1);
    return QStringView(m_blocks[block].get() + offset, lineEnd(index) - offset);
}

qsizetype Tgedcom::lineEnd(int index) const
{
    const uint32_t start = m_starts[size_t(index)];
    if (size_t(index) + 1 < m_starts.size()) {
        const uint32_t next = m_starts[size_t(index) + 1];
        if ((next >> kBlockBits) == (start >> kBlockBits))
            return next & (kBlockSize - 1);
    }
    return m_used[start >> kBlockBits];
}

char16_t *Tgedcom::reserveRoom(qsizetype length)
{
    if (m_blocks.empty() || m_used.back() + length > kBlockSize) {
        m_blocks.push_back(newBlock());
        m_used.push_back(0);
    }
    const size_t block = m_blocks.size() - 1;
    return m_blocks[block].get() + m_used[block];
}

void Tgedcom::append(QStringView text)
{
    changed();
    if (text.size() > kBlockSize) {
        reserveRoom(0);
        m_starts.push_back(uint32_t(((m_blocks.size() - 1) << kBlockBits) | size_t(m_used.back())));
        m_separate.insert(count() - 1, text.toString());
        return;
    }
    char16_t *dst = reserveRoom(text.size());
    const size_t block = m_blocks.size() - 1;
    m_starts.push_back(uint32_t((block << kBlockBits) | size_t(m_used[block])));
    if (!text.isEmpty())
        std::memcpy(dst, text.data(), size_t(text.size()) * sizeof(char16_t));
    m_used[block] += text.size();
}

void Tgedcom::appendNormalised(int level, QStringView tag, QStringView xref, QStringView value)
{
    const qsizetype length = 5 + tag.size() + xref.size() + value.size();
    if (length > kBlockSize) {
        QString text;
        Rgedcom_line line;
        line.level = level;
        line.tag = tag;
        line.xref_id = xref;
        line.line_value = value;
        GedcomLine::normalise(line, text);
        append(text);
        return;
    }
    changed();
    char16_t *dst = reserveRoom(length);
    const size_t block = m_blocks.size() - 1;
    m_starts.push_back(uint32_t((block << kBlockBits) | size_t(m_used[block])));
    char16_t *p = dst;
    // The pieces are short: a plain loop beats a call to memcpy for each.
    auto put = [&p](QStringView s) {
        const char16_t *src = s.utf16();
        for (qsizetype i = 0, n = s.size(); i < n; ++i)
            *p++ = src[i];
    };
    *p++ = char16_t(48 + level);
    *p++ = u' ';
    put(tag);
    *p++ = u' ';
    put(xref);
    *p++ = u' ';
    put(value);
    m_used[block] += p - dst;
}

QStringView Tgedcom::appendNormalisedAscii(int level, QByteArrayView tag, QByteArrayView xref, QByteArrayView value)
{
    const qsizetype length = 5 + tag.size() + xref.size() + value.size();
    if (length > kBlockSize) {
        appendNormalised(level, QString::fromLatin1(tag).toUpper(), QString::fromLatin1(xref), QString::fromLatin1(value));
        return view(count() - 1);
    }
    changed();
    char16_t *dst = reserveRoom(length);
    const size_t block = m_blocks.size() - 1;
    m_starts.push_back(uint32_t((block << kBlockBits) | size_t(m_used[block])));
    char16_t *p = dst;
    *p++ = char16_t(48 + level);
    *p++ = u' ';
    for (const char c : tag)
        *p++ = char16_t(c >= 'a' && c <= 'z' ? c - 32 : c);
    *p++ = u' ';
    for (const char c : xref)
        *p++ = char16_t(uchar(c));
    *p++ = u' ';
    const uchar *v = reinterpret_cast<const uchar *>(value.data());
    for (qsizetype i = 0, n = value.size(); i < n; ++i)
        p[i] = v[i];
    p += value.size();
    m_used[block] += p - dst;
    return QStringView(dst, p - dst);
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
    const uint32_t start = m_starts.back();
    const size_t block = start >> kBlockBits;
    const qsizetype offset = start & (kBlockSize - 1);
    const qsizetype oldLength = m_used[block] - offset;
    const qsizetype newLength = oldLength + 1 + text.size();
    if (offset + newLength <= kBlockSize) {
        char16_t *p = m_blocks[block].get() + m_used[block];
        *p++ = u' ';
        std::memcpy(p, text.data(), size_t(text.size()) * sizeof(char16_t));
        m_used[block] += 1 + text.size();
        return;
    }
    // The last line no longer fits its block: move it to a fresh block, or apart when too long.
    QString glued = QStringView(m_blocks[block].get() + offset, oldLength).toString();
    glued += QLatin1Char(' ');
    glued += text;
    m_used[block] = offset;
    if (newLength > kBlockSize) {
        m_separate.insert(last, glued);
        return;
    }
    m_blocks.push_back(newBlock());
    m_used.push_back(newLength);
    std::memcpy(m_blocks.back().get(), glued.constData(), size_t(newLength) * sizeof(char16_t));
    m_starts.back() = uint32_t((m_blocks.size() - 1) << kBlockBits);
}

void Tgedcom::setLine(int index, const QString &text)
{
    if (index < 0 || index >= count())
        return;
    changed();
    m_separate.insert(index, text);
}

void Tgedcom::clear()
{
    changed();
    m_blocks.clear();
    m_used.clear();
    m_starts.clear();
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
    m_starts.shrink_to_fit();
    m_blocks.shrink_to_fit();
    m_used.shrink_to_fit();
}

qint64 Tgedcom::textBytes() const { return qint64(m_blocks.size()) * kBlockSize * qint64(sizeof(char16_t)); }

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
