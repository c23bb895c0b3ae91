#pragma once
// Window positions kept in the application data file: every window calls LoadFormSettings once
// while it is being created and SaveFormSettings when the program closes.
#include <QList>
#include <QRect>
#include <QString>

class QWidget;
class TapplicationData;

namespace FormSettings {

// The available areas of the screens present now, the primary screen first.
QList<QRect> screenAreas();

// Restores the window's stored position (and size when `sizeable`), fitted to the screens present
// now. Without a stored position the window keeps its designed place, moved to the screen edge
// where it would not fit, and its tab pages go back to their first page.
void LoadFormSettings(QWidget *window, const QString &name, bool sizeable, const TapplicationData &data);
// Stores the window's position (and size when `sizeable`) under "form_" + name.
void SaveFormSettings(const QWidget *window, const QString &name, bool sizeable, TapplicationData &data);

} // namespace FormSettings
