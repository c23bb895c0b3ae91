/*
 * Describes every saved setting as a row in named sections and converts between a Tglobals field
 * and its "key=value" text. A row holds a key, a pointer to the Tglobals member (in a variant), a
 * default text and how that text is read, and optional load and save steps from GlobalsSteps. The
 * table is built once by buildSections and shared through sections(). findSection finds a section
 * by name. loadValue turns one value into its field, falling back to the default. rowLines gives
 * the lines one row writes.
 */
#include "settings/globals_table.h"

#include "settings/globals_steps.h"

#include "foundation/numbers.h"
#include "foundation/path_utils.h"
#include "foundation/settings_values.h"

namespace GlobalsTable {

namespace {

using G = Tglobals;
using namespace GlobalsSteps;

// Flags keep their default as "-1" (true) or "0" (false); loadValue treats any default other than
// "0" as true.
Row flag(const char *key, bool G::*field, bool defaultValue) { return {key, field, defaultValue ? "-1" : "0"}; }
// The default stays text and is parsed only when loading; an unreadable default gives 0.
Row number(const char *key, int G::*field, const char *defaultValue) { return {key, field, defaultValue}; }
Row text(const char *key, QString G::*field, const char *defaultValue = "") { return {key, field, defaultValue}; }
// The default text is a key into the host's UI texts, looked up on every load, so it follows the
// current UI language. Without a host it is empty.
Row ui(const char *key, QString G::*field, const char *uiKey, DefaultKind kind = DefaultKind::UiText)
{
    return {key, field, uiKey, kind};
}
Row list(const char *key, QStringList G::*field, const char *defaultValue = "") { return {key, field, defaultValue}; }
// The default is colour text, parsed by SettingsValues::colorOrDefault when loading.
Row color(const char *key, Colors::Color G::*field, const char *defaultValue) { return {key, field, defaultValue}; }
Row periods(const char *key, TagePeriodList G::*field, const char *defaultValue) { return {key, field, defaultValue}; }
// Labels have no default text: loadValue hands the value, even an empty one, straight to
// LoadFromString.
Row label(const char *key, TlabelSetting G::*field) { return {key, field}; }
// Like a text row with an empty default, but the last member of the row is set to true. Only this
// helper sets it.
Row path(const char *key, QString G::*field) { return {key, field, "", DefaultKind::Text, nullptr, nullptr, true}; }
// A step row has no field, so loadValue does nothing for it. rowLines writes only what `save`
// adds, and nothing at all when `save` is null.
Row step(const char *key, LoadStep load, SaveStep save) { return {key, {}, "", DefaultKind::Text, load, save}; }

// Sections and rows are listed in the order they are built. Where a step reads other fields, it is
// placed after the rows that fill them.
std::vector<Section> buildSections()
{
    const auto P = Group::Parameter;
    const auto D = Group::Dialect;
    std::vector<Section> s;
    // tableauType and focusID load into their fields like text, but are saved through steps that
    // prefer the host's current tableau and focus person. paramVersion is write-only.
    s.push_back({"general/P", P, false,
                 {step("paramVersion", nullptr, saveParamVersion),
                  {"tableauType", &G::tableauType, "", DefaultKind::Text, nullptr, saveTableauType},
                  path("gedcom", &G::gedcom),
                  {"focusID", &G::focusID, "", DefaultKind::Text, nullptr, saveFocusID},
                  text("traceID", &G::traceID),
                  step("favourites", loadFavourites, saveFavourites)}});
    s.push_back({"colors", P, false,
                 {list("customcolors", &G::customColors), color("malecolor", &G::MaleColor, "$00FFEEDD"),
                  color("femalecolor", &G::FemaleColor, "$00FFDDEE"), color("backgroundcolor", &G::bgColor, "$00F0FBFF"),
                  color("stemcolor", &G::StemColor, "$0036678B"), color("leavescolor", &G::LeavesColor, "$0086E6AA"),
                  color("marriagecolor", &G::MarriageColor, "$0086E677")}});
    // The last row has no key and writes nothing. Its load step switches checkForLoops on whatever
    // the file holds.
    s.push_back({"gedcom checks", P, false,
                 {flag("checkFAMC", &G::checkFAMC, true),
                  flag("checkFAMS", &G::checkFAMS, true),
                  flag("checkSEX", &G::checkSEX, true),
                  flag("checkCHIL", &G::checkCHIL, true),
                  flag("checkHUSBWIFE", &G::checkHUSBWIFE, true),
                  flag("checkHUSBWIFEsex", &G::checkHUSBWIFEsex, true),
                  flag("checkADOP", &G::checkADOP, true),
                  flag("checkLooseEnds", &G::checkLooseEnds, true),
                  flag("checkPointers", &G::checkPointers, true),
                  flag("checkFUTUREdates", &G::checkFUTUREdates, true),
                  flag("checkBIRT", &G::checkBIRT, true),
                  flag("checkBAPT", &G::checkBAPT, true),
                  flag("checkDEAT", &G::checkDEAT, true),
                  flag("checkMARR", &G::checkMARR, true),
                  periods("minMarrAge", &G::minMarrAge, "<1600:6;<1800:13;16"),
                  flag("checkMARRoverlp1", &G::checkMARRoverlp1, true),
                  flag("checkBIRTage", &G::checkBIRTage, true),
                  periods("minBirthAge", &G::minBirthAge, "<1800:13;15"),
                  periods("maxBirthAge", &G::maxBirthAge, "<1900:49;45"),
                  flag("checkBIRTdeath", &G::checkBIRTdeath, true),
                  flag("checkMARRorder", &G::checkMARRorder, true),
                  flag("checkMARRoverlp2", &G::checkMARRoverlp2, true),
                  flag("checkCHILorder", &G::checkCHILorder, true),
                  flag("check9months", &G::check9months, true),
                  periods("minDaysBetwChildren", &G::minDaysBetwChildren, "270"),
                  flag("checkMissingWifes", &G::checkMissingWifes, true),
                  flag("checkDoubleEvents", &G::checkDoubleEvents, true),
                  flag("checkBAPTpract", &G::checkBAPTpract, true),
                  flag("checkFAMSsimilar", &G::checkFAMSsimilar, true),
                  flag("correctMARRorder", &G::correctMARRorder, true),
                  flag("correctCHILorder", &G::correctCHILorder, true),
                  flag("checkAI", &G::checkAI, false),
                  flag("checkDATEformats", &G::checkDATEformats, true),
                  flag("suppressDATEformatExplicit", &G::suppressDATEformatExplicit, false),
                  list("explicitDateFormats", &G::explicitDateFormats),
                  flag("limitAbbrReport", &G::limitAbbrReport, true),
                  step(nullptr, loadCheckForLoops, nullptr)}});
    // IncludeDefined loads with default 16255 but is always saved as 32639. After both numbers are
    // read, fixIncludeItems ORs in ~includeDefined. Example: IncludeItems=0 with
    // IncludeDefined=32639 gives ~32639 = -32640, so bit 7 and every bit from 15 up are set.
    s.push_back({"report layout/P", P, true,
                 {number("BirthBaptCombi", &G::birthBaptCombi, "0"),
                  number("DeathBuriCombi", &G::deathBuriCombi, "0"),
                  number("ChildBirth", &G::childBirth, "0"),
                  number("ChildDeath", &G::childDeath, "0"),
                  {"IncludeDefined", &G::includeDefined, "16255", DefaultKind::Text, nullptr, saveIncludeDefined},
                  number("IncludeItems", &G::includeItems, "-1"),
                  step(nullptr, fixIncludeItems, nullptr),
                  flag("OneEventPerLine", &G::OneEventPerLine, false),
                  flag("showREFN", &G::showREFN, false),
                  flag("showRIN", &G::showRIN, false),
                  flag("Paragraphstyle", &G::Paragraphstyle, false),
                  flag("ParaLifespan", &G::ParaLifespan, false),
                  number("NotesTreatment", &G::notesTreatment, "0"),
                  flag("NOTEasEndnote", &G::NOTEasEndnote, false),
                  flag("NOTEtruncReport", &G::NOTEtruncReport, false),
                  flag("SOURCEasEndnote", &G::SOURCEasEndnote, false),
                  list("counterCode", &G::counterCode),
                  text("reportFontName", &G::reportFontName, "Verdana"),
                  flag("reportFontCopied", &G::reportFontCopied, true),
                  number("reportFontSize", &G::reportFontSize, "10"),
                  color("reportBackground", &G::reportBackground, "clWhite"),
                  flag("reportBGcopied", &G::reportBGcopied, true),
                  flag("reportIMGcopied", &G::reportIMGcopied, true),
                  path("reportPicture", &G::reportPicture),
                  flag("reportWatermarkPict", &G::reportWatermarkPict, true),
                  path("reportPhotoDir", &G::reportPhotoDir),
                  flag("makeNameIndex", &G::makeNameIndex, false)}});
    // NameRules and NameStyles are int lists, with a default of six zeros in comma text.
    s.push_back({"name format/P", P, true,
                 {number("NameFormat", &G::nameFormat, "0"),
                  {"NameRules", &G::nameConditions, "0,0,0,0,0,0"},
                  {"NameStyles", &G::nameStyles, "0,0,0,0,0,0"},
                  flag("boldPrincipals", &G::boldPrincipals, true),
                  flag("boldPartners", &G::boldPartners, true),
                  flag("partnerFollowsStyle", &G::partnerFollowsStyle, false),
                  flag("showID", &G::showID, false)}});
    s.push_back({"suppress rules/P", P, true,
                 {number("SuppressRules", &G::suppressRules, "5"),
                  flag("SupprPartnerParents", &G::supprPartnerParents, false),
                  number("RecentBirthPeriod", &G::recentBirthPeriod, "100"),
                  number("RecentDeathPeriod", &G::recentDeathPeriod, "50"),
                  number("RevealRules", &G::revealRules, "6"),
                  list("explicitNameStyles", &G::explicitNameStyles)}});
    s.push_back({"INDI conditions", P, true,
                 {text("STILLBORNtag", &G::STILLBORNtag), text("STILLBORNvalue", &G::STILLBORNvalue)}});
    s.push_back({"PRINT options", P, true,
                 {flag("PrintGeneration", &G::PrintGeneration, false), flag("PrintBirthYear", &G::PrintBirthYear, false),
                  flag("PrintSex", &G::PrintSex, false), flag("PrintPageNumber", &G::PrintPageNumber, false),
                  flag("PrintDate", &G::PrintDate, false), flag("PrintGedcomName", &G::PrintGedcomName, false),
                  flag("PrintBW", &G::PrintBW, true), number("PrintScale", &G::PrintScale, "1")}});
    // The keyless step reads and writes the book lines of all three dictionary sets. Its save
    // writes them before the dictionaryComplete line.
    s.push_back({"dictionaries", P, true,
                 {step(nullptr, loadDictionaries, saveDictionaries),
                  flag("dictionaryComplete", &G::dictionaryComplete, true)}});

    // defaultDialct (spelled as here) is only saved, from the host's default dialect. Without a
    // host it is written empty, and nothing reads it back.
    s.push_back({"general/D", D, false,
                 {text("dialect", &G::dialect), step("defaultDialct", nullptr, saveDefaultDialect)}});
    // The three period formats default to empty, which the header says words periods as BET, AFT
    // and BEF dates.
    s.push_back({"date presentation", D, false,
                 {step("showMonth", loadShowMonth, nullptr),
                  {"ordinals", &G::ordinals, "", DefaultKind::Text, loadOrdinals, nullptr},
                  text("fullDateFormat", &G::fullDateFormat, "DD MMM YYYY"),
                  text("partDateFormat", &G::partDateFormat, "MMM YYYY"),
                  text("yearOnlyFormat", &G::yearOnlyFormat, "YYYY"),
                  text("befDateFormat", &G::BEFdateFormat, "BEF @"),
                  text("aftDateFormat", &G::AFTdateFormat, "AFT @"),
                  text("abtDateFormat", &G::ABTdateFormat, "ABT @"),
                  text("betDateFormat", &G::BETdateFormat, "BET @ AND @"),
                  text("calDateFormat", &G::CALdateFormat, "@ (CAL)"),
                  text("estDateFormat", &G::ESTdateFormat, "@ (EST)"),
                  text("BCDateFormat", &G::BCdateFormat, "@ BC"),
                  text("BlankDateFormat", &G::BLANKdateFormat, "@"),
                  text("fromToDateFormat", &G::FROMTOdateFormat, ""),
                  text("fromDateFormat", &G::FROMdateFormat, ""),
                  text("toDateFormat", &G::TOdateFormat, "")}});
    // step() leaves the field empty, which would make rowLines write nothing. With the field set
    // and no save step, showMonth is written as comma text, while loading still goes through
    // loadShowMonth.
    s.back().rows[0].field = &G::showMonth; // written as comma text like any list
    // Reference defaults to the host's UI text for "equivalence"; the other phrases default to
    // empty or to the literal given.
    s.push_back({"phrases", D, true,
                 {text("BIRTphrase", &G::BIRTphrase), text("BAPTphrase", &G::BAPTphrase),
                  text("DEATphrase", &G::DEATphrase), text("BURIphrase", &G::BURIphrase),
                  text("CREMphrase", &G::CREMphrase), text("ADOPphrase", &G::ADOPphrase),
                  text("ADOPCHILphrase", &G::ADOPCHILphrase), text("CHILDOFphrase", &G::CHILDOFphrase),
                  text("LEGIphrase", &G::LEGIphrase), text("NNhusband", &G::NNhusband, "NN"),
                  text("NNwife", &G::NNwife, "NN"), text("OCCUmaleWrapper", &G::OCCUmaleWrapper, "%"),
                  text("OCCUfemaleWrapper", &G::OCCUfemaleWrapper, "%"), text("Continuation", &G::continuation, "& %"),
                  ui("Reference", &G::reference, "equivalence"), text("uniformPhrasing", &G::uniformPhrasing),
                  text("PartnerDetailsWrapper", &G::partnerDetailsWrapper)}});
    s.push_back({"dates/places", D, true,
                 {text("DatePlaceStyle", &G::datePlaceStyle, "@P, @D"),
                  text("DateNoPlaceStyle", &G::dateNoPlaceStyle, "@D"),
                  text("NoDatePlaceStyle", &G::NoDatePlaceStyle, "@P"),
                  text("RepeatDatePlace", &G::repeatDatePlace, "aldaar, @D"),
                  text("RepeatNoDatePlace", &G::repeatNoDatePlace, "aldaar"),
                  list("SupprCountries", &G::supprCountries, "NL,NLD"),
                  list("SupprStates", &G::supprStates, "NL"),
                  list("XlatePlaces", &G::XlatePlaces)}});
    // UiPhrase defaults are wrapped by defaultText: a UI text "note" becomes "[note: %]".
    // SOURCEtags loads through loadSOURCEtags, which drops blank items, but is saved as plain
    // comma text.
    s.push_back({"report layout/D", D, true,
                 {ui("NOTEphrase", &G::NOTEphrase, "note", DefaultKind::UiPhrase),
                  ui("NOTEsection", &G::NOTEsection, "Notes"),
                  flag("NOTEonNewLine", &G::NOTEonNewLine, false),
                  ui("SOURCEphrase", &G::SOURCEphrase, "source", DefaultKind::UiPhrase),
                  ui("SOURCEsection", &G::SOURCEsection, "Sources"),
                  {"SOURCEtags", &G::SOURCEtags, defaultSourceTags,
                   DefaultKind::Text, loadSOURCEtags, nullptr},
                  text("charset", &G::charset, "windows-1252"),
                  ui("tableauText", &G::linkText, "Tableau"),
                  ui("searchText", &G::searchText, "SearchButtonText"),
                  ui("searchExample", &G::searchExample, "SearchExample"),
                  ui("tableauTooltip", &G::linkTooltip, "tableau"),
                  text("trailer", &G::trailer),
                  ui("generation", &G::generation, "Generation")}});
    s.push_back({"name format/D", D, true,
                 {{"Prepositions", &G::prepositions, "", DefaultKind::Text, loadPrepositions, nullptr}}});
    s.push_back({"suppress rules/D", D, true,
                 {text("PERSONphrase", &G::PERSONphrase), text("CHILDphrase", &G::CHILDphrase),
                  text("NOSEXphrase", &G::NOSEXphrase)}});
    // Home, Start and Info load through steps that read the label first and then fill in the link
    // or tooltip. They are saved like the other labels.
    s.push_back({"tableau layout", D, false,
                 {{"TableauHome", &G::home, "", DefaultKind::Text, loadHomeLabel, nullptr}, label("TableauOutline", &G::outline),
                  label("TableauTextual", &G::textual),
                  {"TableauStart", &G::start, "", DefaultKind::Text, loadStartLabel, nullptr},
                  {"TableauInfo", &G::info, "", DefaultKind::Text, loadInfoLabel, nullptr},
                  label("TableauMaleBox", &G::maleNode), label("TableauFemaleBox", &G::femaleNode),
                  number("ColorNodeStyle", &G::ColorNodeStyle, "0")}});
    return s;
}

} // namespace

// A function-local static, so the table is built on the first call, once. Since it is never
// changed, pointers and references into it stay valid for the whole run.
const std::vector<Section> &sections()
{
    static const std::vector<Section> table = buildSections();
    return table;
}

// Matches names regardless of letter case ("Colors" finds "colors"), returns the first match, and
// gives nullptr for an unknown name.
const Section *findSection(const QString &name)
{
    for (const Section &s : sections())
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

// Resolves a row's default at the moment of use, so UI-based defaults depend on the host that is
// attached then.
QString defaultText(const Tglobals &g, const Row &row)
{
    const QString text = QString::fromUtf8(row.defaultText);
    switch (row.defaultKind) {
    case DefaultKind::Text:
        return text;
    case DefaultKind::UiText:
        return uiText(g, text);
    case DefaultKind::UiPhrase:
        // Without a host the UI text is empty and this gives "[: %]".
        return u'[' + uiText(g, text) + QLatin1String(": %]");
    }
    // Reached only by a value outside the three enumerators; it falls back to the literal text.
    return text;
}

// Converts to StringList so that quoting matches the comma text read back by commaItems.
QString commaText(const QStringList &items) { return StringList(items).commaText(); }

QStringList commaItems(const QString &text)
{
    StringList list;
    list.setCommaText(text);
    return list.toStringList();
}

// Dispatches on the member-pointer type held by the row. An empty value or an unreadable one falls
// back to the row's default. The only exceptions are label rows, which take the value as it is,
// and step rows, which are left alone.
void loadValue(Tglobals &g, const Row &row, const QString &value)
{
    std::visit(
        [&](auto field) {
            using F = decltype(field);
            if constexpr (std::is_same_v<F, std::monostate>) {
                return;
            } else if constexpr (std::is_same_v<F, bool G::*>) {
                // boolOrDefault gets the value and a default already decided from the default
                // text.
                g.*field = SettingsValues::boolOrDefault(value, defaultText(g, row) != QLatin1String("0"));
            } else if constexpr (std::is_same_v<F, int G::*>) {
                // readInt failing on the value, for example on "abc", yields the default text
                // parsed, or 0 when that is unreadable too.
                g.*field = Numbers::readInt(value).value_or(Numbers::intOrDefault(defaultText(g, row), 0));
            } else if constexpr (std::is_same_v<F, Colors::Color G::*>) {
                // Two-level fallback: the value, else the default text, else colour 0.
                g.*field = SettingsValues::colorOrDefault(value, SettingsValues::colorOrDefault(defaultText(g, row), 0));
            } else if constexpr (std::is_same_v<F, QString G::*>) {
                // An empty value cannot be stored for a text row with a non-empty default: it
                // comes back as the default.
                g.*field = value.isEmpty() ? defaultText(g, row) : value;
            } else if constexpr (std::is_same_v<F, QStringList G::*>) {
                // The empty test is on the raw text, so a value holding only separators is not
                // replaced by the default.
                g.*field = commaItems(value.isEmpty() ? defaultText(g, row) : value);
            } else if constexpr (std::is_same_v<F, TagePeriodList G::*>) {
                (g.*field).LoadFromStringDef(value, defaultText(g, row));
            } else if constexpr (std::is_same_v<F, QList<int> G::*>) {
                // Int lists take the same empty-means-default rule as text lists before being
                // parsed.
                g.*field = Numbers::textToIntList(value.isEmpty() ? defaultText(g, row) : value, 5);
            } else if constexpr (std::is_same_v<F, TlabelSetting G::*>) {
                (g.*field).LoadFromString(value);
            }
        },
        row.field);
}

namespace {
// The inverse of loadValue for each field type. The final branch is reached only by TlabelSetting,
// the one type left after the others.
QString valueText(const Tglobals &g, const Row &row)
{
    return std::visit(
        [&](auto field) -> QString {
            using F = decltype(field);
            if constexpr (std::is_same_v<F, std::monostate>) {
                return QString();
            } else if constexpr (std::is_same_v<F, bool G::*>) {
                return SettingsValues::boolToText(g.*field);
            } else if constexpr (std::is_same_v<F, int G::*>) {
                return QString::number(g.*field);
            } else if constexpr (std::is_same_v<F, Colors::Color G::*>) {
                return SettingsValues::colorToText(g.*field);
            } else if constexpr (std::is_same_v<F, QString G::*>) {
                return g.*field;
            } else if constexpr (std::is_same_v<F, QStringList G::*>) {
                return commaText(g.*field);
            } else if constexpr (std::is_same_v<F, TagePeriodList G::*>) {
                return (g.*field).SaveToString();
            } else if constexpr (std::is_same_v<F, QList<int> G::*>) {
                return Numbers::intListToText(g.*field);
            } else {
                return (g.*field).SaveToString();
            }
        },
        row.field);
}
} // namespace

// A save step takes precedence over the field, as with IncludeDefined, whose step always writes
// "IncludeDefined=32639". Without a save step, a row needs both a key and a field to produce its
// one line. Otherwise the list comes back empty.
QStringList rowLines(const Tglobals &g, const Row &row)
{
    QStringList out;
    if (row.save)
        row.save(g, out);
    else if (row.key && !std::holds_alternative<std::monostate>(row.field))
        out.append(QLatin1String(row.key) + u'=' + valueText(g, row));
    return out;
}

} // namespace GlobalsTable
