#pragma once
// Distinct texts in the order first met, found by their characters from a view into the line store
// (or into any string), so that a text met before costs no copy: only a text met for the first time
// is copied. Handing out the stored copy lets equal texts share one buffer (Qt strings share their
// characters between copies), which is how the model keeps the places, date texts and name parts a
// file repeats over and over. The index itself is needed only while texts are handed out.
#include "gedcom/store_line_view.h"

#include <QString>
#include <QtGlobal>

#include <vector>

class TextIndex {
public:
    struct Found {
        qsizetype position;
        bool added; // the text was met for the first time
    };
    // The position of the text equal to `text`, adding a copy of it when there is none.
    Found findOrAdd(StoreLineView text);
    // `text` as a string, sharing the characters of an equal text handed out before; an empty text
    // gives the null string.
    QString share(StoreLineView text) { return text.isEmpty() ? QString() : at(findOrAdd(text).position); }
    const QString &at(qsizetype position) const { return m_texts[size_t(position)]; }
    qsizetype count() const { return qsizetype(m_texts.size()); }

private:
    struct Slot {
        quint32 hash = 0;
        qint32 position = -1; // -1: free
    };
    void grow();

    std::vector<QString> m_texts;
    std::vector<Slot> m_slots; // open addressing; a power of two long, at most half used
};
