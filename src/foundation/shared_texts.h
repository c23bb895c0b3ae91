#pragma once
// Hands out one copy of each distinct text, so that a text repeated many times (the place or the
// date of many events) keeps its characters once: Qt strings share their buffer between copies,
// so every further use costs only a reference. The pool itself is needed only while texts are
// handed out; what it handed out stays shared after it is gone.
#include <QSet>
#include <QString>

class SharedTexts {
public:
    // `text`, or an equal text handed out before (then sharing its characters).
    QString share(const QString &text);
    int distinctCount() const { return int(m_texts.size()); }

private:
    QSet<QString> m_texts;
};
