#pragma once
// A parameter source: the text of a parameter file, and the operations that read, apply and
// rebuild it.
// Minimal until the real parameter files are built: "key=value" lines for the few settings the
// main controller needs; section headers are kept but not interpreted.
#include <QString>
#include <QStringList>

class Tglobals;

class TparameterSource {
public:
    QStringList lines;
    bool betterSaved = false; // set when the source was repaired or is otherwise worth saving
    QString value(const QString &key) const;
    // The lines of section `name` (letter case ignored); empty when the section is absent.
    QStringList section(const QString &name) const;
    void clear() { lines.clear(); betterSaved = false; }
};

// Reads `path` into `source` and applies it to `globals`; false when the file cannot be read.
bool LoadParameterFile(const QString &path, TparameterSource &source, Tglobals &globals);
// Rebuilds `source` from the live settings.
void BuildParameterSource(TparameterSource &source, const Tglobals &globals);
bool SaveParameterFile(const QString &path, const TparameterSource &source);
QString GuessDialect(const Tglobals &globals);
// Missing parameter groups as HTML; empty when none are missing.
QString ListMissingParameters(const TparameterSource &source);
// True when the live settings differ from `source`.
bool ParametersChanged(const TparameterSource &source, const Tglobals &globals);
