// The timelines' diagonal line pictures: what each GIF holds, and that replacing them deletes only
// the line pictures of the output folder.
#include "site/line_gifs.h"

#include "site/site_output.h"

#include "foundation/ui_text.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gif_lib.h>

namespace {

// The picture as a browser sees it: read by Qt where its GIF reader is installed, else decoded by
// giflib with the transparent colour made fully transparent.
QImage decode(const QByteArray &bytes)
{
    // Qt's own GIF reader is used when the plugin is there, converted to ARGB32 so pixels compare
    // the same way as the giflib path below.
    if (QImageReader::supportedImageFormats().contains("gif"))
        return QImage::fromData(bytes, "GIF").convertToFormat(QImage::Format_ARGB32);
    // Read state for giflib's input callback: the whole file and how far it has been consumed.
    struct Source {
        QByteArray bytes;
        int at = 0;
    } source{bytes};
    // Copies at most the bytes still unread, so a short or cut-off file ends the read instead of
    // running past the buffer; the count returned is what giflib sees as read.
    const auto read = [](GifFileType *gif, GifByteType *to, int count) {
        auto *s = static_cast<Source *>(gif->UserData);
        count = std::min(count, int(s->bytes.size()) - s->at);
        memcpy(to, s->bytes.constData() + s->at, size_t(count));
        s->at += count;
        return count;
    };
    int error = 0;
    GifFileType *gif = DGifOpen(&source, read, &error);
    // Anything that does not open, does not decode, or holds other than exactly one image gives a
    // null QImage, so the size check in the caller fails.
    if (!gif || DGifSlurp(gif) != GIF_OK || gif->ImageCount != 1) {
        DGifCloseFile(gif, &error);
        return QImage();
    }
    // The graphics control block of image 0 carries the transparent colour index that the pixels
    // are compared with.
    GraphicsControlBlock control;
    DGifSavedExtensionToGCB(gif, 0, &control);
    QImage image(gif->SWidth, gif->SHeight, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The raster holds one palette index per pixel, row after row of width pixels, and
            // each index is looked up in the global colour map.
            const int index = gif->SavedImages[0].RasterBits[y * image.width() + x];
            const GifColorType c = gif->SColorMap->Colors[index];
            // Pixels of the transparent index get alpha 0, the way a browser shows them; all
            // others are opaque.
            image.setPixel(x, y, qRgba(c.Red, c.Green, c.Blue, index == control.TransparentColor ? 0 : 255));
        }
    DGifCloseFile(gif, &error);
    return image;
}

// An unreadable file gives empty bytes, which no comparison with "OLD" or a decoded size can
// mistake for success.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(LineGifs, ASquareOfTheNamedSideWithAGreyDiagonalOnATransparentGround)
{
    struct Row {
        const char *name;
        int side;
        bool rightDown;
    };
    // The number after the prefix is the side in pixels; a name with no number, zero or a number
    // past the cap gets a 50-pixel square.
    const Row rows[] = {
        {"LBRO12.GIF", 12, true}, {"LORB7.GIF", 7, false}, {"LBRO1.GIF", 1, true},
        {"LBROxx.GIF", 50, true},  // no number
        {"LORB0.GIF", 50, false},  // no picture has no side
        {"LBRO99999.GIF", 50, true}, // beyond the cap of every picture
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray bytes = LineGifs::imageBytes(QString::fromLatin1(row.name));
        // Only the 89a header can carry the transparency the test reads back.
        EXPECT_TRUE(bytes.startsWith("GIF89a")) << "transparency needs GIF89a";
        const QImage image = decode(bytes);
        ASSERT_EQ(image.size(), QSize(row.side, row.side));
        int wrong = 0;
        for (int y = 0; y < row.side; ++y)
            for (int x = 0; x < row.side; ++x) {
                // "LBRO" draws from top left to bottom right (x == y); "LORB" the other way, so
                // for side 7 row 0 has its pixel at x 6.
                const bool onLine = x == (row.rightDown ? y : row.side - 1 - y);
                const QRgb expected = onLine ? qRgba(128, 128, 128, 255) : 0;
                const QRgb seen = image.pixel(x, y);
                // A line pixel must be exactly opaque grey; off the line only the alpha is
                // checked, since the RGB of a transparent pixel does not show.
                if ((onLine && seen != expected) || (!onLine && qAlpha(seen) != 0))
                    ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(LineGifs, ReplacingDeletesOnlyFormerLinePicturesAndWritesTheRestPastAFailure)
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    // A folder made at out/LBRO12.GIF is where the first picture must go, so writing that picture
    // has to fail.
    ASSERT_TRUE(root.mkpath(QStringLiteral("out/LBRO12.GIF")) && root.mkpath(QStringLiteral("outside")));
    // Names that only resemble line pictures: letters after the prefix, an extra suffix, the
    // prefix not at the start, a lower-case extension, no number, and a file of another kind. All
    // must survive.
    const QStringList kept = {QStringLiteral("LBROnotes.GIF"), QStringLiteral("LBRO12.GIF.bak"),
                              QStringLiteral("xLBRO3.GIF"),     QStringLiteral("LORB3.gif"),
                              QStringLiteral("LORB.GIF"),       QStringLiteral("KQchartGL.htm")};
    // LBRO30 and LORB5 are real former line pictures, written alongside, and must be gone
    // afterwards.
    for (const QString &name : kept + QStringList{QStringLiteral("LBRO30.GIF"), QStringLiteral("LORB5.GIF")}) {
        QFile f(root.filePath(QStringLiteral("out/") + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("OLD");
    }
    QFile outside(root.filePath(QStringLiteral("outside/LBRO4.GIF")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    // A line picture in the folder that is a link to a file outside; deleting old pictures must
    // not remove the file it points at.
    ASSERT_TRUE(QFile::link(outside.fileName(), root.filePath(QStringLiteral("out/LBRO4.GIF"))));
    TUI ui;
    // The English catalogue supplies the FileWriteError text that the expected error is built
    // from.
    ui.LoadFromFile(QStringLiteral(TELLAVINE_DATA_DIR "/languages/english/UID.EN"));
    TsiteOutput output(root.filePath(QStringLiteral("out")), ui);

    // A folder stands where the first picture goes: that write fails, the second still happens.
    LineGifs::replaceImages(output, {QStringLiteral("LBRO12.GIF"), QStringLiteral("LORB8.GIF")});

    // Only the second picture counts as written; the first failed but did not stop the rest.
    EXPECT_EQ(output.written(), QStringList{QStringLiteral("LORB8.GIF")});
    EXPECT_EQ(decode(fileBytes(root.filePath(QStringLiteral("out/LORB8.GIF")))).size(), QSize(8, 8));
    // One error, the catalogue text with the blocked path filled in.
    EXPECT_EQ(output.errors(), QStringList{TUI::Format1(ui.getValue(QStringLiteral("FileWriteError")),
                                                        root.filePath(QStringLiteral("out/LBRO12.GIF")))});
    for (const QString &name : kept)
        EXPECT_EQ(fileBytes(root.filePath(QStringLiteral("out/") + name)), QByteArray("OLD")) << qPrintable(name);
    EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("out/LBRO30.GIF"))));
    EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("out/LORB5.GIF"))));
    EXPECT_TRUE(QFile::exists(outside.fileName())) << "a link is not followed out of the folder";
}

} // namespace
