#include "foundation/picture_file.h"

#include "foundation/html_escape.h"
#include "foundation/save_file.h"
#include "foundation/ui_text.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

namespace PictureFile {

namespace {
// Checked before the image is allocated: a picture beyond the cap is never begun.
bool fits(QSize size) { return !size.isEmpty() && qint64(size.width()) * size.height() <= largestPixels; }

// Draws the picture into an image; a null image, with the message in `error`, when it is beyond
// the cap or cannot be allocated.
QImage drawn(const Picture &picture, const std::function<void(QPainter &)> &draw, const TUI &ui, const QString &where,
             Status &error)
{
    const QSize size = picture.size;
    QImage image;
    if (fits(size))
        image = QImage(size, QImage::Format_RGB32);
    if (image.isNull()) {
        error = Status::failure(TUI::Format1(ui.getValue(QStringLiteral("ResourceError")), where) + u' ' +
                                TUI::FormatN(ui.getValue(QStringLiteral("PictureSize")),
                                             {QString::number(size.width()), QString::number(size.height()),
                                              QString::number(largestPixels)}));
        return image;
    }
    if (picture.dotsPerMeter > 0) {
        image.setDotsPerMeterX(picture.dotsPerMeter);
        image.setDotsPerMeterY(picture.dotsPerMeter);
    }
    {
        QPainter painter(&image);
        draw(painter);
    }
    return image;
}
} // namespace

Status write(const Picture &picture, const std::function<void(QPainter &)> &draw, const TUI &ui, const QString &where)
{
    Status error;
    const QImage image = drawn(picture, draw, ui, where, error);
    if (image.isNull())
        return error;
    // The encoder writes as it goes; the file takes the old one's place only once it is complete.
    QSaveFile file(picture.path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, picture.format) || !SaveFile::commit(file))
        return Status::failure(TUI::Format1(ui.getValue(QStringLiteral("FileWriteError")), HtmlEscape::name(picture.path)));
    return Status();
}

Status encode(const Picture &picture, const std::function<void(QPainter &)> &draw, const TUI &ui, const QString &where,
              QByteArray &bytes)
{
    bytes.clear();
    Status error;
    const QImage image = drawn(picture, draw, ui, where, error);
    if (image.isNull())
        return error;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, picture.format)) {
        bytes.clear();
        return Status::failure(TUI::Format1(ui.getValue(QStringLiteral("ResourceError")), where));
    }
    return Status();
}

} // namespace PictureFile
