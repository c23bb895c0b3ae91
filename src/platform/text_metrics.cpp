#include "platform/text_metrics.h"

#include <QFontMetricsF>
#include <QImage>

namespace TextFonts {

QString familyFor(const QString &name)
{
    const QString n = name.trimmed();
    // The old dialog font is about as wide as Arial; a wider sans font would cut names in boxes
    // sized for it.
    if (n.isEmpty() || n.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0
        || n.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (n.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (n.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    return n;
}

namespace {
// Points of a drawing font per point of a 96-dpi one: 1 except inside a DeviceScope.
double deviceFactor = 1;

QFont measuredFont(const FontSpec &spec)
{
    QFont f(familyFor(spec.name));
    f.setPointSizeF(spec.pointSize > 0 ? spec.pointSize : 10);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    f.setStyleHint(QFont::SansSerif);
    return f;
}
} // namespace

QFont font(const FontSpec &spec)
{
    QFont f = measuredFont(spec);
    if (deviceFactor != 1)
        f.setPointSizeF(f.pointSizeF() * deviceFactor);
    return f;
}

DeviceScope::DeviceScope(double dpi) : m_previous(deviceFactor)
{
    deviceFactor = dpi > 0 ? 96.0 / dpi : 1;
}

DeviceScope::~DeviceScope() { deviceFactor = m_previous; }

} // namespace TextFonts

namespace {
// One small image with 96 dpi as the measuring device, so the screen's resolution plays no part.
const QImage &device()
{
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(TextFonts::dotsPerMeter);
        i.setDotsPerMeterY(TextFonts::dotsPerMeter);
        return i;
    }();
    return image;
}
} // namespace

double QtTextMetrics::width(const QString &text, const FontSpec &font) const
{
    return QFontMetricsF(TextFonts::measuredFont(font), &device()).horizontalAdvance(text);
}

double QtTextMetrics::height(const QString &text, const FontSpec &font) const
{
    (void)text; // a line's height does not depend on its letters
    return QFontMetricsF(TextFonts::measuredFont(font), &device()).height();
}
