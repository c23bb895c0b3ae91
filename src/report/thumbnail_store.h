#pragma once
// Where a report puts the small copies of its pictures: a site's "images/" folder. The store says
// under which name a thumbnail may go (never over a file it did not write itself, nor over a
// person's own picture), writes it whole, and remembers which of its thumbnails the pages still use.
#include <QByteArray>
#include <QString>

class ThumbnailStore {
public:
    virtual ~ThumbnailStore() = default;
    // The name for the thumbnail whose plain name is `plain` ("I1-1.jpg"): the plain name when no
    // file of that name is there or the file there is a thumbnail of this store, else the first
    // such of "I1-1~2.jpg", "I1-1~3.jpg", ...; empty when none is free.
    virtual QString placeFor(const QString &plain) = 0;
    // The file `name` already there is shown as it is: a thumbnail of this store stays.
    virtual void keep(const QString &name) = 0;
    // Writes the thumbnail `name` whole; false on failure (the store reports it).
    virtual bool write(const QString &name, const QByteArray &jpeg) = 0;
    // The picture `path` could not be read, so its person is shown without it.
    virtual void unreadable(const QString &path) = 0;
};
