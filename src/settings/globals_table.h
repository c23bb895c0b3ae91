#pragma once
// The table of every setting that Tglobals reads and writes: sections in the order they are read
// and written, and in each section its keys in order, with the field each fills, its kind (given
// by the field's type) and its default. Loading, saving and the comparison of two settings objects
// all walk this table. Rows with their own load or save step cover the few keys whose rules are
// more than "value or default" (favourites, month names, translation books, the report items).
#include "settings/globals.h"
#include "settings/parameter_text.h"

#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

namespace GlobalsTable {

enum class Group { Parameter, Dialect };

// How a row's default text is found: as written, as a UI text key, or as the UI text of the key
// wrapped into a phrase "[" + text + ": %]".
enum class DefaultKind { Text, UiText, UiPhrase };

using Field = std::variant<std::monostate, bool Tglobals::*, int Tglobals::*, Colors::Color Tglobals::*,
                           QString Tglobals::*, QStringList Tglobals::*, TagePeriodList Tglobals::*,
                           QList<int> Tglobals::*, TlabelSetting Tglobals::*>;

using LoadStep = void (*)(Tglobals &, const TsectionValues &);
using SaveStep = void (*)(const Tglobals &, QStringList &);

struct Row {
    const char *key = nullptr; // nullptr for a step that has no key of its own
    Field field;
    const char *defaultText = "";
    DefaultKind defaultKind = DefaultKind::Text;
    LoadStep load = nullptr; // replaces the plain "value or default" reading
    SaveStep save = nullptr; // replaces the plain key=value line
    bool isPath = false;     // a file or folder path: kept as written, resolved where used
};

struct Section {
    const char *name;
    Group group;
    bool blankLineAfter; // whether writing ends the section with an empty line
    std::vector<Row> rows;
};

// Every section, parameter sections first, each group in its reading and writing order.
const std::vector<Section> &sections();
const Section *findSection(const QString &name);

// The default text of a row, with UI texts looked up now.
QString defaultText(const Tglobals &g, const Row &row);
// Fills a plain row's field from `value` (empty or unreadable: the default).
void loadValue(Tglobals &g, const Row &row, const QString &value);
// The lines a row writes (one key=value line for a plain row, any number for a step).
QStringList rowLines(const Tglobals &g, const Row &row);

// Comma text of a list and back (items with blanks, commas or quotes quoted).
QString commaText(const QStringList &items);
QStringList commaItems(const QString &text);

} // namespace GlobalsTable
