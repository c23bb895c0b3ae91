#pragma once
// Measuring text for drawings: the same text measures the same on every machine, because fonts are
// measured at a fixed 96 dots per inch on an image and the old font names map to fonts with known
// metrics ("Arial" and "MS Sans Serif" to Liberation Sans). Tests use the fake metric.
#include <QFont>
#include <QString>

struct FontSpec {
    QString name = QStringLiteral("Arial");
    int pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Width and height of `text` in pixels.
    virtual double width(const QString &text, const FontSpec &font) const = 0;
    virtual double height(const QString &text, const FontSpec &font) const = 0;
};

// QFontMetricsF at 96 dpi; needs a QGuiApplication.
class QtTextMetrics : public TextMetrics {
public:
    double width(const QString &text, const FontSpec &font) const override;
    double height(const QString &text, const FontSpec &font) const override;
};

// 7 pixels per character, 13 pixels high, whatever the font.
class FakeTextMetrics : public TextMetrics {
public:
    double width(const QString &text, const FontSpec &) const override { return 7.0 * double(text.size()); }
    double height(const QString &, const FontSpec &) const override { return 13; }
};

namespace TextFonts {
// The family that serves a font name of the settings.
QString familyFor(const QString &name);
// The font for a spec, sized in points for a 96-dpi device (see DeviceScope).
QFont font(const FontSpec &spec);
// While one lives, `font` sizes its fonts for a painter on a device of `dpi` dots per inch whose
// drawing is laid out in 96-dpi pixels and scaled by the painter (a printer or PDF page): the text
// keeps its size relative to the boxes. Measuring (QtTextMetrics) is not affected.
class DeviceScope {
public:
    explicit DeviceScope(double dpi);
    ~DeviceScope();
    DeviceScope(const DeviceScope &) = delete;
    DeviceScope &operator=(const DeviceScope &) = delete;

private:
    double m_previous;
};
// Dots per meter of a 96-dpi image, for images drawn with these fonts.
constexpr int dotsPerMeter = 3780;
} // namespace TextFonts
