/*
 * Reads and writes the per-user settings file through the IniStore base. open() must run first to
 * fill the store. After it, LdKeyParameters copies "[general]" and "[recent files]" into
 * Tpreferences and Tglobals, and LdFormSettings and windowRect read one window's "form_<window>"
 * section. StoreKeyParameters and setFormSettings erase their sections before writing them, so no
 * key from an earlier run is left behind.
 */
#include "settings/application_data.h"

#include "settings/globals.h"
#include "settings/preferences.h"

#include "foundation/path_utils.h"

#include <QFileInfo>

#include <algorithm>

namespace {
const QString general = QStringLiteral("general");
const QString recentFiles = QStringLiteral("recent files");

QString formSection(const QString &window) { return QLatin1String("form_") + window; }
} // namespace

bool TapplicationData::open(const QString &path)
{
    // The store and present are reset first, so a missing or unreadable file leaves both empty.
    clear();
    present = false;
    if (!QFileInfo::exists(path) || !load(path))
        return false;
    // A file that loads without a "[general]" section still makes open return true, but present
    // stays false.
    present = sectionExists(general);
    return true;
}

void TapplicationData::LdKeyParameters(Tpreferences &p, Tglobals &g) const
{
    p.parameters = PathUtils::normalized(readString(general, QStringLiteral("parameters")));
    p.defaultDialect = readString(general, QStringLiteral("defaultDialect"));
    p.homeURL = readString(general, QStringLiteral("homeURL"));
    p.UISfile = PathUtils::normalized(readString(general, QStringLiteral("UIS")));
    p.UIDfile = PathUtils::normalized(readString(general, QStringLiteral("UID")));
    g.oldVersion = readString(general, QStringLiteral("version"));
    p.confirmExit = readBool(general, QStringLiteral("confirmExit"), true);
    p.confirmSave = readBool(general, QStringLiteral("confirmSave"), true);
    p.autoVersionCheck = readBool(general, QStringLiteral("autoVersionCheck"), true);
    p.confirmWindowsError = readBool(general, QStringLiteral("confirmWindowsError"), true);
    p.confirmBlankFiles = readBool(general, QStringLiteral("confirmBlankFiles"), true);
    LdRecentFiles(p);
}

void TapplicationData::LdRecentFiles(Tpreferences &p) const
{
    // In the order they were written, newest first: sorting them by folder and name would put the
    // project used just before at the end of the menu after every restart.
    p.recentFiles.clear();
    for (const QString &name : readSection(recentFiles)) {
        const QString path = PathUtils::normalized(readString(recentFiles, name));
        // Paths are compared after normalizing, so two entries spelling the same file differently
        // give one menu item. Empty paths and paths inside the dialects folder are left out.
        if (path.isEmpty() || p.insideDialects(path) || p.recentFiles.contains(path))
            continue;
        p.recentFiles.append(path);
    }
}

void TapplicationData::StoreKeyParameters(const Tpreferences &p, const QString &version)
{
    eraseSection(general);
    eraseSection(recentFiles);
    writeString(general, QStringLiteral("version"), version);
    QStringList lines;
    p.SaveToList(lines);
    for (const QString &line : lines) {
        // Each line is split at its first "=", so a value may itself contain "=".
        const qsizetype eq = line.indexOf(u'=');
        writeString(general, line.left(eq), line.mid(eq + 1));
    }
    for (int i = 0; i < p.recentFiles.size(); ++i)
        writeString(recentFiles, QLatin1String("recentFile") + QString::number(i), p.recentFiles.at(i));
}

TformPlacement TapplicationData::LdFormSettings(const QString &window) const
{
    const QString section = formSection(window);
    TformPlacement f;
    f.top = readInteger(section, QStringLiteral("top"), TformPlacement::missing);
    f.left = readInteger(section, QStringLiteral("left"), TformPlacement::missing);
    f.width = readInteger(section, QStringLiteral("width"), TformPlacement::missing);
    // The key "heigth" is spelled as setFormSettings writes it, so the two stay in step.
    f.heigth = readInteger(section, QStringLiteral("heigth"), TformPlacement::missing);
    return f;
}

void TapplicationData::setFormSettings(const QString &window, const QRect &geometry, bool sizeable)
{
    const QString section = formSection(window);
    eraseSection(section);
    writeInteger(section, QStringLiteral("top"), geometry.top());
    writeInteger(section, QStringLiteral("left"), geometry.left());
    // A window that is not sizeable stores no size, so its width and heigth read back as missing
    // and windowRect returns an empty rectangle for it.
    if (sizeable) {
        writeInteger(section, QStringLiteral("width"), geometry.width());
        writeInteger(section, QStringLiteral("heigth"), geometry.height());
    }
}

QRect TapplicationData::windowRect(const QString &window) const
{
    const TformPlacement f = LdFormSettings(window);
    // A default QRect has zero size and is not valid, which callers can test.
    if (!f.hasPosition() || f.width == TformPlacement::missing || f.heigth == TformPlacement::missing)
        return {};
    return QRect(f.left, f.top, f.width, f.heigth);
}
