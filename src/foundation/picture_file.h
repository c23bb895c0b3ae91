#pragma once
// Every picture the program writes (a chart, a nearby family, a site's background picture) goes
// through here: its size is held to one cap before anything is allocated or drawn, it is drawn into
// an image, encoded, and written whole, so that a failed or killed write leaves the old file as it
// was (never an empty or cut-off one).
#include "foundation/result.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class TUI;

namespace PictureFile {

// The most pixels a picture may have: 100 million (400 MB at four bytes a pixel). A larger one is
// refused with a message instead of failing for lack of memory part-way.
inline constexpr qint64 largestPixels = 100'000'000;

struct Picture {
    QString path;
    const char *format = "PNG"; // as QImage writes it: "PNG", "JPG"
    QSize size;
    int dotsPerMeter = 0; // the resolution text is measured at when drawn in points; 0: the image's own
};

// Draws `picture` with `draw` (onto a blank image of its size; `draw` fills the background) and
// writes it in place of the old file. On failure the old file stays, and the message comes from
// `ui`: "ResourceError" about `where` followed by "PictureSize" with the size, when the picture is
// beyond the cap or cannot be made (nothing drawn then); "FileWriteError" naming the file when it
// cannot be written whole. Messages are HTML, as the catalogue's texts are.
Status write(const Picture &picture, const std::function<void(QPainter &)> &draw, const TUI &ui, const QString &where);
// The same picture encoded into `bytes` instead of a file (`picture.path` is not used), for a writer
// that places its files itself. The same messages, less the file's.
Status encode(const Picture &picture, const std::function<void(QPainter &)> &draw, const TUI &ui, const QString &where,
              QByteArray &bytes);

} // namespace PictureFile
