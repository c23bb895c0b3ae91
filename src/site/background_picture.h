#pragma once
// The background picture of the charts drawn as pictures on their web page: the paint box's size
// filled with the background colour, the tree colours when chosen, and every connection in its
// colour. Saved by the file's extension as JPEG or PNG; a picture larger than the cap of every
// picture (PictureFile::largestPixels) is refused with a message instead of failing for lack of
// memory.
#include "foundation/colors.h"
#include "tableau/tree_colors.h"

#include <QString>

class QPainter;
class TUI;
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

} // namespace BackgroundPicture
