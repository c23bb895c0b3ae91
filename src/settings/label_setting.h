#pragma once
// A program-wide tableau label kept in the settings (home, outline, text, start and info links and
// the male and female legend boxes) in its one-line text form: comma text of name=value items
// ("x", "y", "text", "position", "fontname", ..., "hyperlink", "tooltip", "linkWindow"). Loading
// takes over the items present in the text and keeps the others; saving writes every item.
// Until the drawing elements exist this is the settings' own copy of a label.
#include <QHash>
#include <QString>
#include <QStringList>

class TlabelSetting {
public:
    TlabelSetting() = default;
    // A label with `text`, centred on the pixel position (x, y), revealed and enabled.
    TlabelSetting(const QString &text, int x, int y);

    QString SaveToString() const;
    void LoadFromString(const QString &s);

    QString item(const QString &name) const { return m_items.value(name.toCaseFolded()); }
    void setItem(const QString &name, const QString &value);

    QString text() const { return item(QStringLiteral("text")); }
    void setText(const QString &t) { setItem(QStringLiteral("text"), t); }
    QString hyperlink() const { return item(QStringLiteral("hyperlink")); }
    void setHyperlink(const QString &h) { setItem(QStringLiteral("hyperlink"), h); }
    QString tooltip() const { return item(QStringLiteral("tooltip")); }
    void setTooltip(const QString &t) { setItem(QStringLiteral("tooltip"), t); }

    QString defaultTxt; // shown by the label editor when the text is empty; not stored
    bool enabled = true;

    friend bool operator==(const TlabelSetting &a, const TlabelSetting &b)
    {
        return a.SaveToString() == b.SaveToString();
    }

private:
    QStringList m_order;             // names in the order they are written
    QHash<QString, QString> m_items; // folded name -> value
    QHash<QString, QString> m_names; // folded name -> name as written
};
