#pragma once
// StoreLineView: a view of one line of the line store. The store keeps a line as Latin-1 bytes when
// every character fits in one byte (nearly every line of nearly every file) and as UTF-16 otherwise;
// the view covers either kind and offers the few text operations the store's readers need. Compare it
// with QLatin1String or QStringView, take parts with mid, and toString() for a QString. Like every
// view it is valid until its text changes (for the store: until the store is next changed).
#include <QString>

class StoreLineView {
public:
    StoreLineView() noexcept = default;
    StoreLineView(QLatin1StringView text) noexcept : m_data(text.data()), m_size(qint32(text.size())) {}
    StoreLineView(QStringView text) noexcept : m_data(text.utf16()), m_size(qint32(text.size())), m_wide(1) {}
    StoreLineView(const QString &text) noexcept : StoreLineView(QStringView(text)) {}

    bool isEmpty() const noexcept { return m_size == 0; }
    qsizetype size() const noexcept { return m_size; }
    bool isLatin1() const noexcept { return !m_wide; }
    QLatin1StringView latin1() const noexcept { return QLatin1StringView(latin1Data(), m_wide ? 0 : m_size); }
    QStringView utf16() const noexcept { return QStringView(utf16Data(), m_wide ? m_size : 0); }

    // The character code at `i` (0 <= i < size()).
    char16_t at(qsizetype i) const noexcept { return m_wide ? utf16Data()[i] : char16_t(uchar(latin1Data()[i])); }
    char16_t front() const noexcept { return at(0); }

    // Calls `f` with the text as a QLatin1StringView or a QStringView, whichever it is.
    template <typename F>
    decltype(auto) visit(F &&f) const
    {
        return m_wide ? f(QStringView(utf16Data(), m_size)) : f(QLatin1StringView(latin1Data(), m_size));
    }

    StoreLineView mid(qsizetype position, qsizetype n = -1) const
    {
        return visit([&](auto text) { return StoreLineView(text.mid(position, n)); });
    }
    // The part from `position` on (`n` characters), which must lie inside the view.
    StoreLineView sliced(qsizetype position, qsizetype n) const
    {
        return m_wide ? StoreLineView(QStringView(utf16Data() + position, n))
                      : StoreLineView(QLatin1StringView(latin1Data() + position, n));
    }
    StoreLineView left(qsizetype n) const
    {
        return visit([&](auto text) { return StoreLineView(text.left(n)); });
    }
    qsizetype indexOf(QChar c, qsizetype from = 0) const
    {
        return visit([&](auto text) { return text.indexOf(c, from); });
    }
    bool contains(QChar c) const { return indexOf(c) >= 0; }
    // Without white space at both ends, as QStringView::trimmed judges it.
    StoreLineView trimmed() const
    {
        qsizetype b = 0, e = size();
        while (b < e && QChar::isSpace(at(b)))
            ++b;
        while (e > b && QChar::isSpace(at(e - 1)))
            --e;
        return mid(b, e - b);
    }
    bool startsWith(QLatin1StringView s) const
    {
        return visit([&](auto text) { return text.startsWith(s); });
    }
    bool startsWith(QStringView s) const
    {
        return visit([&](auto text) { return text.startsWith(s); });
    }
    QString toString() const
    {
        return visit([](auto text) { return text.toString(); });
    }

    friend bool operator==(StoreLineView a, QLatin1StringView b)
    {
        return a.visit([&](auto text) { return text == b; });
    }
    friend bool operator==(StoreLineView a, QStringView b)
    {
        return a.visit([&](auto text) { return text == b; });
    }
    friend bool operator==(StoreLineView a, StoreLineView b)
    {
        return a.visit([&](auto text) { return b == text; });
    }

private:
    const char *latin1Data() const noexcept { return static_cast<const char *>(m_data); }
    const char16_t *utf16Data() const noexcept { return static_cast<const char16_t *>(m_data); }

    // Sixteen bytes, so a view is passed and returned in registers. A stored line is far shorter
    // than 2^31 characters. The kind is a full word rather than a bool: with no padding bytes a view
    // is copied as two whole words; with three, the compiler copied it through a load that straddled
    // two stores just made, which stalls the processor on every line read.
    const void *m_data = nullptr;
    qint32 m_size = 0;
    qint32 m_wide = 0; // 1: UTF-16
};
