/*
 * Turns a first-version parameter file into current sections. New sections are created or reused,
 * and values are copied from the raw lines in `source.original` under their old or new key names.
 * Several old sections are renamed to their parameter-part names. Sections are appended in the
 * order the conversion first asks for them, which fixes their order in the converted source.
 */
#include "settings/parameter_conversion.h"

#include "settings/parameter_source.h"

namespace ParameterConversion {

namespace {

// Returns the existing section of that name, or a new empty one appended to the source, so later
// steps can write to it either way.
StringList &ensure(TparameterSource &source, const QString &name)
{
    return source.hasSection(name) ? source.section(name) : source.appendSection(name);
}

// Copies keys from the old file's flat lines: pairs of (new key, old key).
void copyKeys(StringList &to, const StringList &original, std::initializer_list<std::pair<const char *, const char *>> keys)
{
    for (const auto &[newKey, oldKey] : keys)
        to.setValue(QLatin1String(newKey), original.value(QLatin1String(oldKey)));
}

void copySameKeys(StringList &to, const StringList &original, std::initializer_list<const char *> keys)
{
    for (const char *key : keys)
        to.setValue(QLatin1String(key), original.value(QLatin1String(key)));
}

} // namespace

void convertVersion1(TparameterSource &source, const QString &defaultDialect)
{
    // Every copied value comes from these raw lines, looked up by its old key name.
    const StringList &old = source.original;

    StringList &general = ensure(source, QStringLiteral("general/P"));
    general.setValue(QStringLiteral("paramVersion"), QStringLiteral("2"));
    copySameKeys(general, old, {"tableauType", "gedcom", "focusID", "traceID"});

    ensure(source, QStringLiteral("general/D")).setValue(QStringLiteral("defaultDialct"), defaultDialect);

    copyKeys(ensure(source, QStringLiteral("colors")), old,
             {{"malecolor", "maleColor"},
              {"femalecolor", "femaleColor"},
              {"backgroundcolor", "backgroundColor"},
              {"stemcolor", "stemColor"},
              {"leavescolor", "leavesColor"},
              {"marriagecolor", "marriageColor"}});

    ensure(source, QStringLiteral("gedcom checks"));
    ensure(source, QStringLiteral("date presentation"));
    // Besides being made to exist, "phrases" gets one empty line.
    ensure(source, QStringLiteral("phrases")).add(QString());
    ensure(source, QStringLiteral("dates/places"));

    // Ensured first so that the rename always has a section to rename and the setValue after it
    // finds "tableau layout".
    ensure(source, QStringLiteral("report layout"));
    source.renameSection(QStringLiteral("report layout"), QStringLiteral("tableau layout"));
    source.section(QStringLiteral("tableau layout")).setValue(QStringLiteral("IncludeDefined"), QStringLiteral("32639"));

    StringList &layoutD = ensure(source, QStringLiteral("report layout/D"));
    copySameKeys(layoutD, old,
                 {"NOTEphrase", "NOTEsection", "NOTEonNewLine", "SOURCEphrase", "SOURCEsection", "SOURCEtags", "charset",
                  "trailer", "generation"});
    copyKeys(layoutD, old, {{"tableauText", "linkText"}, {"tableauTooltip", "linkTooltip"}});

    // Renamed only when present; the /D section below is ensured either way.
    if (source.hasSection(QStringLiteral("name format")))
        source.renameSection(QStringLiteral("name format"), QStringLiteral("name format/P"));
    copyKeys(ensure(source, QStringLiteral("name format/D")), old, {{"Prepositions", "prepositions"}});

    if (source.hasSection(QStringLiteral("suppress rules")))
        source.renameSection(QStringLiteral("suppress rules"), QStringLiteral("suppress rules/P"));
    copySameKeys(ensure(source, QStringLiteral("suppress rules/D")), old, {"PERSONphrase", "CHILDphrase", "NOSEXphrase"});

    // Every remaining current section is made to exist, empty when the old file had none; "tableau
    // layout" already exists from the rename and is left as it is.
    for (const char *name : {"INDI conditions", "PRINT options", "date interpretation", "language", "tableau dimensions",
                             "tableau colors", "tableau layout", "output files", "user name styles", "dictionaries",
                             "conditional phrases", "relationship"})
        ensure(source, QLatin1String(name));

    source.savedParamVers = 2;
}

} // namespace ParameterConversion
