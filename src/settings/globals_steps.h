#pragma once
// The load and save steps of the settings table whose rules go beyond "value or default".
#include "settings/globals_table.h"

namespace GlobalsSteps {

// Context from the program that holds the settings (UI texts, the current tableau and focus person,
// the default dialect); without a host the fields stand for themselves and UI texts are empty.
QString uiText(const Tglobals &g, const QString &key);

void saveParamVersion(const Tglobals &g, QStringList &out);
void saveTableauType(const Tglobals &g, QStringList &out);
void saveFocusID(const Tglobals &g, QStringList &out);
void loadFavourites(Tglobals &g, const TsectionValues &values);
void saveFavourites(const Tglobals &g, QStringList &out);
void saveDefaultDialect(const Tglobals &g, QStringList &out);
void loadCheckForLoops(Tglobals &g, const TsectionValues &values);
void saveIncludeDefined(const Tglobals &g, QStringList &out);
void fixIncludeItems(Tglobals &g, const TsectionValues &values);
void loadSOURCEtags(Tglobals &g, const TsectionValues &values);
void loadShowMonth(Tglobals &g, const TsectionValues &values);
void loadOrdinals(Tglobals &g, const TsectionValues &values);
void loadPrepositions(Tglobals &g, const TsectionValues &values);
void loadDictionaries(Tglobals &g, const TsectionValues &values);
void saveDictionaries(const Tglobals &g, QStringList &out);
void loadInfoLabel(Tglobals &g, const TsectionValues &values);
void loadHomeLabel(Tglobals &g, const TsectionValues &values);
void loadStartLabel(Tglobals &g, const TsectionValues &values);

// Source captions by tag; each caption keeps its closing blank.
inline constexpr const char *defaultSourceTags = R"("TITL=Title: ","AUTH=Auth: ","PUBL=Publ: ","REFN=Refn: ")";

// The plain day numbers "0" to "31", used when no ordinals are stored.
QStringList plainOrdinals();

} // namespace GlobalsSteps
