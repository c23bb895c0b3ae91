#pragma once
// What the events of one file repeat, kept once while the file's events are filled: a file names
// the same places and writes the same date texts over and over. Equal places share one copy, and
// an equal date text is read once: its reading depends only on the text and on the date settings,
// which stay the same while one file's events are filled. The pool is needed only during the
// fill; what it handed out stays shared after it is gone. Texts are looked up by a view into the
// line store, so a text met before costs no copy.
#include "gedcom/date_record.h"
#include "model/text_index.h"

#include <vector>

class TdateInterpretor;

class EventTextPool {
public:
    // `text` as a string, sharing the characters of an equal place handed out before.
    QString place(StoreLineView text) { return m_places.share(text); }
    // The reading of the date text `text` by `dates`, as dates.translate(text) gives it. Every call
    // on one pool must pass the same interpreter with the same settings. The reference holds until
    // the next call.
    const RdateRecord &date(StoreLineView text, const TdateInterpretor &dates);

private:
    TextIndex m_places;
    TextIndex m_dateTexts;
    std::vector<RdateRecord> m_readings; // reading of m_dateTexts' text at the same position
};
