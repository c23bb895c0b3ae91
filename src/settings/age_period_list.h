#pragma once
// A number that depends on the year of an event, such as the minimum age at marriage per century.
// Text form: items separated by ";", each "<" + year + ":" + value (the value for years below that
// year; "-" or nothing may stand for the "<") or a bare value (for every later year). Example:
// "<1600:6;<1800:13;16" is 6 before 1600, 13 from 1600 to before 1800 and 16 from 1800 on.
#include <QList>
#include <QString>

struct TagePeriod {
    int periodStart = -10000; // first year of the period
    int periodEnd = 10000;    // first year after it; 10000 for an open end
    int value = 0;
    friend bool operator==(const TagePeriod &, const TagePeriod &) = default;
};

class TagePeriodList {
public:
    // Replaces the items with those of `s`; reading stops at the first empty or unreadable item.
    void LoadFromString(const QString &s);
    // As LoadFromString; when `s` yields no items, `defaultText` is loaded instead.
    void LoadFromStringDef(const QString &s, const QString &defaultText);
    // Every item as "<" + end + ":" (for a closed period) + value + ";".
    QString SaveToString() const;
    // The value of the first period ending after `year`; the first item's value when none does;
    // 0 for an empty list.
    int limit(int year) const;
    const TagePeriod &getItem(int i) const { return m_items.at(i); }
    int count() const { return int(m_items.size()); }
    void Clear() { m_items.clear(); }
    friend bool operator==(const TagePeriodList &, const TagePeriodList &) = default;

private:
    QList<TagePeriod> m_items;
};
