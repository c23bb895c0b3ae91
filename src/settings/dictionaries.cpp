/*
 * Looks up and stores translations in a book and keeps a set of books, one per dialect. A book
 * finds a phrase by its encoded form as the line's name and decodes the value. The marks "=" and
 * "#" and an empty value then decide whether the phrase stays, becomes empty or is replaced.
 * Tdictionaries keeps its books in a vector, in insertion order or sorted by dialect, and finds
 * them by dialect with letter case ignored. It remembers the current book by dialect name and
 * looks it up again on each use.
 */
#include "settings/dictionaries.h"

#include <algorithm>

std::optional<QString> Tbook::lookUp(const QString &phrase) const
{
    // An empty book keeps every phrase without searching.
    if (lines.isEmpty())
        return std::nullopt;
    const int i = lines.indexOfName(encode(phrase));
    if (i < 0)
        return std::nullopt;
    // The value is decoded before the marks are tested; setTranslation stores "=" and "#"
    // unencoded, so they survive decoding as they are.
    const QString value = decode(lines.valueFromIndex(i));
    if (value == QLatin1String("="))
        return std::nullopt;
    if (value == QLatin1String("#"))
        return QString();
    if (value.isEmpty())
        return suppressEmptyCells ? std::optional<QString>(QString()) : std::nullopt;
    return value;
}

QString Tbook::Xlate(const QString &phrase) const { return lookUp(phrase).value_or(phrase); }

QString Tbook::Xlate(const QString &phrase, const QString &sex) const
{
    // Only "M" selects the masculine form; any other sex, an empty one included, selects " <f>".
    // Without a usable form the plain phrase comes back, not its ungendered translation.
    const QString form = phrase + (sex == QLatin1String("M") ? QLatin1String(" <m>") : QLatin1String(" <f>"));
    return lookUp(form).value_or(phrase);
}

// For example "a=b%" becomes "a%3Db%25". The escape "%" is encoded too, so decode cannot mistake
// literal text for a code.
QString Tbook::encode(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '%': out += QLatin1String("%25"); break;
        case '=': out += QLatin1String("%3D"); break;
        case '\r': out += QLatin1String("%0D"); break;
        case '\n': out += QLatin1String("%0A"); break;
        default: out += c;
        }
    }
    return out;
}

QString Tbook::decode(const QString &text)
{
    if (!text.contains(u'%'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // mid is cut short at the end of the text, so a "%" in the last two places gives fewer
        // than two characters and is copied as it is.
        const QStringView code = QStringView(text).mid(i + 1, 2);
        if (text.at(i) == u'%' && code.size() == 2) {
            // Only the four codes that encode writes are decoded. Any other "%xx", such as "%41",
            // is copied unchanged.
            const QChar c = code == u"25" ? u'%' : code == u"3D" ? u'=' : code == u"0D" ? u'\r' : code == u"0A" ? u'\n' : QChar();
            if (!c.isNull()) {
                out += c;
                // Skips the two code characters; the loop's own ++i skips the "%".
                i += 2;
                continue;
            }
        }
        out += text.at(i);
    }
    return out;
}

QString Tbook::translation(const QString &phrase) const
{
    const int i = lines.indexOfName(encode(phrase));
    // Returns the stored text with its marks left uninterpreted, unlike Xlate.
    return i < 0 ? QString() : decode(lines.valueFromIndex(i));
}

void Tbook::setTranslation(const QString &phrase, const QString &translation)
{
    const QString name = encode(phrase);
    const int i = lines.indexOfName(name);
    if (translation.isEmpty()) {
        // An empty translation removes the line; a phrase that was never stored is left alone.
        if (i >= 0)
            lines.removeAt(i);
        return;
    }
    // "=" and "#" are the book's own marks and stay as they are.
    const QString value = translation == QLatin1String("=") || translation == QLatin1String("#") ? translation : encode(translation);
    // An existing line is replaced in place, so it keeps its position in the book.
    if (i >= 0)
        lines.set(i, name + u'=' + value);
    else
        lines.add(name + u'=' + value);
}

int Tdictionaries::indexOf(const QString &dialect) const
{
    // A linear search that returns the first book of the dialect when several share it.
    for (size_t i = 0; i < m_books.size(); ++i)
        if (m_books[i].dialect.compare(dialect, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

Tbook *Tdictionaries::Select(const QString &dialect)
{
    const int i = indexOf(dialect);
    // The pointer aims into the vector, and add's insert may move the books, so a pointer must not
    // be kept across an add.
    return i < 0 ? nullptr : &m_books[size_t(i)];
}

const Tbook *Tdictionaries::Select(const QString &dialect) const
{
    return const_cast<Tdictionaries *>(this)->Select(dialect);
}

// Stores the dialect name rather than a pointer, so the current book is still found after later
// adds move the books.
void Tdictionaries::SetCurrent(const QString &dialect)
{
    if (!Select(dialect)) {
        Tbook book;
        book.dialect = dialect;
        add(std::move(book));
    }
    m_currentDialect = dialect;
    m_current = true;
}

Tbook *Tdictionaries::currentBook() { return m_current ? Select(m_currentDialect) : nullptr; }

const Tbook *Tdictionaries::currentBook() const { return m_current ? Select(m_currentDialect) : nullptr; }

QString Tdictionaries::Xlate(const QString &phrase) const
{
    const Tbook *book = currentBook();
    return book ? book->Xlate(phrase) : phrase;
}

Tbook &Tdictionaries::add(Tbook book)
{
    auto at = m_books.end();
    if (m_sorted)
        at = std::upper_bound(m_books.begin(), m_books.end(), book, [](const Tbook &a, const Tbook &b) {
            return a.dialect.compare(b.dialect, Qt::CaseInsensitive) < 0;
        });
    return *m_books.insert(at, std::move(book));
}

void Tdictionaries::addDictionaries(const Tdictionaries &other)
{
    for (const Tbook &theirs : other.m_books) {
        Tbook *mine = Select(theirs.dialect);
        // A dialect missing here gets a copy of the other's whole book.
        if (!mine) {
            add(theirs);
            continue;
        }
        for (int i = 0; i < theirs.lines.count(); ++i) {
            const QString phrase = theirs.lines.name(i);
            // Phrases are matched by their stored, encoded names.
            const int j = mine->lines.indexOfName(phrase);
            // A phrase listed here without a translation takes the other's line in its place, so
            // the translation is not hidden behind the empty line that lookups find first.
            if (j < 0)
                mine->lines.add(theirs.lines.at(i));
            else if (mine->lines.valueFromIndex(j).isEmpty())
                mine->lines.set(j, theirs.lines.at(i));
        }
    }
}

void Tdictionaries::saveToList(QStringList &list) const
{
    // Each line reads kind letter, translate Y/N, suppress Y/N, "-", dialect, ":", the lines;
    // bookName "OCCU" with translate on and suppress off gives "OYN-<dialect>:...". An empty
    // bookName gives "?".
    const QChar kind = bookName.isEmpty() ? u'?' : bookName.at(0);
    for (const Tbook &book : m_books) {
        if (book.lines.isEmpty())
            continue;
        list.append(QString(kind) + (book.translate ? u'Y' : u'N') + (book.suppressEmptyCells ? u'Y' : u'N') + u'-'
                    + book.dialect + u':' + book.lines.commaText());
    }
}

// Also drops the current dialect, so currentBook returns null until SetCurrent is called again.
void Tdictionaries::Clear()
{
    m_books.clear();
    m_current = false;
    m_currentDialect.clear();
}
