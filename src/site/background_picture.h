#pragma once
// The background picture of the charts drawn as pictures on their web page: the paint box's size
// filled with the background colour, the tree colours when chosen, and every connection in its
// colour. Saved by the file's extension as JPEG or PNG; a picture larger than the cap of every
// picture (PictureFile::largestPixels) is refused with a message instead of failing for lack of
// memory.
#include "foundation/colors.h"
#include "tableau/tree_colors.h"

#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class TUI;
class TsiteOutput;
class TtableauArea;

namespace BackgroundPicture {

// The tree colours (see tableau/tree_colors.h), drawn beneath the lines.
using ::TreeColors;
using ::drawTreeColors;

// Writes the picture to `path`; false with `error` set from `ui`: "ResourceError" with the size when
// the picture is too large or cannot be made, "FileWriteError" naming the file when it cannot be
// written whole (the old file then stays). An extension other than ".JPG" or ".PNG" (in any case)
// writes nothing and succeeds.
bool write(const TtableauArea &tableau, const TreeColors &colors, const QString &path, const TUI &ui, QString &error);

// A site's picture `name` (relative to the output folder) of `size` pixels, drawn by `draw` (which
// fills the background), written through `out`. By the extension as JPEG or PNG (in any case),
// else nothing. A picture that cannot be made is recorded in `out` as "ResourceError" with the
// size; the site's other files are written all the same. False when nothing was written.
bool writeInto(TsiteOutput &out, const QString &name, QSize size, const std::function<void(QPainter &)> &draw,
               const TUI &ui);

// Deletes the pictures an earlier build left under the run-stamped names of `stem` in the folder
// `folder` (relative to the output folder, empty for itself): only files named `stem`, one or
// more digits and the extension `extension`, compared without case; no symbolic link is followed.
void removeStamped(TsiteOutput &out, const QString &folder, const QString &stem, const QString &extension);

} // namespace BackgroundPicture
