#include "report/photo_list.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <cmath>

void TphotoList::fill(const QString &folder)
{
    m_files.clear();
    if (folder.isEmpty())
        return;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
    for (const QFileInfo &file : files)
        m_files.insert(file.fileName(), file.lastModified());
}

namespace Thumbnails {

QString targetName(const QString &id, int number)
{
    QString safe;
    bool replaced = false;
    for (const QChar c : id) {
        const bool plain = (c.isLetterOrNumber() && c.unicode() < 128) || c == u'-' || c == u'_';
        safe += plain ? c : QChar(u'_');
        replaced = replaced || !plain;
    }
    // A plain name never holds ".", so a hashed name cannot meet one either.
    if (replaced)
        safe += u'.' + QString::fromLatin1(QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    return safe + u'-' + QString::number(number) + QStringLiteral(".jpg");
}

bool convertible(const QString &fileName)
{
    static const QStringList extensions = {QStringLiteral("JPG"), QStringLiteral("PNG"), QStringLiteral("GIF"),
                                           QStringLiteral("BMP")};
    return extensions.contains(QFileInfo(fileName).suffix().toUpper());
}

QSize pictureSize(const QString &path)
{
    // The reader knows each format's header and stops on a damaged one.
    QImageReader reader(path);
    return reader.canRead() ? reader.size() : QSize();
}

Jpeg make(const QString &source)
{
    QImageReader reader(source);
    reader.setAutoTransform(true);
    // Decoded straight at the thumbnail's size where the format allows it (JPEG does): a camera
    // picture is then never held whole, and pictures beyond the reader's memory limit still give one.
    const QSize stored = reader.size();
    if (stored.isValid()) {
        const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
        const QSize shown = turned ? stored.transposed() : stored;
        const double scale = std::min(double(maxWidth) / shown.width(), double(maxHeight) / shown.height());
        if (scale < 1) {
            const QSize target(std::max(1, int(std::lround(stored.width() * scale))),
                               std::max(1, int(std::lround(stored.height() * scale))));
            reader.setScaledSize(target);
        }
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // A reader that cannot scale while decoding, or a size unknown beforehand: scale now.
    const double scale = std::min(double(maxWidth) / image.width(), double(maxHeight) / image.height());
    if (scale < 1)
        image = image.scaled(std::max(1, int(std::lround(image.width() * scale))),
                             std::max(1, int(std::lround(image.height() * scale))), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(jpegQuality);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        return {};
    return {buffer.data(), image.size()};
}

} // namespace Thumbnails
