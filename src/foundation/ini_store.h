#pragma once
// An in-memory sectioned key=value file ("[section]" header lines, then "key=value" lines), read and
// written as a whole. Section names and keys are looked up without regard to letter case; sections
// and keys keep the order in which they were read or first written.
// Reading: lines are split at the first "=" with the key trimmed and the value trimmed on the left;
// lines outside any section, lines without "=" and repeated keys (after the first) are dropped.
// Booleans are stored as "-1" (true) and "0" (false).
#include "foundation/result.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class IniStore {
public:
    // Replaces the contents with the file's; when it cannot be read, the contents stay as they were.
    Status load(const QString &path);
    // Writes the whole store (UTF-8 with mark, CR LF, replacing the file only once complete).
    Status save(const QString &path) const;

    void setLines(const QStringList &lines);
    // Each section as its header, its key=value lines and an empty line.
    QStringList lines() const;
    void clear();

    QStringList sections() const;
    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    QStringList readSection(const QString &section) const; // the keys, in order

    // The stored value, or `fallback` when the key is absent.
    QString readString(const QString &section, const QString &key, const QString &fallback = {}) const;
    // Decimal, "$" + hexadecimal or "0x" + hexadecimal; `fallback` when absent or unreadable.
    int readInteger(const QString &section, const QString &key, int fallback = 0) const;
    // Any readable integer other than 0 and the word "true" are true; 0 and "false" are false.
    bool readBool(const QString &section, const QString &key, bool fallback = false) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);

    void deleteKey(const QString &section, const QString &key);
    void eraseSection(const QString &section);

private:
    struct Section {
        QString name;
        std::vector<std::pair<QString, QString>> entries;
        QHash<QString, int> keys; // folded key -> index in entries
    };

    static QString fold(const QString &s) { return s.toCaseFolded(); }
    const Section *findSection(const QString &name) const;
    Section &sectionFor(const QString &name); // created at the end when absent
    const QString *findValue(const QString &section, const QString &key) const;
    void reindexSections();

    std::vector<Section> m_sections;
    QHash<QString, int> m_sectionIndex; // folded name -> index in m_sections
};
