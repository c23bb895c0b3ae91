#include "site/background_picture.h"

#include "foundation/picture_file.h"
#include "tableau/tableau_area.h"
#include "tableau/tableau_node.h"

#include <QPainter>

#include <cmath>

namespace BackgroundPicture {

namespace {
QColor qcolor(Colors::Color c) { return QColor(Colors::red(c), Colors::green(c), Colors::blue(c)); }
} // namespace

bool write(const TtableauArea &tableau, const TreeColors &colors, const QString &path, const TUI &ui, QString &error)
{
    const QString extension = path.section(u'.', -1).toUpper();
    const char *format = extension == QLatin1String("JPG") ? "JPG" : extension == QLatin1String("PNG") ? "PNG" : nullptr;
    if (!format)
        return true;
    const auto draw = [&](QPainter &painter) {
        painter.fillRect(QRect(QPoint(0, 0), tableau.paintSize), qcolor(tableau.bgColor));
        drawTreeColors(painter, tableau, colors);
        for (const TdrawConnection *c : tableau.connections) {
            const bool highlight = c->connectType == ctHighlight;
            QPen pen(highlight ? qcolor(tableau.highlightColor()) : qcolor(c->color));
            pen.setWidth(highlight ? 13 : std::max(1, c->strength));
            painter.setPen(pen);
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

} // namespace BackgroundPicture
