#pragma once
// The per-user application data file "status.txt": window positions, the "[general]" keys and the
// recent files.
// Minimal until the real settings store is built: a sectioned key=value store of its own.
#include "foundation/result.h"

#include <QList>
#include <QPair>
#include <QRect>
#include <QString>
#include <QStringList>

class Tglobals;
class Tpreferences;

class TapplicationData {
public:
    // Reads `path` (UTF-8, with or without BOM, any line ends); false when it cannot be read.
    bool load(const QString &path);
    // Writes the whole store atomically (UTF-8 + BOM, CR LF).
    Status save(const QString &path) const;
    void clear() { m_sections.clear(); }
    bool hasSection(const QString &name) const;
    QString value(const QString &section, const QString &key, const QString &fallback = QString()) const;
    void setValue(const QString &section, const QString &key, const QString &value);
    QStringList sectionLines(const QString &section) const;

    // Fills the UI file paths, the preferences and the old version from "[general]".
    void LdKeyParameters(Tpreferences &preferences, Tglobals &globals) const;
    // Writes "[general]" (with `version`) and "[recent files]" from the live objects.
    void StoreKeyParameters(const Tpreferences &preferences, const QString &version);

    // A window's saved geometry; an invalid rectangle when none is stored.
    QRect windowRect(const QString &window) const;
    void setWindowRect(const QString &window, const QRect &rect);

private:
    struct Section {
        QString name;
        QList<QPair<QString, QString>> entries;
    };
    Section *find(const QString &name);
    const Section *find(const QString &name) const;
    QList<Section> m_sections;
};
