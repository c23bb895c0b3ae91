#pragma once
// Shared by the commands that read parameter files: a program of their own with private user and
// temporary folders (the user's data is never touched) and the English UI texts that some defaults
// are made of, and the printing of a parameter text.
#include "app/program.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QTextStream;

namespace Cli {

class ScratchProgram {
public:
    ScratchProgram();
    Program &operator*() { return *m_program; }
    Program *operator->() { return m_program.get(); }
    // A path inside the private folder, for files a command must not write beside its input.
    QString privatePath(const QString &name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<Program> m_program;
};

// No GEDCOM is read: a person with the settings' focus ID stands in for the one a GEDCOM would
// give, so the focus person is written back.
void standInFocusPerson(Program &p);

// Prints parameter text as it stands, or with `json` as {"file", "sections": [{"name", "lines"}]}.
void printParameterText(const QStringList &lines, const QString &file, bool json, QTextStream &out);

} // namespace Cli
