/*
 * Keeps its lines in one vector of text and object pairs. The case rule of compareTexts governs
 * sorting, binary search and name lookup. Two lookup tables are built lazily in the mutable
 * m_indexes: one by name key and one by whole text. Each maps to the first line with that key. An
 * append at the end extends them in place. Any insertion, removal, reorder, rename or case change
 * drops them through invalidateNames, which also resets the scan counter that decides when indexOf
 * builds its text table. Comma text, plain text and files all pass through add, so a sorted list
 * keeps its order while reading.
 */
#include "foundation/string_list.h"

#include "foundation/text_file.h"
#include "foundation/text_shaping.h"

#include <algorithm>

namespace {

// Lists shorter than this are searched by name directly; building an index does not pay.
constexpr int nameIndexThreshold = 32;
// A case-sensitive unsorted list of at least nameIndexThreshold lines gets an index of its texts
// once it has been searched whole this many times without a change between.
constexpr int textIndexScans = 8;

// Any blank, comma or double quote forces quotes, so that setCommaText reads the item back whole.
bool needsQuotes(const QString &item)
{
    for (QChar c : item)
        if (TextShaping::isWhite(c) || c == u',' || c == u'"')
            return true;
    return false;
}

} // namespace

StringList::StringList(const QStringList &lines) { append(lines); }

// Only the lines and settings are copied. The new list starts with no indexes and a zero scan
// count, and rebuilds them when searched.
StringList::StringList(const StringList &other)
    : m_items(other.m_items),
      m_sorted(other.m_sorted),
      m_caseSensitive(other.m_caseSensitive),
      m_duplicates(other.m_duplicates)
{
}

StringList &StringList::operator=(const StringList &other)
{
    if (this != &other) {
        m_items = other.m_items;
        m_sorted = other.m_sorted;
        m_caseSensitive = other.m_caseSensitive;
        m_duplicates = other.m_duplicates;
        // The old indexes describe the lines being replaced, so they must go.
        invalidateNames();
    }
    return *this;
}

StringList::StringList(StringList &&other) noexcept = default;
StringList &StringList::operator=(StringList &&other) noexcept = default;
StringList::~StringList() = default;

int StringList::compareTexts(const QString &a, const QString &b) const
{
    const int c = QString::compare(a, b, m_caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    // QString::compare may return any negative or positive value. It is narrowed to -1, 0 or 1.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int StringList::lowerBound(const QString &text) const
{
    const auto it = std::lower_bound(m_items.begin(), m_items.end(), text,
                                     [this](const Item &item, const QString &t) {
                                         return compareTexts(item.text, t) < 0;
                                     });
    return int(it - m_items.begin());
}

bool StringList::find(const QString &text, int &index) const
{
    // lowerBound gives the first line not less than `text`. It is a match only if that line
    // compares equal, e.g. "b" in [a, c] gives index 1 and false.
    index = lowerBound(text);
    return index < count() && compareTexts(at(index), text) == 0;
}

int StringList::add(const QString &text, void *object)
{
    int index = count();
    if (m_sorted) {
        // Insert after any equal texts, so equal texts keep the order they were added in.
        const auto it = std::upper_bound(m_items.begin(), m_items.end(), text,
                                         [this](const QString &t, const Item &item) {
                                             return compareTexts(t, item.text) < 0;
                                         });
        index = int(it - m_items.begin());
        // The line just before the upper bound is the last equal text if there is one. With
        // dupIgnore nothing is added, and lowerBound returns the first equal line's index.
        if (m_duplicates == dupIgnore && index > 0 && compareTexts(at(index - 1), text) == 0)
            return lowerBound(text);
    }
    if (index == count()) {
        m_items.push_back({text, object});
        // A line appended at the end moves no other line, so existing index entries stay right. A
        // key already present keeps its earlier, first line.
        if (m_indexes && m_indexes->hasNames) {
            const qsizetype eq = text.indexOf(u'=');
            if (eq >= 0) {
                const QString key = nameKey(QStringView(text).left(eq));
                if (!m_indexes->names.contains(key))
                    m_indexes->names.insert(key, index);
            }
        }
        // Same rule for the text index: the first occurrence wins, so a later duplicate is not
        // entered.
        if (m_indexes && m_indexes->hasTexts && !m_indexes->texts.contains(text))
            m_indexes->texts.insert(text, index);
    } else {
        // Inserting inside the list shifts every later line, so the indexes are dropped.
        m_items.insert(m_items.begin() + index, Item{text, object});
        invalidateNames();
    }
    return index;
}

void StringList::append(const QStringList &lines)
{
    m_items.reserve(m_items.size() + size_t(lines.size()));
    for (const QString &line : lines)
        add(line);
}

void StringList::insert(int index, const QString &text, void *object)
{
    Q_ASSERT(!m_sorted);
    Q_ASSERT(index >= 0 && index <= count());
    // Going through add at the end keeps the indexes instead of dropping them.
    if (index == count()) {
        add(text, object);
        return;
    }
    m_items.insert(m_items.begin() + index, Item{text, object});
    invalidateNames();
}

void StringList::set(int index, const QString &text)
{
    m_items[size_t(index)].text = text;
    invalidateNames();
}

void StringList::setObject(int index, void *object) { m_items[size_t(index)].object = object; }

void StringList::removeAt(int index)
{
    m_items.erase(m_items.begin() + index);
    invalidateNames();
}

void StringList::removeRange(int from, int n)
{
    from = std::clamp(from, 0, count());
    n = std::clamp(n, 0, count() - from);
    m_items.erase(m_items.begin() + from, m_items.begin() + from + n);
    invalidateNames();
}

void StringList::move(int from, int to)
{
    if (from == to)
        return;
    // `to` counts positions after the removal, e.g. moving 0 to 2 in [a, b, c] gives [b, c, a].
    Item item = std::move(m_items[size_t(from)]);
    m_items.erase(m_items.begin() + from);
    m_items.insert(m_items.begin() + to, std::move(item));
    invalidateNames();
}

void StringList::clear()
{
    m_items.clear();
    invalidateNames();
}

int StringList::indexOf(const QString &text) const
{
    // A sorted list uses binary search, which also finds the first of equal texts.
    if (m_sorted) {
        int index = 0;
        return find(text, index) ? index : -1;
    }
    // Each call on a long case-sensitive list counts, even one that stops early. After eight calls
    // without a change, the ninth builds the text index and later calls read it.
    if (m_caseSensitive && count() >= nameIndexThreshold) {
        if (m_indexes && m_indexes->hasTexts)
            return m_indexes->texts.value(text, -1);
        if (m_scans < textIndexScans) {
            ++m_scans;
        } else {
            buildTexts();
            return m_indexes->texts.value(text, -1);
        }
    }
    for (int i = 0; i < count(); ++i)
        if (m_caseSensitive ? at(i) == text : compareTexts(at(i), text) == 0)
            return i;
    return -1;
}

int StringList::indexOfObject(const void *object) const
{
    for (int i = 0; i < count(); ++i)
        if (m_items[size_t(i)].object == object)
            return i;
    return -1;
}

void StringList::setSorted(bool sorted)
{
    // Switching on sorts once. Switching off leaves the lines in their current order.
    if (sorted && !m_sorted) {
        m_sorted = true;
        sort();
    }
    m_sorted = sorted;
}

void StringList::sort()
{
    std::stable_sort(m_items.begin(), m_items.end(),
                     [this](const Item &a, const Item &b) { return compareTexts(a.text, b.text) < 0; });
    invalidateNames();
}

void StringList::setCaseSensitive(bool caseSensitive)
{
    if (caseSensitive == m_caseSensitive)
        return;
    m_caseSensitive = caseSensitive;
    // Folded name keys and the meaning of equal texts both change with the case rule, so the
    // indexes go, and a sorted list is re-sorted.
    invalidateNames();
    if (m_sorted)
        sort();
}

QString StringList::nameKey(QStringView name) const
{
    // Case folding makes "Name" and "NAME" the same key in a case-insensitive list.
    return m_caseSensitive ? name.toString() : name.toString().toCaseFolded();
}

QString StringList::name(int i) const
{
    const QString &t = at(i);
    const qsizetype eq = t.indexOf(u'=');
    return eq < 0 ? QString() : t.left(eq);
}

QString StringList::valueFromIndex(int i) const
{
    const QString &t = at(i);
    const qsizetype eq = t.indexOf(u'=');
    return eq < 0 ? QString() : t.mid(eq + 1);
}

void StringList::buildNames() const
{
    // Runs from const lookups, hence the mutable members. It adds to any text index already
    // present.
    if (!m_indexes)
        m_indexes = std::make_unique<Indexes>();
    QHash<QString, int> &names = m_indexes->names;
    names.reserve(count());
    for (int i = 0; i < count(); ++i) {
        const QString &t = at(i);
        const qsizetype eq = t.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString key = nameKey(QStringView(t).left(eq));
        // Only the first line with each key is kept, so lookups find the first such line, as the
        // linear search does.
        if (!names.contains(key))
            names.insert(key, i);
    }
    m_indexes->hasNames = true;
}

void StringList::buildTexts() const
{
    if (!m_indexes)
        m_indexes = std::make_unique<Indexes>();
    QHash<QString, int> &texts = m_indexes->texts;
    texts.reserve(count());
    for (int i = 0; i < count(); ++i)
        if (!texts.contains(at(i)))
            texts.insert(at(i), i);
    m_indexes->hasTexts = true;
}

int StringList::indexOfName(const QString &name) const
{
    // Long lists build the name index on first use. Shorter ones compare the text before each
    // line's first "=".
    if (count() >= nameIndexThreshold) {
        if (!m_indexes || !m_indexes->hasNames)
            buildNames();
        return m_indexes->names.value(nameKey(name), -1);
    }
    const Qt::CaseSensitivity cs = m_caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int i = 0; i < count(); ++i) {
        const QString &t = at(i);
        const qsizetype eq = t.indexOf(u'=');
        if (eq >= 0 && QStringView(t).left(eq).compare(name, cs) == 0)
            return i;
    }
    return -1;
}

QString StringList::value(const QString &name) const
{
    const int i = indexOfName(name);
    return i < 0 ? QString() : valueFromIndex(i);
}

void StringList::setValue(const QString &name, const QString &value)
{
    const int i = indexOfName(name);
    // An empty value removes the line rather than storing "name=".
    if (value.isEmpty()) {
        if (i >= 0)
            removeAt(i);
        return;
    }
    const QString line = name + u'=' + value;
    if (i < 0) {
        add(line);
    } else if (m_sorted) {
        void *object = this->object(i);
        removeAt(i);
        add(line, object);
    } else {
        // The name stays the same, so the name index stays valid.
        m_items[size_t(i)].text = line;
    }
}

QString StringList::commaText() const
{
    QString out;
    for (int i = 0; i < count(); ++i) {
        if (i > 0)
            out += u',';
        const QString &item = at(i);
        // Empty items are written bare (",JAN,FEB"), except a lone one: an empty text reads as no item.
        if (needsQuotes(item) || (item.isEmpty() && count() == 1)) {
            out += u'"';
            out += QString(item).replace(u'"', QStringLiteral("\"\""));
            out += u'"';
        } else {
            out += item;
        }
    }
    return out;
}

void StringList::setCommaText(const QString &text)
{
    clear();
    // Text of only blanks gives an empty list, not one empty item.
    if (TextShaping::trimBoth(text).isEmpty())
        return;
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (;;) {
        while (i < n && TextShaping::isWhite(text[i]))
            ++i;
        QString item;
        // A quoted item runs to the next single quote and may hold commas and blanks.
        if (i < n && text[i] == u'"') {
            ++i;
            while (i < n) {
                if (text[i] == u'"') {
                    // A doubled quote inside quotes stands for one quote character.
                    if (i + 1 < n && text[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        }
        // Unquoted text, or anything between a closing quote and the next comma, is kept trimmed.
        const qsizetype start = i;
        // Text after a closing quote joins the item, e.g. ` "a,b" x , c` gives "a,bx" and "c".
        while (i < n && text[i] != u',')
            ++i;
        item += TextShaping::trimBoth(text.sliced(start, i - start));
        add(item);
        // A trailing comma still yields a final empty item, e.g. "a," gives "a" and "".
        if (i >= n)
            break;
        ++i; // the comma
    }
}

QString StringList::text() const
{
    QString out;
    for (const Item &item : m_items) {
        out += item.text;
        out += u'\n';
    }
    return out;
}

void StringList::setText(const QString &text)
{
    clear();
    // clear drops the indexes before the new lines go in through append.
    append(TextFile::splitLines(text));
}

QStringList StringList::toStringList() const
{
    QStringList out;
    out.reserve(count());
    for (const Item &item : m_items)
        out.append(item.text);
    return out;
}

Status StringList::loadFromFile(const QString &path)
{
    Result<QStringList> lines = TextFile::readLines(path);
    if (!lines)
        return Status::failure(lines.error());
    // The list is cleared only after the file was read, so a failed load leaves it unchanged.
    clear();
    append(lines.value());
    return {};
}

Status StringList::saveToFile(const QString &path) const
{
    // Objects are not saved, only the texts.
    return TextFile::writeLines(path, toStringList());
}
