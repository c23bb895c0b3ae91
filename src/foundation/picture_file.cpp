#include "foundation/picture_file.h"

#include "foundation/html_escape.h"
#include "foundation/save_file.h"
#include "foundation/ui_text.h"

#include <QImage>
#include <QPainter>
#include <QSaveFile>

namespace PictureFile {

namespace {
// Checked before the image is allocated: a picture beyond the cap is never begun.
bool fits(QSize size) { return !size.isEmpty() && qint64(size.width()) * size.height() <= largestPixels; }
} // namespace

Status write(const Picture &picture, const std::function<void(QPainter &)> &draw, const TUI &ui, const QString &where)
{
    const QSize size = picture.size;
    const auto resourceError = [&] {
        return Status::failure(TUI::Format1(ui.getValue(QStringLiteral("ResourceError")), where) + u' ' +
                               TUI::FormatN(ui.getValue(QStringLiteral("PictureSize")),
                                            {QString::number(size.width()), QString::number(size.height()),
                                             QString::number(largestPixels)}));
    };
    if (!fits(size))
        return resourceError();
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return resourceError();
    if (picture.dotsPerMeter > 0) {
        image.setDotsPerMeterX(picture.dotsPerMeter);
        image.setDotsPerMeterY(picture.dotsPerMeter);
    }
    {
        QPainter painter(&image);
        draw(painter);
    }
    // The encoder writes as it goes; the file takes the old one's place only once it is complete.
    QSaveFile file(picture.path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, picture.format) || !SaveFile::commit(file))
        return Status::failure(TUI::Format1(ui.getValue(QStringLiteral("FileWriteError")), HtmlEscape::name(picture.path)));
    return Status();
}

} // namespace PictureFile
