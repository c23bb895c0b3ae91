#pragma once
// TgedcomReader: reads one GEDCOM file line by line into the line store. Each line is decoded
// according to the file's character set, split into its parts (the current line) and stored in its
// normalised form. The record-by-record reading loop calls AdvanceLine and SkipDeeperLines.
#include "gedcom/char_sets.h"
#include "gedcom/gedcom_line.h"
#include "gedcom/line_source.h"

#include "foundation/result.h"

#include <QString>

#include <cstring>
#include <memory>
#include <vector>

class GedcomMessages;
class Tgedcom;

// The reader's current line: level, cross-reference id without "@", tag in capitals, value. The texts
// are views into the line store (for the file's first line, into the reader's line buffer), valid
// until the next line is read; copy what must be kept.
struct ReaderLine {
    int level = 0;
    StoreLineView xref_id;
    StoreLineView tag;
    StoreLineView line_value;

    void clear() { *this = ReaderLine(); } // level 0, everything else empty
};

class TgedcomReader {
public:
    // Opens `filename` and reads its first non-empty line (trimmed at both ends) into the raw line; a
    // byte-order mark sets the character set (UTF-8 6, UTF-16 7). Fails with a message naming the file.
    static Result<std::unique_ptr<TgedcomReader>> create(const QString &filename, Tgedcom &store,
                                                         GedcomMessages &messages);
    ~TgedcomReader();

    bool eof() const;           // no further physical line
    void Read_New_line();       // next non-empty line, left-trimmed; empty at the end
    int DecodeLine();           // decodes the raw line; the 1-based position of a NUL found, else 0
    int ParseLine();            // splits the raw line; 0, or the position where it is corrupt
    // Reads, decodes, parses and stores the next line. A corrupt line is glued onto the line before
    // it, reported, and reading goes on, so the current line is never a corrupt one. At the end of the
    // file the current line becomes level 0 with empty tag and value, and nothing is stored.
    void AdvanceLine();
    // Advances until the current line's level is at most `level` or the file ends.
    void SkipDeeperLines(int level);

    // Stores the first line as read, then decodes and parses it (the start of reading a file).
    void storeFirstLine();
    // The header (current line "0 HEAD"): reads its lines, takes the character set from CHAR and the
    // source program from SOUR, and reports both.
    void readHeader();

    // The current line (see ReaderLine).
    int lineCounter() const { return m_lineCounter; }
    const ReaderLine &line() const { return m_line; }
    int characterSet() const { return m_characterSet; }
    void setCharacterSet(int code) { m_characterSet = code; }
    QString characterSetName() const { return m_characterSetName; } // CHAR value, in capitals
    QString sourceProgram() const { return m_sourceProgram; }       // HEAD.SOUR, in capitals; "?"
    QString gedcomVersion() const { return m_gedcomVersion; }       // HEAD.GEDC.VERS; empty when absent
    // True once the header said GEDCOM 7: its pointer to nothing and its "@@" escape are read as such.
    bool isGedcom7() const { return m_lineForm == GedcomLine::LineForm::File7; }
    int corruptLines() const { return m_corruptLines; }
    qint64 fileSize() const { return m_source.fileSize(); }

private:
    TgedcomReader(Tgedcom &store, GedcomMessages &messages) : m_store(store), m_messages(messages) {}
    void decodeAs(int code);
    bool storeLatin1Line();
    void keepAsPrevious();
    void takeParsedLine();
    void takeStoredLine(StoreLineView stored, int level, qsizetype tagLength, qsizetype xrefLength,
                        qsizetype valueLength);
    QString previousRawLine() const;
    void reportCorrupt(int position);
    void readGedcomVersion(); // the current line is the header's GEDC line
    void noteRecord();

    Tgedcom &m_store;
    GedcomMessages &m_messages;
    GedcomLineSource m_source;
    QByteArrayView m_rawBytes; // the undecoded line of a byte file
    QStringView m_rawText;     // the undecoded line of a UTF-16 file
    // A reusable line buffer: the hot path writes into it without any allocation. `View` is the
    // view type of its characters (QStringView for UTF-16, QByteArrayView for one byte a character).
    template <typename Char, typename View>
    struct ReusableBuffer {
        std::vector<Char> chars;
        qsizetype length = 0;
        Char *prepare(qsizetype n)
        {
            if (size_t(n) > chars.size())
                chars.resize(size_t(n) + 64);
            length = n;
            return chars.data();
        }
        void assign(View text)
        {
            Char *p = prepare(text.size());
            if (!text.isEmpty())
                std::memcpy(p, text.data(), size_t(text.size()) * sizeof(Char));
        }
        View view() const { return View(chars.data(), length); }
    };
    using LineBuffer = ReusableBuffer<char16_t, QStringView>;
    using ByteBuffer = ReusableBuffer<char, QByteArrayView>;
    // The raw line decoded, and the one before it. A line whose characters are all Latin-1 (plain
    // ASCII in any 8-bit set, or such a UTF-8 line) is never widened: its Latin-1 bytes go straight
    // into the store and are all that is kept of it once it is the previous line (the corrupt-line
    // report shows it). Such a previous line is not copied: the line source keeps its place (see
    // GedcomLineSource::keep), and a line decoded from UTF-8 keeps its buffer, swapped with the
    // one the next line is decoded into.
    LineBuffer m_raw, m_previousRaw;
    QByteArrayView m_rawLatin1; // the current line in Latin-1, when m_rawIsLatin1
    ByteBuffer m_fromUtf8;      // a UTF-8 line decoded to Latin-1
    ByteBuffer m_previousFromUtf8;
    bool m_rawIsLatin1 = false;
    bool m_previousIsLatin1 = false;
    int m_lineCounter = 0;
    Rgedcom_line m_parsed; // a line the Latin-1 path did not take, split (views into m_raw)
    ReaderLine m_line;
    int m_characterSet = CharSets::csUndeclared;
    QString m_characterSetName;
    QString m_sourceProgram = QStringLiteral("?");
    QString m_gedcomVersion;
    GedcomLine::LineForm m_lineForm = GedcomLine::LineForm::File;
    int m_corruptLines = 0;
    bool m_atEnd = false;
    // Where the IDs of the last INDI, FAM, NOTE and SOUR records read stand in the store (line, offset
    // and length of the ID in the stored line), for the corrupt-line report.
    struct RecordMark {
        int line = -1;
        qsizetype xref = 0, length = 0;
    };
    RecordMark m_lastRecords[4];
};
