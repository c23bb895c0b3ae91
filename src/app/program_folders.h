#pragma once
// The program's folders, computed once at start (all with a trailing "/"), and the path rules that
// depend on them.
#include <QString>

struct ProgramFolders {
    QString program;     // the folder of the shipped data, or $TELLAVINE_HOME
    QString dialects;    // program + "languages/"
    QString englishUI;   // dialects + "english/"; moves to the folder of a loaded UIS file
    QString script;      // program + "JavaScript/"
    QString temporary;   // a private (0700) folder below the system's temporary folder; may be empty
    QString applicationData; // per-user data folder, created when missing
    QString working;     // folder of the GEDCOM or parameter file opened last; empty at start
    QString helpFile;    // program + "help/KQhelp.chm"

    // Computes every folder; an empty argument takes the default for that folder.
    static ProgramFolders compute(const QString &programFolder, const QString &applicationDataFolder,
                                  const QString &temporaryFolder);
};

namespace FolderRules {

// "/" at the end, "\" turned into "/"; empty stays empty.
QString withSeparator(const QString &folder);
// The working folder for an opened file: its folder, or the folder above when the file's folder is
// named "KQ..." or "kq..." (at least two characters).
QString workingFolderFor(const QString &filePath);
// A stored UI file path that runs through a "languages" folder elsewhere is moved below
// `programFolder`; other paths are returned unchanged.
QString relocateUiPath(const QString &path, const QString &programFolder);
// The folder that holds the shipped data ("languages/" and the rest) of an executable in
// `executableFolder`: that folder itself when it holds "languages/" (a build tree, a portable copy),
// else "../share/tellavine/" beside it when that does (an installed program); else the
// executable's folder, so that the missing data is reported there.
QString programFolderFor(const QString &executableFolder);
// $TELLAVINE_HOME when set, else programFolderFor the executable's folder.
QString defaultProgramFolder();
// Creates (when missing) and checks our private temporary folder below `systemTemp`; empty when it
// cannot be made safe (not ours, not a plain folder, or open to others).
QString privateTemporaryFolder(const QString &systemTemp);

} // namespace FolderRules
