#pragma once
// The live project settings.
// Minimal until the real settings store is built: only the fields the main controller reads.
#include <QString>

class Tglobals {
public:
    QString gedcom;      // the GEDCOM file of the project
    QString tableauType; // type name of the tableau to show
    QString focusID;     // the project's focus person
    QString dialect;     // report dialect; empty or "?" when unknown
    QString oldVersion;  // the program version that last wrote the application data

    // Empties the model and reads the GEDCOM named in `gedcom` (nothing yet: no reader).
    void implementChange() {}
    void ImplementLanguageChange() {}
};
