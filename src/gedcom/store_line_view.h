#pragma once
// StoreLineView: a view of one line of the line store. The store keeps a line as Latin-1 bytes when
// every character fits in one byte (nearly every line of nearly every file) and as UTF-16 otherwise;
// the view covers either kind and offers the few text operations the store's readers need. Compare it
// with QLatin1String or QStringView, take parts with mid, and toString() for a QString. Like every
// view it is valid until its text changes (for the store: until the store is next changed).
#include <QString>

class StoreLineView {
public:
    constexpr StoreLineView() noexcept = default;
    constexpr StoreLineView(QLatin1StringView text) noexcept : m_latin1(text.data()), m_size(text.size()) {}
    constexpr StoreLineView(QStringView text) noexcept : m_utf16(text.utf16()), m_size(text.size()), m_wide(true) {}
    StoreLineView(const QString &text) noexcept : StoreLineView(QStringView(text)) {}

    constexpr bool isEmpty() const noexcept { return m_size == 0; }
    constexpr qsizetype size() const noexcept { return m_size; }
    constexpr bool isLatin1() const noexcept { return !m_wide; }
    constexpr QLatin1StringView latin1() const noexcept { return QLatin1StringView(m_latin1, m_wide ? 0 : m_size); }
    constexpr QStringView utf16() const noexcept { return QStringView(m_utf16, m_wide ? m_size : 0); }

    // The character code at `i` (0 <= i < size()).
    constexpr char16_t at(qsizetype i) const noexcept { return m_wide ? m_utf16[i] : char16_t(uchar(m_latin1[i])); }
    constexpr char16_t front() const noexcept { return at(0); }

    // Calls `f` with the text as a QLatin1StringView or a QStringView, whichever it is.
    template <typename F>
    decltype(auto) visit(F &&f) const
    {
        return m_wide ? f(QStringView(m_utf16, m_size)) : f(QLatin1StringView(m_latin1, m_size));
    }

    StoreLineView mid(qsizetype position, qsizetype n = -1) const
    {
        return visit([&](auto text) { return StoreLineView(text.mid(position, n)); });
    }
    StoreLineView left(qsizetype n) const
    {
        return visit([&](auto text) { return StoreLineView(text.left(n)); });
    }
    qsizetype indexOf(QChar c, qsizetype from = 0) const
    {
        return visit([&](auto text) { return text.indexOf(c, from); });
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
    const char *m_latin1 = nullptr;
    const char16_t *m_utf16 = nullptr;
    qsizetype m_size = 0;
    bool m_wide = false;
};
