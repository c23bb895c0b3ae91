/*
 * Implements Tpreferences. It keeps the recent-file list free of paths under the dialects folder
 * and writes the general settings as key=value lines. When no default dialect is set, it picks one
 * from the installed dialects and the UI language in use.
 */
#include "settings/preferences.h"

#include "settings/dialects.h"

#include "foundation/path_utils.h"
#include "foundation/settings_values.h"

#include <QDir>
#include <QFileInfo>

bool Tpreferences::insideDialects(const QString &path) const
{
    if (dialectsFolder.isEmpty())
        return false;
    // Both sides are normalized and upper-cased, and the folder gets a trailing "/", so
    // "C:/Dialects" does not match "C:/DialectsOld/x".
    QString folder = PathUtils::normalized(dialectsFolder).toUpper();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return PathUtils::normalized(path).toUpper().startsWith(folder);
}

void Tpreferences::AddRecentFile(const QString &path)
{
    if (path.isEmpty() || insideDialects(path))
        return;
    // Removal matches the exact text, so the path ends up once at the front; spellings that differ
    // only in letter case stay as separate entries.
    recentFiles.removeAll(path);
    recentFiles.prepend(path);
}

void Tpreferences::SaveToList(QStringList &list) const
{
    using SettingsValues::boolToText;
    // The switches are written through boolToText, each on its own key=value line.
    list << QLatin1String("parameters=") + parameters << QLatin1String("defaultDialect=") + defaultDialect
         << QLatin1String("homeURL=") + homeURL << QLatin1String("confirmExit=") + boolToText(confirmExit)
         << QLatin1String("confirmSave=") + boolToText(confirmSave)
         << QLatin1String("autoVersionCheck=") + boolToText(autoVersionCheck)
         << QLatin1String("confirmWindowsError=") + boolToText(confirmWindowsError)
         << QLatin1String("confirmBlankFiles=") + boolToText(confirmBlankFiles) << QLatin1String("UIS=") + UISfile
         << QLatin1String("UID=") + UIDfile;
}

void Tpreferences::GuessDefaultDialect(const QString &uiFolder) { GuessDefaultDialect(ListDialects(dialectsFolder), uiFolder); }

void Tpreferences::GuessDefaultDialect(const QStringList &dialects, const QString &uiFolder)
{
    // A dialect already chosen, other than "?", is left alone.
    if (!defaultDialect.isEmpty() && defaultDialect != QLatin1String("?"))
        return;
    // With exactly one dialect installed, it is taken whatever the UI language.
    if (dialects.size() == 1) {
        defaultDialect = dialects.first();
        return;
    }
    const QString uiFile = !UISfile.isEmpty() ? UISfile : UIDfile;
    // The UI language is the name of the folder holding the window-text file, else the UI-text
    // file; only when neither is set is it the name of uiFolder itself.
    const QString uiLanguage = uiFile.isEmpty() ? QDir(PathUtils::normalized(uiFolder)).dirName()
                                                : QFileInfo(PathUtils::normalized(uiFile)).dir().dirName();
    for (const QString &dialect : dialects)
        if (dialect.compare(uiLanguage, Qt::CaseInsensitive) == 0) {
            defaultDialect = dialect;
            return;
        }
}
