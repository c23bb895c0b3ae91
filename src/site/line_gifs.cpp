/*
 * Draws the diagonal line GIFs of timeline pages in memory with giflib and writes them through the
 * site output. The prefix of a name gives the direction and its digits give the side, so `sideOf`
 * and `imageBytes` read back what `imageName` put in. `replaceImages` first deletes every matching
 * file in the output folder, then writes the requested ones.
 */
#include "site/line_gifs.h"

#include "site/site_output.h"

#include "foundation/picture_file.h"

#include <QDir>
#include <QRegularExpression>

#include <gif_lib.h>

#include <vector>

namespace LineGifs {

namespace {

const QRegularExpression &imageNamePattern()
{
    // The pattern is anchored and case-sensitive, so "lbro5.gif" is not a line picture and is
    // never deleted.
    static const QRegularExpression pattern(QStringLiteral("^(LBRO|LORB)([0-9]+)\\.GIF$"));
    return pattern;
}

// Side and line colour of every picture; the palette is the 256 colours of an 8-bit picture with
// white (the background, made transparent) first and the line's grey second.
constexpr int defaultSide = 50;
constexpr int background = 0, line = 1;

// The giflib output callback: UserData is the QByteArray passed to EGifOpen. Returning count
// reports that every byte was taken.
int appendBytes(GifFileType *gif, const GifByteType *bytes, int count)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(bytes), count);
    return count;
}

} // namespace

QString imageName(bool rightDown, int height)
{
    return (rightDown ? QStringLiteral("LBRO") : QStringLiteral("LORB")) + QString::number(height) + QStringLiteral(".GIF");
}

bool isImageName(const QString &name) { return imageNamePattern().match(name).hasMatch(); }

int sideOf(const QString &name)
{
    bool ok = false;
    // `mid(4)` skips the prefix: "LBRO12.GIF" becomes "12.GIF", whose part before the dot gives
    // 12.
    const int side = name.mid(4).section(u'.', 0, 0).toInt(&ok);
    // The product is taken in 64 bits so that it cannot overflow; a side of 10,000 gives
    // 100,000,000 pixels, checked against the picture cap.
    const bool fits = ok && side >= 1 && qint64(side) * side <= PictureFile::largestPixels;
    return fits ? side : defaultSide;
}

QByteArray imageBytes(const QString &name)
{
    const int side = sideOf(name);
    const bool rightDown = name.startsWith(QLatin1String("LBRO"));
    QByteArray bytes;
    int error = 0;
    GifFileType *gif = EGifOpen(&bytes, appendBytes, &error);
    if (!gif)
        return QByteArray();
    GifColorType colors[256] = {};
    colors[background] = {255, 255, 255};
    colors[line] = {128, 128, 128};
    ColorMapObject *palette = GifMakeMapObject(256, colors);
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, background};
    GifByteType extension[4];
    const size_t extensionLength = EGifGCBToExtension(&control, extension);
    EGifSetGifVersion(gif, true); // transparency needs the graphics control block of GIF89a
    bool ok = palette && EGifPutScreenDesc(gif, side, side, 8, background, palette) == GIF_OK &&
              EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(extensionLength), extension) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, side, side, false, nullptr) == GIF_OK;
    // Row by row: only one row is ever held, whatever the side.
    std::vector<GifPixelType> row(size_t(side), background);
    for (int y = 0; ok && y < side; ++y) {
        // Going down, the line pixel moves right for "LBRO" and left otherwise: with a side of 3,
        // the x positions are 0, 1, 2 or 2, 1, 0.
        const int x = rightDown ? y : side - 1 - y;
        row[size_t(x)] = line;
        ok = EGifPutLine(gif, row.data(), side) == GIF_OK;
        // The pixel is reset so the next row starts as all background again.
        row[size_t(x)] = background;
    }
    // The file is closed even after a failed step, so the encoder is always freed; the result
    // counts only if both the writing and the closing succeeded.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    GifFreeMapObject(palette);
    return ok ? bytes : QByteArray();
}

void replaceImages(TsiteOutput &output, const QStringList &names)
{
    const QDir folder(output.folder());
    for (const QString &file : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        if (isImageName(file))
            output.remove(file);
    for (const QString &name : names) {
        const QByteArray bytes = imageBytes(name);
        if (bytes.isEmpty())
            output.writeFailed(name);
        else
            output.writeBytes(name, bytes);
    }
}

} // namespace LineGifs
