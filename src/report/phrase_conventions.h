#pragma once
// Conventions: named sets of family phrases ("FOCUS.M=he married $", "PAST.F=widow of $" ...).
// A convention may be based on another one and then takes the phrases it lacks from it.
#include "foundation/string_list.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// One convention's phrases as key=phrase lines (keys compare without regard to case).
class TnamedStringlist : public StringList {
public:
    QString base; // the convention this one is based on; empty when none

    // When `base` is `oldName` (the whole name, ignoring case) it becomes `newName`.
    void ChangeBase(const QString &oldName, const QString &newName);
};

// The conventions by upper-case name, sorted; owns its phrase sets.
class Tconventions {
public:
    int count() const { return int(m_items.size()); }
    const QString &name(int i) const { return m_items[size_t(i)].name; }
    TnamedStringlist *at(int i) const { return m_items[size_t(i)].phrases.get(); }
    // -1 when there is no convention of that name (compared without regard to case).
    int indexOf(const QString &name) const;
    TnamedStringlist *find(const QString &name) const;
    QStringList names() const;

    // Files a new empty convention under the upper-cased name; an existing one is returned as it is.
    TnamedStringlist *add(const QString &name, const QString &base = QString());
    void removeAt(int i);
    void clearAll() { m_items.clear(); }
    // Renames a convention and every base reference to it (whole names only). False when the old
    // name is unknown or the new one is taken by another convention.
    bool rename(const QString &oldName, const QString &newName);

    // Gives each convention with a base the lines of its base whose keys it lacks, so that the
    // inherited phrases become its own. Returns the base names that do not exist.
    QStringList resolveBases();

private:
    struct Item {
        QString name;
        std::unique_ptr<TnamedStringlist> phrases;
    };
    int lowerBound(const QString &name) const;
    std::vector<Item> m_items;
};
