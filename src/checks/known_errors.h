#pragma once
// The list of known GEDCOM errors, written beside the GEDCOM as ".ERR".
// Minimal until the real check run is built.
#include <QString>
#include <QStringList>

class TknownErrors {
public:
    QStringList lines;
    // Writes the list to `path` atomically; false on failure.
    bool writeTo(const QString &path) const;
    // Replaces the list with the lines of `path`; on failure the list is left empty and false is
    // returned.
    bool loadFrom(const QString &path);
};
