#pragma once
// The findings the user ticked as known: tick-box names (identifier + "#" + check number), sorted
// and without duplicates, compared without regard to case. Kept beside the GEDCOM as ".ERR".
#include <QString>
#include <QStringList>

class TknownErrorsList {
public:
    // The known-errors file of a GEDCOM file: its full path + ".ERR".
    static QString fileFor(const QString &gedcomPath) { return gedcomPath + QLatin1String(".ERR"); }

    // A ticked name is added, an unticked one removed.
    void update(const QString &name, bool ticked);
    bool contains(const QString &name) const;
    const QStringList &names() const { return m_names; }
    bool isEmpty() const { return m_names.isEmpty(); }
    void clear() { m_names.clear(); }

    // Replaces the list with the names in `path`; a missing or unreadable file gives an empty list
    // and false.
    bool loadFrom(const QString &path);
    // Writes the list to `path` atomically. An empty list removes the file, so that unticking every
    // finding is remembered too. False on failure.
    bool writeTo(const QString &path) const;

private:
    qsizetype position(const QString &name, bool &found) const;
    QStringList m_names;
};
