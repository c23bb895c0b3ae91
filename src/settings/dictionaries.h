#pragma once
// Translation books: the free texts of occupations, places and notes of a GEDCOM translated into a
// report language. A book belongs to one target dialect and holds phrase=translation lines; a set
// of books (`Tdictionaries`) holds one book per dialect and knows the book of the project's dialect.
#include "foundation/string_list.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Tbook {
public:
    QString dialect;        // target dialect name
    StringList lines;       // phrase=translation
    bool translate = false;
    bool suppressEmptyCells = false;

    // The translation of `phrase`: "=" keeps the phrase, "#" yields empty text, an empty
    // translation yields empty text only with `suppressEmptyCells`; an absent phrase is kept.
    QString Xlate(const QString &phrase) const;
    // As Xlate for phrase + " <m>" (sex "M") or phrase + " <f>" (any other sex); the phrase itself
    // when that form has no usable translation.
    QString Xlate(const QString &phrase, const QString &sex) const;

    // A phrase or translation as a book line holds it: a note's line breaks and "=" (and "%", the
    // escape) are written as %0D, %0A, %3D and %25, so every entry stays one "phrase=translation"
    // line and is found again by the text as the file has it.
    static QString encode(const QString &text);
    static QString decode(const QString &text);
    // The translation stored for `phrase` as written in the book ("=", "#" or a text); empty when none.
    QString translation(const QString &phrase) const;
    // Stores the translation of `phrase`; an empty translation removes the phrase's line.
    void setTranslation(const QString &phrase, const QString &translation);

private:
    // The translation when the book gives one, nothing when the phrase stays as it is.
    std::optional<QString> lookUp(const QString &phrase) const;
};

class Tdictionaries {
public:
    explicit Tdictionaries(QString kind = QStringLiteral("?"), bool sortedBooks = false)
        : bookName(std::move(kind)), m_sorted(sortedBooks) {}

    QString bookName; // "OCCU", "PLAC" or "NOTE"

    // The book of `dialect` (letter case ignored), or none.
    Tbook *Select(const QString &dialect);
    const Tbook *Select(const QString &dialect) const;
    // Makes the book of `dialect` current, adding an empty one when there is none.
    void SetCurrent(const QString &dialect);
    Tbook *currentBook();
    const Tbook *currentBook() const;
    // Translates with the current book; the phrase itself when there is none.
    QString Xlate(const QString &phrase) const;
    // Adds the books of `other` that are missing here, and to each book present here the lines of
    // the other's book whose phrase has no translation here.
    void addDictionaries(const Tdictionaries &other);
    // Adds a book (a sorted set keeps its books in dialect order) and returns it.
    Tbook &add(Tbook book);
    // One "dictionaries" line per book that has lines (see the settings section).
    void saveToList(QStringList &list) const;
    void Clear();

    int count() const { return int(m_books.size()); }
    const Tbook &book(int i) const { return m_books.at(size_t(i)); }

private:
    int indexOf(const QString &dialect) const;
    std::vector<Tbook> m_books;
    QString m_currentDialect; // dialect of the current book; empty for none
    bool m_current = false;
    bool m_sorted = false;
};
