#pragma once
// What belongs to the user rather than to a project: the parameter file in use, the default
// dialect, the confirmation switches, the UI text files and the recently used parameter files.
// Kept in the "[general]" and "[recent files]" sections of the application data file.
#include <QString>
#include <QStringList>

class Tpreferences {
public:
    QString parameters;      // the parameter file in use; empty for a new user
    QString defaultDialect;  // dialect for projects that name none
    QString homeURL;         // the program's web site, for help links
    QString UISfile;         // window texts in use
    QString UIDfile;         // UI texts in use
    bool confirmExit = true;
    bool confirmSave = true;
    bool autoVersionCheck = true;
    bool confirmWindowsError = true;
    bool confirmBlankFiles = false; // true when the application data file does not mention it
    QStringList recentFiles; // newest first

    // Paths inside this folder (the shipped dialect defaults) never enter the recent files.
    QString dialectsFolder;

    // AddRecentFile(parameters).
    void AddCurrentFile() { AddRecentFile(parameters); }
    // Puts `path` at the front of the recent files and removes later copies of it. Empty paths and
    // paths inside the dialects folder are ignored.
    void AddRecentFile(const QString &path);
    // True when `path` lies inside the dialects folder (letter case ignored).
    bool insideDialects(const QString &path) const;
    // The "[general]" lines of the application data file after "version=", in their order.
    void SaveToList(QStringList &list) const;
    // When no default dialect is set: the only one of `dialects`, else the one named like the folder
    // of the UI language in use (that of the window-text file, else of the UI-text file, else
    // `uiFolder`), letter case ignored; none when neither decides. The program and the command-line
    // tool both choose this way.
    void GuessDefaultDialect(const QStringList &dialects, const QString &uiFolder);
    // The same with the dialects found in `dialectsFolder`.
    void GuessDefaultDialect(const QString &uiFolder);
};
