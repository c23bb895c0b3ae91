#pragma once
// The thumbnails of a site's "images/" folder. That folder may hold the user's own pictures too
// (it is a natural choice for the photo folder), so the site keeps a record, "KQthumbnails.txt" in
// the folder, of the thumbnails it wrote: each name with a hash of the bytes written and the pages
// that show it. A file counts as the site's own only while the record lists it and its bytes are
// still those written; every other file is left alone, and a thumbnail whose plain name is taken
// goes under the next free "~2", "~3", ... name. At the end of a run the thumbnails a page no longer
// shows (a person hidden now, a picture removed) are deleted, so that no earlier picture of a
// private person stays published.
#include "report/thumbnail_store.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class Tgedcom;
class TsiteOutput;
class TUI;

class SiteThumbnails : public ThumbnailStore {
public:
    // `out`: the site's writer; `folder`: the images folder inside its output folder ("images" or
    // "sub/images"; empty: the output folder itself); `page`: the page the thumbnails are made for (pages sharing a folder keep
    // their thumbnails apart); `personPictures`: file names of persons' own pictures inside that
    // folder, which are never replaced even when the record lists them.
    SiteThumbnails(TsiteOutput &out, QString folder, QString page, QSet<QString> personPictures, const TUI &ui);

    QString placeFor(const QString &plain) override;
    void keep(const QString &name) override;
    bool write(const QString &name, const QByteArray &jpeg) override;
    void unreadable(const QString &path) override;

    // Ends the run: with `removeUnused`, deletes this page's thumbnails of earlier runs that it
    // neither wrote nor showed now (only files whose bytes are still as written); then writes the
    // record, or deletes it when it lists nothing.
    void finish(bool removeUnused);
    // Pictures that could not be read, one message each.
    const QStringList &notices() const { return m_notices; }

    static QString recordName() { return QStringLiteral("KQthumbnails.txt"); }
    // "I1-1.jpg" with `number` 2 gives "I1-1~2.jpg".
    static QString alternative(const QString &plain, int number);
    // The persons' own pictures inside the images folder `imagesPath`: the file part of every FILE
    // value of `store` when the photo folder `photoFolder` is that folder (the report looks for
    // pictures there by that name only), else none.
    static QSet<QString> personPictures(const Tgedcom &store, const QString &photoFolder, const QString &imagesPath);

private:
    struct Entry {
        QByteArray hash; // hex SHA-1 of the bytes written
        QStringList pages;
    };
    QString inFolder(const QString &name) const; // relative to the output folder
    QString pathOf(const QString &name) const;
    bool own(const QString &name);
    void load();

    TsiteOutput &m_out;
    QString m_folder, m_page;
    QSet<QString> m_personPictures;
    const TUI &m_ui;
    QHash<QString, Entry> m_record;
    QHash<QString, bool> m_ownChecked; // name -> the file is the record's, looked at once a run
    QSet<QString> m_used;
    QStringList m_notices;
    bool m_changed = false;
};
