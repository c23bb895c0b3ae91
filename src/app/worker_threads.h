#pragma once
// The two worker threads: "Files" tidies the recent-files list, "Web" looks for a newer version.
// Minimal until the real worker threads are built: they start, end at once and find nothing.
#include <QString>

class TworkerThread {
public:
    explicit TworkerThread(QString name) : m_name(std::move(name)) {}
    const QString &name() const { return m_name; }
    void start() { m_started = true; }
    void terminate() {}
    // Waits for the thread to end; false when waiting failed.
    bool wait() { return true; }
    bool started() const { return m_started; }
    bool ended() const { return true; }
    bool foundNewVersion() const { return false; }
    QString newVersion() const { return QString(); }

private:
    QString m_name;
    bool m_started = false;
};
