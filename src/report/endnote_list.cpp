/*
 * Finds or appends the endnote for a line by linear search, so positions follow first citation and
 * later citing lines are ignored.
 */
#include "report/endnote_list.h"

int TendnoteList::addEntry(int gedcomIndex, const QString &referee, int citingLine)
{
    int at = 0;
    while (at < count() && m_entries[size_t(at)].gedcomIndex != gedcomIndex)
        ++at;
    if (at == count())
        m_entries.push_back(TendnoteEntry{gedcomIndex, citingLine, {}});
    if (!referee.isEmpty())
        m_entries[size_t(at)].referees << referee;
    return at;
}
