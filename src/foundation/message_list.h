#pragma once
// The program's message list: HTML lines, oldest first, shown newest first in the "Messages" window.
#include <QString>
#include <QStringList>

class TmessageList {
public:
    // Adds `text`; an error gets the prefix "R" + `runNumber` + ": ". An earlier line holding the
    // same message (the same text, with or without a run prefix) is removed first, so a repeated
    // message shows once, at the top. Returns the line as stored.
    QString add(const QString &text, bool isError, int runNumber);
    // The whole list as an HTML page, newest line first.
    QString HTMLtext() const;
    void clear() { m_lines.clear(); }
    const QStringList &lines() const { return m_lines; }
    qsizetype count() const { return m_lines.size(); }

private:
    QStringList m_lines;
};
