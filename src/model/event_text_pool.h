#pragma once
// What the events of one file repeat, kept once while the file's events are filled: a file names
// the same places and writes the same date texts over and over. Equal places share one copy, and
// an equal date text is read once: its reading depends only on the text and on the date settings,
// which stay the same while one file's events are filled. The pool is needed only during the
// fill; what it handed out stays shared after it is gone.
//
// Texts are looked up by a view into the line store, so a text met before costs no copy: only a
// text met for the first time is copied out of the store.
#include "gedcom/date_record.h"
#include "gedcom/store_line_view.h"

#include <QString>
#include <QtGlobal>

#include <vector>

class TdateInterpretor;

class EventTextPool {
public:
    // `text` as a string, sharing the characters of an equal place handed out before.
    QString place(StoreLineView text);
    // The reading of the date text `text` by `dates`, as dates.translate(text) gives it. Every call
    // on one pool must pass the same interpreter with the same settings. The reference holds until
    // the next call.
    const RdateRecord &date(StoreLineView text, const TdateInterpretor &dates);

private:
    // Distinct texts in the order first met, found by their characters through an open-addressing
    // table of their positions.
    class TextIndex {
    public:
        // Position of the text equal to `text`, or -1; `hash` is hashOf(text).
        qsizetype find(StoreLineView text, quint32 hash) const;
        // Adds `text` (not yet in the index) and returns its position.
        qsizetype add(StoreLineView text, quint32 hash);
        const QString &at(qsizetype position) const { return m_texts[size_t(position)]; }
        static quint32 hashOf(StoreLineView text);

    private:
        struct Slot {
            quint32 hash = 0;
            qint32 position = -1; // -1: free
        };
        void grow();

        std::vector<QString> m_texts;
        std::vector<Slot> m_slots; // a power of two long, at most half used
    };

    TextIndex m_places;
    TextIndex m_dateTexts;
    std::vector<RdateRecord> m_readings; // reading of m_dateTexts' text at the same position
};
