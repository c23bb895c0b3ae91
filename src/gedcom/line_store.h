#pragma once
// Tgedcom, the line store: every line of the GEDCOM file read, in its normalised form, with an empty
// line before every record. Persons and families keep only the index of their record's first line and
// fetch everything else through the navigation operations.
//
// Memory: the text of all lines lives in large byte blocks, one after the other, and each line costs
// about two bytes for its start position besides its text (see LineStarts); no line has an
// allocation of its own. A line
// whose characters all fit in one byte (nearly every line of nearly every file) is kept as Latin-1
// bytes, any other as UTF-16, so the store takes about the file's size for the usual files. Edited
// lines and the rare line longer than a block are kept apart in a small table.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "gedcom/line_starts.h"
#include "gedcom/record_lookup.h"
#include "gedcom/store_line_view.h"

// Thrown when a line would take the store's text beyond what its 32-bit line starts can address
// (4 GB): the store refuses the line instead of recording a wrong start for it.
class LineStoreFull : public std::length_error {
public:
    LineStoreFull() : std::length_error("GEDCOM text beyond the line store's limit") {}
};

class Tgedcom {
public:
    enum TloopsDetected { ldLOOPSunknown, ldNOloops, ldLOOPSdetected };

    Tgedcom();
    ~Tgedcom();
    Tgedcom(const Tgedcom &) = delete;
    Tgedcom &operator=(const Tgedcom &) = delete;

    QString filename;
    bool modified = false;
    TloopsDetected loopsDetected = ldLOOPSunknown;

    // --- the list of lines ---
    int count() const { return int(m_starts.size()); }
    QString line(int index) const { return view(index).toString(); } // empty when out of range
    QString operator[](int index) const { return line(index); }
    // The text of a line, valid until the store is next changed; empty when out of range.
    StoreLineView view(int index) const;
    void append(QStringView text);
    void appendEmpty() { append(QStringView()); }
    // Appends the normalised line made of these parts (see GedcomLine::normalise) and returns its
    // stored text (as view() would).
    StoreLineView appendNormalised(int level, QStringView tag, QStringView xref, QStringView value);
    // The same from Latin-1 bytes, one a character (the tag's small ASCII letters are put in capitals).
    StoreLineView appendNormalisedLatin1(int level, QByteArrayView tag, QByteArrayView xref, QByteArrayView value);
    // Writing a Latin-1 line in place: latin1Room gives the place at the end of the text where a line of
    // at most `bytes` bytes goes (starting a fresh block when needed), or null when no block holds that
    // many; nothing is recorded until commitLatin1 takes the line written there, ending at `end`, with
    // an empty line before it when `recordStart`, and returns its stored text (as view() would).
    // Inline (below): they run for nearly every line read.
    char *latin1Room(qsizetype bytes);
    StoreLineView commitLatin1(const char *end, bool recordStart);
    // Glues `text` onto the last line with one blank between; nothing when the store is empty.
    void appendToLast(QStringView text);
    // The line is no longer taken for a read pointer; the store is marked modified.
    void setLine(int index, const QString &text);
    // Whether the line at `index` was read with a pointer value ("@ID@"): the store keeps a pointer's
    // ID bare, as it keeps a text of that ID, so the reader marks the line (markPointer).
    bool isPointer(int index) const
    {
        const size_t word = size_t(index) >> 6;
        return index >= 0 && word < m_pointerLines.size() && (m_pointerLines[word] >> (index & 63) & 1);
    }
    void markPointer(int index);
    void clear();
    void reserve(int lines);
    void squeeze();
    qint64 textBytes() const; // memory held by the text blocks
    // The most text the store takes; a line beyond it throws LineStoreFull. At most (and by default)
    // what the line starts can address; tests set less so that they need not fill 4 GB.
    qint64 textLimit() const { return qint64(m_blockLimit) * kBlockSize; }
    void setTextLimit(qint64 bytes) { m_blockLimit = int(std::clamp<qint64>(bytes / kBlockSize, 1, kMaxBlocks)); }

    // --- navigation ("from"/"index" are store indices; a tag matches the first characters of a tag) ---
    int locateTag(int from, QStringView tag) const;
    QList<int> locateAllTags(int from, QStringView tag) const;
    // For each of `tags`, the line getTag(from, tag) reads (-1 where none), found in one walk over the
    // structure's lines.
    void locateFirstTags(int from, std::span<const QStringView> tags, std::span<int> found) const;
    // The value getTag reads from the line at `index`, whose tag begins with `tag`.
    QString valueAfterTag(int index, QStringView tag) const;
    QString getTag(int from, QStringView tag) const;
    QString getTagValue(int index) const;
    QString getTagCONT(int from, QStringView tag) const;
    QString readTagCONT(int index) const;
    int nextTagAtThisLevel(int from) const;
    QString getTagType(int index) const;

    // --- records of other kinds, found through the record lookup ---
    // The lookup of persons, families, NOTE and SOUR records by ID; without one the store indexes
    // its own level-0 lines. Not owned.
    void setRecordLookup(const GedcomRecordLookup *lookup) { m_lookup = lookup; }
    const GedcomRecordLookup &recordLookup() const;
    // The index of the store's own level-0 lines, whatever lookup is installed; rebuilt after a change.
    const GedcomRecordLookup &ownRecordIndex() const;

    // The line a NOTE or SOUR line at `index` leads to (the note's text, the source record), -1 when
    // none; index 0 is a line like any other (a file without a header may start with any record).
    int extractNOTElocation(int index) const;
    QString extractNOTErecord(int index) const;
    int extractSOURlocation(int index) const;
    QString extractSOURrecord(int index) const;
    // `includeTags` holds "TAG=label" entries; see the .cpp for the rules.
    QString selectiveSOURCErecord(int index, const QStringList &includeTags) const;
    QString sourceProgram() const;

    // --- HTML for the "Gedcom contents" window ---
    QString extractRecord(int index) const;
    QString extractINDIrecord(const QString &id) const;
    QString extractFAMrecord(const QString &id) const;
    QString extractHeader() const;

    // Writes the store back as a GEDCOM file (UTF-8 with byte-order mark, CR LF, replacing the file
    // only once it is complete). Fails with a message naming the file.
    struct SaveResult {
        bool ok = true;
        QString error;
    };
    SaveResult SaveFormattedToFile(const QString &path) const;

private:
    static constexpr int kBlockBits = 21;
    static constexpr qsizetype kBlockSize = qsizetype(1) << kBlockBits; // bytes per block
    static constexpr int kMaxBlocks = 1 << (32 - kBlockBits); // the block numbers a line start can hold

    // Starts a line at the end of the text and returns where its `bytes` bytes of text go (for a UTF-16
    // line, a 2-byte aligned place); endLine then records where the text ended. Null, with nothing
    // started, when the line does not fit in a block. Throws LineStoreFull when a new block is needed
    // and the store holds as many as it may.
    char *beginLine(qsizetype bytes, bool wide);
    void addBlock();
    void endLine(const char *end) { m_used.back() = end - m_blocks.back().get(); }
    void appendApart(const QString &text); // a line longer than a block
    bool isWide(int index) const
    {
        const size_t word = size_t(index) >> 6;
        return word < m_wideLines.size() && (m_wideLines[word] >> (index & 63) & 1);
    }
    void setWide(int index, bool wide);
    void changed() { m_ownLookup.reset(); }

    struct BlockFree {
        void operator()(char *p) const;
    };
    using Block = std::unique_ptr<char[], BlockFree>;
    static Block newBlock();

    std::vector<Block> m_blocks;
    std::vector<qsizetype> m_used;      // bytes used in each block
    LineStarts m_starts;                // block << kBlockBits | offset of each line's text
    std::vector<uint64_t> m_wideLines;  // bit i: line i is kept as UTF-16 (as long as the last such line needs)
    std::vector<uint64_t> m_pointerLines; // bit i: line i was read with a pointer value (as long as needed)
    QHash<int, QString> m_separate;     // edited and outsized lines by index
    int m_blockLimit = kMaxBlocks;

    const GedcomRecordLookup *m_lookup = nullptr;
    mutable std::unique_ptr<GedcomRecordLookup> m_ownLookup;
};

inline char *Tgedcom::latin1Room(qsizetype bytes)
{
    if (bytes > kBlockSize)
        return nullptr;
    if (m_blocks.empty() || m_used.back() + bytes > kBlockSize)
        addBlock();
    return m_blocks.back().get() + m_used.back();
}

inline StoreLineView Tgedcom::commitLatin1(const char *end, bool recordStart)
{
    changed();
    const size_t block = m_blocks.size() - 1;
    const qsizetype offset = m_used[block];
    const uint32_t start = uint32_t((block << kBlockBits) | size_t(offset));
    if (recordStart)
        m_starts.push_back(start); // the empty line: it ends where the record's line starts
    m_starts.push_back(start);
    const char *text = m_blocks[block].get() + offset;
    m_used[block] = end - m_blocks[block].get();
    return QLatin1StringView(text, end - text);
}
