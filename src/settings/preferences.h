#pragma once
// Per-user preferences kept in the application data.
// Minimal until the real settings store is built: recent files, confirmations, UI files.
#include <QString>
#include <QStringList>

class Tpreferences {
public:
    QString parameters;     // the parameter file open now (or last)
    QStringList recentFiles; // newest first
    QString defaultDialect;
    QString UISfile;
    QString UIDfile;
    bool confirmExit = true;
    bool confirmSave = true;
    bool confirmBlankFiles = true;
    bool confirmWindowsError = true;
    bool autoVersionCheck = true;

    static constexpr int maxRecentFiles = 10;

    // Puts `parameters` at the front of the recent files (once).
    void AddCurrentFile();
    void GuessDefaultDialect();
};
