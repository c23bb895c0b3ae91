#pragma once
// What the settings ask of the program that holds them: UI texts, the tableau and the person that
// are current (they are saved with the settings), the default report language, and the open of the
// project's GEDCOM when a parameter file was applied. Settings without a host keep their own
// values and leave every genealogy alone.
#include <QString>

class GlobalsHost {
public:
    virtual ~GlobalsHost() = default;
    virtual QString uiText(const QString &key) const = 0;
    // The type name of the current tableau; empty when there is none.
    virtual QString currentTableauType() const = 0;
    // The ID of the person in focus; empty when there is none.
    virtual QString focusPersonID() const = 0;
    virtual QString defaultDialect() const = 0;
    // Empties the model and reads the GEDCOM the settings name (see Tglobals::implementChange).
    virtual void openProjectGedcom() = 0;
    virtual void showStatus(const QString &text) = 0;
};
