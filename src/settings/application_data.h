#pragma once
// The per-user application data file "status.txt": one "[form_<window>]" section per window with
// its position (and size for sizeable windows), "[general]" with the program version and the
// preferences, and "[recent files]". Read as a sectioned store, written back whole at close.
#include "foundation/ini_store.h"
#include "settings/window_placement.h"

#include <QRect>
#include <QString>

class Tglobals;
class Tpreferences;

class TapplicationData : public IniStore {
public:
    // True when the file read had a "[general]" section (a file this program wrote before).
    bool present = false;

    // Reads the file and sets `present`; false (and `present` false) when it cannot be read.
    bool open(const QString &path);
    bool hasSection(const QString &name) const { return sectionExists(name); }

    // From "[general]": parameters, default dialect, home address, UI files, the confirmation
    // switches (true when absent) and the version into `globals.oldVersion`; then the recent files.
    void LdKeyParameters(Tpreferences &preferences, Tglobals &globals) const;
    // The non-empty "[recent files]" entries outside the dialects folder, ordered by folder and
    // file name (letter case ignored, a "KQ..." folder counting as the folder above it).
    void LdRecentFiles(Tpreferences &preferences) const;
    // Rewrites "[general]" (with `version` first) and "[recent files]" after the window sections.
    void StoreKeyParameters(const Tpreferences &preferences, const QString &version);

    // A window's stored position and size; missing values are TformPlacement::missing.
    TformPlacement LdFormSettings(const QString &window) const;
    void setFormSettings(const QString &window, const QRect &geometry, bool sizeable);

    // The stored geometry of a sizeable window; an invalid rectangle when no position is stored.
    QRect windowRect(const QString &window) const;
    void setWindowRect(const QString &window, const QRect &rect) { setFormSettings(window, rect, true); }
};

