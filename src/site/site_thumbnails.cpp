/*
 * Keeps a per-folder record of the thumbnails this site wrote, so that thumbnails can share a
 * folder with the user's files without replacing them. The constructor loads the record. placeFor
 * picks a name, and keep and write mark names as used this run. finish then updates which pages
 * show each entry, drops stale entries, deletes thumbnails no page shows and rewrites or removes
 * the record. Ownership is decided by own, which compares the file's current hash with the
 * recorded one and caches the answer per name.
 */
#include "site/site_thumbnails.h"

#include "site/site_output.h"

#include "foundation/html_escape.h"
#include "foundation/text_file.h"
#include "foundation/ui_text.h"
#include "gedcom/line_store.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// More variants than this for one picture mean the folder is full of someone else's files.
constexpr int mostVariants = 99;

// Hex SHA-1 is 40 characters, the exact length load requires of a recorded hash.
QByteArray hashOf(const QByteArray &bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex(); }

// An unopenable file gives an empty hash, which never equals a 40-character recorded one, so such
// a file is never counted as owned.
QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(&file);
    return hash.result().toHex();
}

} // namespace

SiteThumbnails::SiteThumbnails(TsiteOutput &out, QString folder, QString page, QSet<QString> personPictures,
                               const TUI &ui)
    : m_out(out), m_folder(std::move(folder)), m_page(std::move(page)), m_personPictures(std::move(personPictures)),
      m_ui(ui)
{
    // Record fields are split on '|', so the page name must not hold one; an empty page becomes
    // "-" because load drops empty page fields.
    m_page.replace(u'|', u'_'); // the record's separator
    if (m_page.isEmpty())
        m_page = QStringLiteral("-");
    load();
}

// Only the last dot counts: "a.b.jpg" with 2 gives "a.b~2.jpg", and "photo" with 3 gives
// "photo~3".
QString SiteThumbnails::alternative(const QString &plain, int number)
{
    if (number <= 1)
        return plain;
    const qsizetype dot = plain.lastIndexOf(u'.');
    const QString stem = dot < 0 ? plain : plain.left(dot);
    return stem + u'~' + QString::number(number) + (dot < 0 ? QString() : plain.mid(dot));
}

// canonicalFilePath is empty for a path that does not exist, so a missing photo folder yields no
// names; backslashes are turned into slashes so Windows-style values also give their file part.
QSet<QString> SiteThumbnails::personPictures(const Tgedcom &store, const QString &photoFolder, const QString &imagesPath)
{
    QSet<QString> names;
    const QString photos = QFileInfo(photoFolder).canonicalFilePath();
    if (photos.isEmpty() || photos != QFileInfo(imagesPath).canonicalFilePath())
        return names;
    for (int i = 0; i < store.count(); ++i)
        if (store.getTagType(i) == QLatin1String("FILE"))
            if (const QString value = store.getTagValue(i).trimmed(); !value.isEmpty())
                names.insert(QFileInfo(QString(value).replace(u'\\', u'/')).fileName());
    return names;
}

QString SiteThumbnails::inFolder(const QString &name) const { return m_folder.isEmpty() ? name : m_folder + u'/' + name; }

QString SiteThumbnails::pathOf(const QString &name) const { return m_out.folder() + inFolder(name); }

void SiteThumbnails::load()
{
    const QString path = pathOf(recordName());
    // Without a record file the record stays empty, so no existing file counts as owned.
    if (!QFileInfo(path).isFile())
        return;
    const Result<QStringList> lines = TextFile::readLines(path);
    if (!lines)
        return; // an unreadable record: every file there counts as someone else's
    for (const QString &line : lines.value()) {
        // name|hash|page|page...; other lines (comments, damage) are passed over.
        const QStringList parts = line.split(u'|');
        // The header line written by finish fails here: its first field contains "//" and its
        // second is "SHA-1", not 40 characters; a name with '/' would point outside the folder.
        if (parts.size() < 3 || parts[0].isEmpty() || parts[1].size() != 40 || parts[0].contains(u'/'))
            continue;
        // A name listed twice merges: the later hash wins and the pages of both lines are kept
        // once each.
        Entry &entry = m_record[parts[0]];
        entry.hash = parts[1].toLatin1();
        for (qsizetype i = 2; i < parts.size(); ++i)
            if (!parts[i].isEmpty() && !entry.pages.contains(parts[i]))
                entry.pages << parts[i];
    }
}

bool SiteThumbnails::own(const QString &name)
{
    // A person's own picture is never owned, whatever the record says.
    if (m_personPictures.contains(name))
        return false;
    const auto checked = m_ownChecked.constFind(name);
    if (checked != m_ownChecked.constEnd())
        return *checked;
    const auto entry = m_record.constFind(name);
    // Only the first call per name hashes the file; later calls read the cached answer.
    const bool mine = entry != m_record.constEnd() && fileHash(pathOf(name)) == entry->hash;
    m_ownChecked.insert(name, mine);
    return mine;
}

QString SiteThumbnails::placeFor(const QString &plain)
{
    // Tries "x.jpg", "x~2.jpg" ... "x~99.jpg", skipping persons' pictures; the first name that is
    // free or owned is taken, else an empty name is returned.
    for (int number = 1; number <= mostVariants; ++number) {
        const QString name = alternative(plain, number);
        if (m_personPictures.contains(name))
            continue;
        const QFileInfo file(pathOf(name));
        // A dangling symlink does not exist but is still someone's entry, so it counts as taken.
        if ((!file.exists() && !file.isSymLink()) || own(name))
            return name;
    }
    return QString();
}

void SiteThumbnails::keep(const QString &name)
{
    // Reuses an existing owned thumbnail without rewriting it; being used, finish keeps it and
    // adds this page to it.
    if (own(name))
        m_used.insert(name);
}

bool SiteThumbnails::write(const QString &name, const QByteArray &jpeg)
{
    if (!m_out.writeBytes(inFolder(name), jpeg)) {
        // What was there stays as it was, record and all, until a run that can write it.
        if (own(name))
            m_used.insert(name);
        return false;
    }
    // Pages are not added here; finish adds the current page to every used entry.
    Entry &entry = m_record[name];
    entry.hash = hashOf(jpeg);
    m_ownChecked.insert(name, true);
    m_used.insert(name);
    m_changed = true;
    return true;
}

void SiteThumbnails::unreadable(const QString &path)
{
    const QString message = TUI::Format1(m_ui.getValue(QStringLiteral("PictureUnreadable")), HtmlEscape::name(path));
    if (!m_notices.contains(message))
        m_notices << message;
}

void SiteThumbnails::finish(bool removeUnused)
{
    // Each entry is used (gains this page), no longer owned (dropped from the record but left on
    // disk) or unused and owned (possibly removed).
    for (auto it = m_record.begin(); it != m_record.end();) {
        Entry &entry = it.value();
        const QString &name = it.key();
        if (m_used.contains(name)) {
            if (!entry.pages.contains(m_page)) {
                entry.pages << m_page;
                m_changed = true;
            }
            ++it;
            continue;
        }
        if (!own(name)) {
            // Gone, or no longer the bytes written (the user put a file of their own there).
            it = m_record.erase(it);
            m_changed = true;
            continue;
        }
        // Only entries that list this page are affected; when no page is left, both the file and
        // its entry go.
        if (removeUnused && entry.pages.removeAll(m_page) > 0) {
            m_changed = true;
            if (entry.pages.isEmpty()) {
                m_out.remove(inFolder(name));
                it = m_record.erase(it);
                continue;
            }
        }
        ++it;
    }
    // With nothing changed the record file is not rewritten.
    if (!m_changed)
        return;
    if (m_record.isEmpty()) {
        m_out.remove(inFolder(recordName()));
        return;
    }
    QStringList names = m_record.keys();
    // Sorted names give the same record file for the same content.
    std::sort(names.begin(), names.end());
    QStringList lines{QStringLiteral("// The thumbnails Tellavine wrote into this folder: name|SHA-1|pages showing it.")};
    for (const QString &name : names) {
        const Entry &entry = m_record[name];
        lines << name + u'|' + QString::fromLatin1(entry.hash) + u'|' + entry.pages.join(u'|');
    }
    m_out.write(inFolder(recordName()), lines.join(QStringLiteral("\r\n")));
}
