#pragma once
// The notes and sources a report page cites as numbered endnotes, in citing order.
#include <QString>
#include <QStringList>

#include <vector>

struct TendnoteEntry {
    int gedcomIndex = -1;   // line of the NOTE text or SOUR record in the line store
    int citingLine = -1;    // the first line that cited it (where its text is read from)
    QStringList referees;   // web identifiers of the citing persons, duplicates kept
};

class TendnoteList {
public:
    // The 0-based position of the entry for `gedcomIndex`, made at the end when absent; a non-empty
    // referee is added to it.
    int addEntry(int gedcomIndex, const QString &referee = QString(), int citingLine = -1);
    void Clear() { m_entries.clear(); }
    int count() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    const TendnoteEntry &entry(int i) const { return m_entries[size_t(i)]; }

private:
    std::vector<TendnoteEntry> m_entries;
};
