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

void drawTreeColors(QPainter &painter, const TtableauArea &tableau, const TreeColors &colors)
{
    if (!colors.on || tableau.Nodes.isEmpty())
        return;
    const int last = std::max(1, tableau.Nodes.at(tableau.Nodes.count() - 1)->GenNr);
    int generation = -1, rx = 0, ry = 0;
    QColor fill;
    for (const TtableauNode *n : tableau.Nodes) {
        const int g = n->GenNr;
        if (g < 1)
            continue;
        if (g != generation) {
            generation = g;
            rx = int(std::lround(5.0 * tableau.fBoxW / g));
            ry = int(std::lround(15.0 * tableau.fBoxH / g));
            const auto blend = [&](int stem, int leaves) { return stem + (leaves - stem) * (g - 1) / last; };
            fill = QColor(blend(Colors::red(colors.stem), Colors::red(colors.leaves)),
                          blend(Colors::green(colors.stem), Colors::green(colors.leaves)),
                          blend(Colors::blue(colors.stem), Colors::blue(colors.leaves)));
        }
        painter.setPen(fill);
        painter.setBrush(fill);
        painter.drawEllipse(QPoint(n->xP, n->yP), rx, ry);
    }
}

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
