#pragma once
// An ordered list of texts, each with an optional attached object (not owned by the list).
// Comparisons ignore letter case (locale-independent case folding) unless the list is made
// case-sensitive. A sorted list keeps its texts in order: `add` inserts at the sorted place and
// finding uses binary search. Lines of the form name=value give name=value access.
// Many of the program's lists derive from it; every mutation goes through the members below.
#include "foundation/result.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class StringList {
public:
    // What `add` does in a sorted list with a text that is already there.
    enum Duplicates { dupAccept, dupIgnore };

    StringList() = default;
    StringList(const QStringList &lines); // implicit: a QStringList is a list of texts without objects
    StringList(const StringList &other);
    StringList &operator=(const StringList &other);
    StringList(StringList &&other) noexcept;
    StringList &operator=(StringList &&other) noexcept;
    virtual ~StringList();

    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    const QString &at(int i) const { return m_items[size_t(i)].text; }
    const QString &operator[](int i) const { return at(i); }
    void *object(int i) const { return m_items[size_t(i)].object; }
    template <typename T>
    T *objectAs(int i) const { return static_cast<T *>(object(i)); }

    // Appends (or, when sorted, inserts at the sorted place) and returns the index; in a sorted list
    // with dupIgnore an existing equal text is kept and its index returned.
    int add(const QString &text, void *object = nullptr);
    void append(const QStringList &lines);
    // Inserting at a position is for unsorted lists only.
    void insert(int index, const QString &text, void *object = nullptr);
    void set(int index, const QString &text);
    void setObject(int index, void *object);
    void removeAt(int index);
    void removeRange(int from, int count); // `count` lines starting at `from`, clamped to the list
    void move(int from, int to);
    // Removes every line for which pred(text, object) is true, in one pass.
    template <typename Pred>
    void removeIf(Pred pred)
    {
        std::erase_if(m_items, [&pred](const Item &item) { return pred(item.text, item.object); });
        invalidateNames();
    }
    void clear();

    // Index of the first line equal to `text` (case rule of the list), -1 when absent.
    int indexOf(const QString &text) const;
    int indexOfObject(const void *object) const;
    // Sorted lists only: true when `text` is present; `index` is then its first position, otherwise
    // the position where it would be inserted.
    bool find(const QString &text, int &index) const;
    bool contains(const QString &text) const { return indexOf(text) >= 0; }

    bool sorted() const { return m_sorted; }
    void setSorted(bool sorted); // switching on sorts the list
    void sort();                 // stable, by the case rule of the list
    bool caseSensitive() const { return m_caseSensitive; }
    void setCaseSensitive(bool caseSensitive); // re-sorts a sorted list
    Duplicates duplicates() const { return m_duplicates; }
    void setDuplicates(Duplicates duplicates) { m_duplicates = duplicates; }
    // -1, 0 or 1 by the case rule of the list.
    int compareTexts(const QString &a, const QString &b) const;

    // name=value access: the name is the text before the first "=", the value the text after it;
    // a line without "=" has neither. Names compare by the case rule of the list.
    QString name(int i) const;
    QString valueFromIndex(int i) const;
    int indexOfName(const QString &name) const; // first line with that name, -1 when absent
    QString value(const QString &name) const;   // value of that line, empty when absent
    // Sets the value of the first line with that name, appends name=value when there is none, and
    // removes the line when `value` is empty.
    void setValue(const QString &name, const QString &value);

    // Items separated by commas; items holding blanks (any character below 33), commas or double
    // quotes are written in double quotes with inner quotes doubled. Empty items are written bare,
    // except the only item of a list (as ""), which would otherwise read back as no item. Reading
    // accepts both forms and trims unquoted items.
    QString commaText() const;
    void setCommaText(const QString &text);

    // The lines, each followed by "\n"; setting accepts any line ending.
    QString text() const;
    void setText(const QString &text);
    QStringList toStringList() const;

    // Whole-file reading (any encoding TextFile reads) and writing (UTF-8 with mark, CR LF).
    // On a failed load the list keeps its lines.
    Status loadFromFile(const QString &path);
    Status saveToFile(const QString &path) const;

private:
    struct Item {
        QString text;
        void *object = nullptr;
    };

    QString nameKey(QStringView name) const;
    void invalidateNames()
    {
        m_indexes.reset();
        m_scans = 0;
    }
    void buildNames() const;
    void buildTexts() const;
    int lowerBound(const QString &text) const;

    std::vector<Item> m_items;
    bool m_sorted = false;
    bool m_caseSensitive = false;
    // Whole-list searches by `indexOf` since the last change, in a case-sensitive unsorted list: a
    // long list searched again and again gets an index of its texts.
    mutable quint16 m_scans = 0;
    Duplicates m_duplicates = dupAccept;
    // Lazily built indexes, each from a key to the first line with it: by name key, for long lists
    // that are read by name many times (parameter sources, the text catalogue); by text, for long
    // case-sensitive lists searched many times (the families of a person with thousands). Dropped
    // by any change that could move or rename lines.
    struct Indexes {
        QHash<QString, int> names, texts;
        bool hasNames = false, hasTexts = false;
    };
    mutable std::unique_ptr<Indexes> m_indexes;
};
