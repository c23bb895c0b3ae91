#pragma once
// The UI text catalogue: texts looked up by key, loaded from UID files.
// Minimal until the real catalogue is built: flat key lookup, no sections, no translation merge.
#include <QHash>
#include <QString>
#include <QStringList>

class TUI {
public:
    // Adds a UID file; false when it cannot be read (the catalogue keeps what it had).
    bool LoadFromFile(const QString &path);
    // The text for `key` (case-insensitive), empty when absent.
    QString getValue(const QString &key) const;
    // Fills the first placeholder ("%" + letters/digits) with `argument`.
    static QString Format1(const QString &templ, const QString &argument);
    // Fills "%1".."%9" by number and other placeholders in order.
    static QString FormatN(const QString &templ, const QStringList &arguments);
    void setDebugging(bool on) { m_debugging = on; }

private:
    QHash<QString, QString> m_texts;
    bool m_debugging = false;
};
