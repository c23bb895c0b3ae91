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
    TformPlacement stored = data.LdFormSettings(name);
    // A window keeps its normal geometry while maximised, which is what is stored and restored.
    QRect designed = window->isMaximized() ? window->normalGeometry() : window->geometry();
    // A window opens at least at the size its contents need, whatever was designed or stored; the
    // fitting to the screens comes after.
    const QSize needed = window->minimumSizeHint().expandedTo(window->minimumSize());
    designed.setSize(designed.size().expandedTo(window->sizeHint()).expandedTo(needed));
    if (stored.width != TformPlacement::missing)
        stored.width = qMax(stored.width, needed.width());
    if (stored.heigth != TformPlacement::missing)
        stored.heigth = qMax(stored.heigth, needed.height());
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
