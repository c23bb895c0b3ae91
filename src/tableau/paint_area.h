#pragma once
// The drawable surface behind every chart and the nearby-family drawing: owns the element lists,
// converts layout units to pixels, draws on any QPainter (a widget, an image, a printer page) and
// finds the element under a point. Holds no widget; text is measured through a TextMetrics.
#include "tableau/element_lists.h"

#include "platform/text_metrics.h"

#include <QRect>
#include <QRectF>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>

class QPainter;

class Tindividual;
namespace Privacy {
struct Rules;
}

class TpaintArea : public TelementOwner {
public:
    // `metrics` must outlive the area.
    explicit TpaintArea(const TextMetrics &metrics);
    ~TpaintArea() override;
    TpaintArea(const TpaintArea &) = delete;
    TpaintArea &operator=(const TpaintArea &) = delete;

    // The hint over a person's box: the person's short report, as the program's report engine words
    // it (the window sets it; the drawing knows no reports). Unset: the name alone.
    std::function<QString(const Tindividual &person)> personTooltip;

    int fBoxW = 80, fBoxH = 16;
    int fFontsize = 10; // not above 0: boxes are drawn without names
    QString fFontname = QStringLiteral("Arial");
    int xC = 0, yC = 0;
    float Xscale = 0, Yscale = 0;
    TtableauNodes Nodes;
    TdrawConnectionList connections;
    TdrawPlainTxtList plainTxt;
    TdrawFormatTxtList formatTxt;
    std::unique_ptr<TdrawTitle> title;
    // Colours as the settings hold them; 0 for a sex colour means its built-in default.
    Colors::Color maleColor = 0, femaleColor = 0, bgColor = Colors::rgb(255, 255, 255);
    // The prepositions that shortening a name may reduce to their first letter.
    QStringList prepositions;
    // The size the drawing needs (the paint box size).
    QSize paintSize{800, 600};

    // TelementOwner
    ScaleParams exportedScale() const override { return {Xscale, Yscale, xC, yC}; }
    int BoxW() const override { return fBoxW; }
    int BoxH() const override { return fBoxH; }
    double textWidth(const QString &text) const override { return m_metrics.width(text, boxFont()); }
    double textHeight(const QString &text) const override { return m_metrics.height(text, boxFont()); }

    FontSpec boxFont() const { return FontSpec{fFontname, fFontsize}; }
    const TextMetrics &metrics() const { return m_metrics; }

    // Factories: each appends the new element to its list and returns it.
    TdrawConnection *newLine(float x0, float y0, float x1, float y1);
    TdrawConnection *newArea(float x0, float y0, float x1, float y1);
    TtableauNode *newNode(float x, float y, Colors::Color color, const QString &text, TtableauNode *stem,
                          Tindividual *person);
    TdrawPlainTxt *newPlainTxt(float x, float y, TtextPosition position, const QString &text);
    TdrawFormatTxt *newFormatTxt(float x, float y, TtextPosition position, const QString &text,
                                 const RtextAttrib &attributes);

    // Clears nodes, connections, plain texts and the internal labels.
    virtual void prepare();
    // Scales connections, nodes and plain texts (labels keep their pixel positions).
    virtual void scaleElements();
    // Index of the first visible node whose box contains the point; -1 when none.
    virtual int PointsInBox(int x, int y) const;
    // The label under the point (title first, then the labels in list order); nullptr when none.
    TdrawFormatTxt *labelAt(int x, int y) const;

    // Draws everything; false when nothing but the background was drawn (never scaled).
    // `repaint` limits single-line boxes to those it touches; an invalid rectangle draws all.
    virtual bool drawAll(QPainter &painter, const QRect &repaint = QRect());
    virtual void drawNode(QPainter &painter, const TtableauNode &node, const QRect &repaint);
    // A box as drawNode draws it: the fill, the lines of its text (one per line of the box; an
    // empty one stays blank) and whether the text is grey.
    struct BoxLook {
        Colors::Color fill;
        QStringList lines;
        bool grey;
    };
    // The own screen's look: every name, a hidden person's in grey.
    virtual BoxLook boxLook(const TtableauNode &node) const;
    // The own screen's look `look` of a box as a published picture draws it: no text when the
    // privacy rules do not publish the name of a `hidden` person, the background colour
    // `background` when they do not publish the sex.
    static BoxLook publishedLook(BoxLook look, bool hidden, const Privacy::Rules &rules, Colors::Color background);
    virtual void drawConnection(QPainter &painter, const TdrawConnection &connection);
    // The painter's pen style for a connection's style.
    static Qt::PenStyle penStyle(TpenStyle style);
    virtual void DrawLabels(QPainter &painter);
    // Where a label's text is drawn, in its own font and alignment.
    QRectF labelBounds(const TdrawFormatTxt &label) const;
    virtual void eraseBackground(QPainter &painter);
    // Of two pale colours, the one farther from the background.
    Colors::Color highlightColor() const;
    // The fill for a sex: "F" female, "M" male, otherwise the background.
    Colors::Color sexColor(QChar sex) const;

    // Shortens a name to fit `width` pixels in `font`: drops repeated initials, reduces the
    // prepositions to their first letter, then cuts and appends "..". Ends for any width.
    QString shortenName(const QString &text, double width, const FontSpec &font) const;
    QString shortenName(const QString &text, double width) const { return shortenName(text, width, boxFont()); }

private:
    const TextMetrics &m_metrics;
};
