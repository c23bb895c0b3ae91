#pragma once
// The debug log "KQdebug.txt" in the private temporary folder: emptied at start, written (time +
// " : " + text) only while debugging is switched on.
#include <QFile>
#include <QString>

class TdebugLog {
public:
    ~TdebugLog();
    // Creates the log empty in `tempFolder` (nothing when that is empty). A symbolic link in its
    // place is never followed: the log then stays closed.
    void open(const QString &tempFolder);
    bool debugging() const { return m_debugging; }
    // Switching off writes "STOP DEBUGGING"; switching on writes the start line with today's date.
    void setDebugging(bool on);
    void write(const QString &text);
    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_path; }

private:
    QFile m_file;
    QString m_path;
    bool m_debugging = false;
};
