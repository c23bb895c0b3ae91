#include "settings/forms/form_settings.h"

#include "settings/application_data.h"
#include "settings/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QWidget>

namespace FormSettings {

QList<QRect> screenAreas()
{
    QList<QRect> areas;
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (primary)
        areas.append(primary->availableGeometry());
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen != primary)
            areas.append(screen->availableGeometry());
    return areas;
}

void LoadFormSettings(QWidget *window, const QString &name, bool sizeable, const TapplicationData &data)
{
    const TformPlacement stored = data.LdFormSettings(name);
    // A window keeps its normal geometry while maximised, which is what is stored and restored.
    const QRect designed = window->isMaximized() ? window->normalGeometry() : window->geometry();
    window->setGeometry(WindowPlacement::restore(designed, stored, sizeable, screenAreas()));
    if (!stored.hasPosition())
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
            tabs->setCurrentIndex(0);
}

void SaveFormSettings(const QWidget *window, const QString &name, bool sizeable, TapplicationData &data)
{
    const QRect geometry = window->isMaximized() || window->isMinimized() ? window->normalGeometry() : window->geometry();
    data.setFormSettings(name, geometry, sizeable);
}

} // namespace FormSettings
