// Up to two pictures beside a person's name: small JPEG copies in the site's "images/" folder,
// made again when the picture or the GEDCOM file is newer than the copy, under a name the
// thumbnail store gives.
#include "report/report.h"

#include "report/photo_list.h"
#include "report/thumbnail_store.h"

#include "foundation/html_escape.h"
#include "gedcom/line_store.h"
#include "model/individual.h"
#include "settings/globals.h"

#include <QFileInfo>

namespace {

struct Picture {
    QString target;
    QString title;
    QSize size;
};

} // namespace

void Treport::fillphotoLists(const QString &photoDirectory)
{
    if (m_context.photoFiles)
        m_context.photoFiles->fill(photoDirectory);
    if (m_context.imageFiles)
        m_context.imageFiles->fill(m_context.imagesFolder);
}

bool Treport::thumbnail(const QString &file, QString &target, QSize &size)
{
    TphotoList *photos = m_context.photoFiles;
    TphotoList *images = m_context.imageFiles;
    ThumbnailStore *store = m_context.thumbnails;
    const QString source = QFileInfo(QString(file).replace(u'\\', u'/')).fileName();
    if (!photos || !photos->contains(source)) {
        // Without the picture itself only a copy already there can be shown.
        if (!images || !images->contains(target))
            return false;
        size = Thumbnails::pictureSize(m_context.imagesFolder + target);
        if (size.isValid() && store)
            store->keep(target);
        return size.isValid();
    }
    // A file of the plain name that is not one of the store's thumbnails (the user's own photo
    // there, say) is never replaced: the thumbnail takes another name.
    if (store && (target = store->placeFor(target)).isEmpty())
        return false;
    const QString targetPath = m_context.imagesFolder + target;
    const bool haveCopy = images && images->contains(target);
    const QDateTime copyTime = haveCopy ? images->modified(target) : QDateTime();
    const bool current = haveCopy && copyTime > photos->modified(source)
                         && (!m_context.gedcomModified.isValid() || copyTime > m_context.gedcomModified);
    if (current) {
        size = Thumbnails::pictureSize(targetPath);
        if (size.isValid()) {
            if (store)
                store->keep(target);
            return true;
        }
    }
    QString folder = globals().reportPhotoDir;
    folder.replace(u'\\', u'/');
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    const Thumbnails::Jpeg jpeg = Thumbnails::make(folder + source);
    if (!jpeg.size.isValid()) {
        if (store)
            store->unreadable(folder + source);
        return false;
    }
    if (!store || !store->write(target, jpeg.bytes)) {
        // The copy that was there stays; the page shows it rather than nothing.
        size = haveCopy ? Thumbnails::pictureSize(targetPath) : QSize();
        if (size.isValid() && store)
            store->keep(target);
        return size.isValid();
    }
    size = jpeg.size;
    if (images)
        images->set(target, QFileInfo(targetPath).lastModified());
    return true;
}

QString Treport::IncludePhotoReference(const Tindividual *person)
{
    if (!person || !HTMLstyle() || !(includeItems() & ReportItems::photos) || m_context.imagesFolder.isEmpty())
        return QString();
    const Tgedcom &store = m_context.store;
    QList<Picture> pictures;
    const QList<int> objects = store.locateAllTags(person->GedcomIndex, u"OBJE");
    for (int i = 0; i < objects.size() && pictures.size() < 2; ++i) {
        const QString file = store.getTag(objects[i], u"FILE").trimmed();
        if (file.isEmpty() || !Thumbnails::convertible(file))
            continue;
        Picture picture;
        picture.target = Thumbnails::targetName(person->ID, i + 1);
        picture.title = store.getTag(objects[i], u"TITL").trimmed();
        if (thumbnail(file, picture.target, picture.size))
            pictures << picture;
    }
    if (pictures.size() == 2 && pictures[1].size.height() >= pictures[0].size.height())
        std::swap(pictures[0], pictures[1]);
    QString result;
    for (const Picture &p : pictures) {
        result += QStringLiteral("<img");
        if (!p.title.isEmpty())
            result += QStringLiteral(" title=\"") + HtmlEscape::text(p.title) + u'"';
        result += QStringLiteral(" src=\"images/") + HtmlEscape::text(p.target) + QStringLiteral("\" align=\"right\" width=")
                  + QString::number(p.size.width()) + QStringLiteral(" height=") + QString::number(p.size.height()) + u'>';
    }
    return result;
}
