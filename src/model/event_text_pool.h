#pragma once
// What the events of one file repeat, kept once while the file's events are filled: a file names
// the same places and writes the same date texts over and over. Equal places share one copy, and
// an equal date text is read once: its reading depends only on the text and on the date settings,
// which stay the same while one file's events are filled. The pool is needed only during the
// fill; what it handed out stays shared after it is gone.
#include "foundation/shared_texts.h"
#include "gedcom/date_record.h"

#include <QHash>
#include <QString>

class TdateInterpretor;

class EventTextPool {
public:
    // `text`, or an equal place handed out before.
    QString place(const QString &text) { return m_places.share(text); }
    // The reading of the date text `text` by `dates`, as dates.translate(text) gives it. Every call
    // on one pool must pass the same interpreter with the same settings.
    RdateRecord date(const QString &text, const TdateInterpretor &dates);

private:
    SharedTexts m_places;
    QHash<QString, RdateRecord> m_dates; // date text as the file has it -> its reading
};
