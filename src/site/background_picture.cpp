/*
 * Draws the background pictures of charts and manages their files. write paints the chart's
 * background colour, its tree colours and its connection lines, and has PictureFile write them to
 * a path. writeInto has the drawing encoded to bytes and writes them through the site output,
 * where any failure is recorded. Both choose JPEG or PNG from the file's extension through
 * formatOf and make no picture for any other extension. removeStamped deletes the run-stamped
 * copies an earlier build left in an output folder.
 */
#include "site/background_picture.h"

#include "site/site_output.h"

#include "foundation/picture_file.h"
#include "platform/text_metrics.h"
#include "tableau/tableau_area.h"
#include "tableau/tableau_node.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>

namespace BackgroundPicture {

namespace {
QColor qcolor(Colors::Color c) { return QColor(Colors::red(c), Colors::green(c), Colors::blue(c)); }

const char *formatOf(const QString &name)
{
    // This takes the text after the last dot, upper-cased: "chart.Jpg" gives "JPG". A name without
    // a dot yields the whole name, which matches neither format, and "jpeg" also gets no format.
    const QString extension = name.section(u'.', -1).toUpper();
    return extension == QLatin1String("JPG") ? "JPG" : extension == QLatin1String("PNG") ? "PNG" : nullptr;
}
} // namespace

bool write(const TtableauArea &tableau, const TreeColors &colors, const QString &path, const TUI &ui, QString &error)
{
    const char *format = formatOf(path);
    // Here an unknown extension counts as success, whereas writeInto returns false for it.
    if (!format)
        return true;
    const auto draw = [&](QPainter &painter) {
        painter.fillRect(QRect(QPoint(0, 0), tableau.paintSize), qcolor(tableau.bgColor));
        drawTreeColors(painter, tableau, colors);
        for (const TdrawConnection *c : tableau.connections) {
            // A highlighted connection ignores its own colour and strength and is drawn in the
            // highlight colour at 13 pixels. Other connections get at least 1 pixel, even with
            // strength 0.
            const bool highlight = c->connectType == ctHighlight;
            QPen pen(highlight ? qcolor(tableau.highlightColor()) : qcolor(c->color));
            pen.setWidth(highlight ? 13 : std::max(1, c->strength));
            painter.setPen(pen);
            // A left-table connection is an open bracket: from (xP1, yP) across to xP, down to yP1
            // and back to xP1.
            if (c->connectType == ctLeftTable)
                painter.drawPolyline(QPolygon({QPoint(c->xP1, c->yP), QPoint(c->xP, c->yP), QPoint(c->xP, c->yP1),
                                               QPoint(c->xP1, c->yP1)}));
            else
                painter.drawLine(c->xP, c->yP, c->xP1, c->yP1);
        }
    };
    const Status written = PictureFile::write({path, format, tableau.paintSize}, draw, ui, QStringLiteral("MakeHTMLbackground"));
    error = written.error();
    return written.ok();
}

bool writeInto(TsiteOutput &out, const QString &name, QSize size, const std::function<void(QPainter &)> &draw,
               const TUI &ui)
{
    const char *format = formatOf(name);
    if (!format)
        return false;
    QByteArray bytes;
    const Status made = PictureFile::encode({name, format, size, TextFonts::dotsPerMeter}, draw, ui,
                                            QStringLiteral("MakeHTMLbackground"), bytes);
    if (!made) {
        out.fail(made.error());
        return false;
    }
    // Only a successfully encoded picture reaches the output; the result is whether `out` wrote
    // the bytes.
    return out.writeBytes(name, bytes);
}

void removeStamped(TsiteOutput &out, const QString &folder, const QString &stem, const QString &extension)
{
    // Stem and extension are escaped so that their dots match literally. With stem "bg" and
    // extension "png", "bg17.png" and "BG3.PNG" match, but "bg.png" and "bg17.png.bak" do not.
    const QRegularExpression stamped(QStringLiteral("^") + QRegularExpression::escape(stem) + QStringLiteral("\\d+\\.") +
                                         QRegularExpression::escape(extension) + u'$',
                                     QRegularExpression::CaseInsensitiveOption);
    const QString path = folder.isEmpty() ? out.folder() : out.folderPathOf(folder);
    if (path.isEmpty())
        return;
    // The names handed to `out` are relative to the output folder, so the subfolder is put in
    // front with exactly one slash between.
    const QString prefix = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
    for (const QString &file : QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        if (stamped.match(file).hasMatch())
            out.remove(prefix + file);
}

} // namespace BackgroundPicture
