/*
 * Keeps the names sorted without regard to case. position binary-searches m_names, and update
 * inserts at the found place or removes the match, so update, contains and loadFrom keep one entry
 * per name whatever its case. loadFrom trims each line, and update drops the empty ones.
 */
#include "checks/known_errors.h"

#include "foundation/text_file.h"

#include <QFile>

#include <algorithm>

qsizetype TknownErrorsList::position(const QString &name, bool &found) const
{
    // This comparator must match the list's order: "X#3" and "x#3" find each other, so the
    // spelling added first stays.
    const auto less = [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    const auto it = std::lower_bound(m_names.cbegin(), m_names.cend(), name, less);
    found = it != m_names.cend() && it->compare(name, Qt::CaseInsensitive) == 0;
    return it - m_names.cbegin();
}

void TknownErrorsList::update(const QString &name, bool ticked)
{
    if (name.isEmpty())
        return;
    bool found = false;
    const qsizetype at = position(name, found);
    if (ticked && !found)
        m_names.insert(at, name);
    else if (!ticked && found)
        m_names.removeAt(at);
}

bool TknownErrorsList::contains(const QString &name) const
{
    bool found = false;
    position(name, found);
    return found;
}

bool TknownErrorsList::loadFrom(const QString &path)
{
    m_names.clear();
    const Result<QStringList> read = TextFile::readLines(path);
    if (!read)
        return false;
    for (const QString &line : read.value())
        update(line.trimmed(), true);
    return true;
}

bool TknownErrorsList::writeTo(const QString &path) const
{
    // A file that is already missing counts as success; a failed remove gives false.
    if (m_names.isEmpty())
        return !QFile::exists(path) || QFile::remove(path);
    return bool(TextFile::writeLines(path, m_names));
}
