// The tableau's three parameter-file sections: dimensions, colours and layout (with the labels).
#include "tableau/tableau_area.h"

#include "foundation/settings_values.h"
#include "settings/globals.h"
#include "settings/parameter_source.h"

namespace {

// Base names of the sections; each is used with ":" and the type name appended, as sectionNames
// shows.
const QString dimensionsSection = QStringLiteral("tableau dimensions");
const QString colorsSection = QStringLiteral("tableau colors");
const QString layoutSection = QStringLiteral("tableau layout");
const QString userStylesSection = QStringLiteral("user name styles");

// Reads an integer; unreadable gives the default, and a value outside [low, high] the nearest
// bound, so that a damaged file can never make a box of width 0 or a negative font.
int intValue(const StringList &lines, const char *key, int defaultValue, int low, int high)
{
    bool ok = false;
    // Surrounding spaces are ignored. With boxwidth bounded to 10..1000, "2000" reads as 1000 and
    // "wide" reads as the default 80.
    const int v = lines.value(QLatin1String(key)).trimmed().toInt(&ok);
    return ok ? qBound(low, v, high) : defaultValue;
}

bool boolValue(const StringList &lines, const char *key, bool defaultValue)
{
    // Parsing, and the fallback to the default, are left to SettingsValues.
    return SettingsValues::boolOrDefault(lines.value(QLatin1String(key)).trimmed(), defaultValue);
}

// Each item is written as one "key=value" line.
void add(StringList &lines, const char *key, const QString &value) { lines.add(QLatin1String(key) + u'=' + value); }
void add(StringList &lines, const char *key, int value) { add(lines, key, QString::number(value)); }
void addBool(StringList &lines, const char *key, bool value) { add(lines, key, SettingsValues::boolToText(value)); }

// The fixed labels and the settings that hold their program-wide copies, in one order.
QList<std::pair<TdrawFormatTxt *, TlabelSetting Tglobals::*>> programLabelPairs(const TtableauArea &t)
{
    // Export and import both walk this list, so each label always pairs with the same program-wide
    // setting.
    return {{t.fMaleNode.get(), &Tglobals::maleNode}, {t.fFemaleNode.get(), &Tglobals::femaleNode},
            {t.fInfo.get(), &Tglobals::info},         {t.fHome.get(), &Tglobals::home},
            {t.fOutline.get(), &Tglobals::outline},   {t.fTextual.get(), &Tglobals::textual},
            {t.fStart.get(), &Tglobals::start}};
}

bool isPositionItem(const QString &name)
{
    // Names are compared without regard to case. These items are a label's place on this chart,
    // which stays with each tableau.
    for (const char *item : {"xx", "yy", "x", "y", "position"})
        if (name.compare(QLatin1String(item), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

StringList sectionOf(const TparameterSource &source, const QString &name)
{
    // A missing section reads as an empty list, so every value taken from it falls back to its
    // default.
    const StringList *found = source.findSection(name);
    return found ? *found : StringList();
}

} // namespace

// The base answer, which chart types may override with their own table. The one static instance is
// returned by reference.
const TtableauRelevance &TtableauArea::relevance() const
{
    // A chart of no particular lineage: no male lines, name tree, trace person or proband style.
    static constexpr TtableauRelevance general{.MaleLinesRelevant = false,
                                               .NameTreeRelevant = false,
                                               .TracePersonRelevant = false,
                                               .ProbandStyleRelevant = false};
    return general;
}

QStringList TtableauArea::sectionNames() const
{
    // For a type name T, these are "tableau dimensions:T", "tableau colors:T" and "tableau
    // layout:T".
    return {dimensionsSection + u':' + typeName(), colorsSection + u':' + typeName(), layoutSection + u':' + typeName()};
}

void TtableauArea::loadSettings(const TparameterSource &source)
{
    const StringList d = sectionOf(source, dimensionsSection + u':' + typeName());
    // An empty or missing font name falls back to Arial.
    fFontname = d.value(QStringLiteral("fontname")).trimmed();
    if (fFontname.isEmpty())
        fFontname = QStringLiteral("Arial");
    fFontsize = intValue(d, "fontsize", 10, 0, 100); // 0: boxes without names
    // Each value is clamped to its range, so a boxwidth of 5 in the file gives 10 and a boxheight
    // of 500 gives 400.
    fBoxW = intValue(d, "boxwidth", 80, 10, 1000);
    fBoxH = intValue(d, "boxheight", 16, 6, 400);
    fHorizSpacing = intValue(d, "horizspacing", 40, 0, 1000);
    fVertSpacing = intValue(d, "vertspacing", 12, 0, 1000);
    partnerSpacing = intValue(d, "partnerspacing", 12, 0, 1000);
    childSpacing = intValue(d, "childspacing", 12, 0, 1000);
    fTopMargin = intValue(d, "topmargin", 160, 0, 5000);
    fLeftMargin = intValue(d, "leftmargin", 40, 0, 5000);

    const StringList c = sectionOf(source, colorsSection + u':' + typeName());
    // The picture name is kept as written, without trimming.
    bgPicture = c.value(QStringLiteral("bgpicture"));
    watermarkPicture = boolValue(c, "watermarkpicture", true);
    hideLinkColor = boolValue(c, "hideLinkColor", false);

    const StringList l = sectionOf(source, layoutSection + u':' + typeName());
    // The title is stored in full and is loaded only when present; otherwise the current title
    // stays.
    const QString titleText = l.value(QStringLiteral("TableauTitle"));
    if (!titleText.isEmpty())
        title->LoadFromString(titleText);
    const struct {
        TdrawFormatTxt *label;
        const char *key;
    } positions[] = {{fHome.get(), "TableauHome"},   {fOutline.get(), "TableauOutline"}, {fTextual.get(), "TableauTextual"},
                     {fInfo.get(), "TableauInfo"},   {fStart.get(), "TableauStart"},     {fMaleNode.get(), "TableauMaleBox"},
                     {fFemaleNode.get(), "TableauFemaleBox"}};
    // The fixed labels are saved by SavePositionToString and read back through the TdrawPlainTxt
    // version of LoadFromString rather than the label's own one. An empty entry leaves the label
    // as it was.
    for (const auto &p : positions) {
        const QString text = l.value(QLatin1String(p.key));
        if (!text.isEmpty())
            p.label->TdrawPlainTxt::LoadFromString(text);
    }
    NrOfGenerations = intValue(l, "NrOfGenerations", 0, 0, 999);
    maxConnectingNodes = intValue(l, "maxConnectingNodes", 100, 1, 100000);
    HyperlinkStyle = intValue(l, "HyperlinkStyle", 0, 0, 6);
    // The ranges match the enums: FrameSetup 0..3 covers the four TframeSetup values and
    // ProbandStyle 0..1 the two TprobandStyle ones.
    fFrameSetup = TframeSetup(intValue(l, "FrameSetup", 0, 0, 3));
    FrameSplit = intValue(l, "FrameSplit", 78, 10, 90);
    FrameOrientation = intValue(l, "FrameOrientation", 0, 0, 1);
    ProbandStyle = TprobandStyle(intValue(l, "ProbandStyle", 0, 0, 1));
    KinshipTable = boolValue(l, "KinshipTable", false);
    maleLinesOnly = boolValue(l, "maleLinesOnly", false);
    highlightNameTree = boolValue(l, "highlightNameTree", true);

    // User labels: TableauLabel0, 1, ... up to the first missing number; repeats are dropped.
    formatTxt.clearAll();
    // Numbers must run without a gap: with TableauLabel0, 1 and 3 present, only 0 and 1 are read.
    for (int i = 0;; ++i) {
        const int at = l.indexOfName(QStringLiteral("TableauLabel") + QString::number(i));
        if (at < 0)
            break;
        // A label that is kept passes to formatTxt; a repeated one is deleted here.
        auto *label = new TdrawFormatTxt(0, 0, tpCenter, QString(), this);
        label->LoadFromString(l.valueFromIndex(at));
        bool repeated = false;
        // A repeat has the same text and the same xx and yy as a label read before it.
        for (const TdrawFormatTxt *earlier : formatTxt)
            repeated = repeated || (earlier->txt == label->txt && earlier->xx == label->xx && earlier->yy == label->yy);
        if (repeated)
            delete label;
        else
            formatTxt.add(label);
    }
    // Runs after the title is loaded, so what is remembered is the title just read.
    RememberTitle();
}

void TtableauArea::saveSettings(TparameterSource &destination)
{
    StringList &d = destination.appendSection(dimensionsSection + u':' + typeName());
    add(d, "fontname", fFontname);
    add(d, "fontsize", fFontsize);
    add(d, "boxwidth", fBoxW);
    add(d, "boxheight", fBoxH);
    add(d, "horizspacing", fHorizSpacing);
    add(d, "vertspacing", fVertSpacing);
    add(d, "partnerspacing", partnerSpacing);
    add(d, "childspacing", childSpacing);
    add(d, "topmargin", fTopMargin);
    add(d, "leftmargin", fLeftMargin);
    d.add(QString());

    StringList &c = destination.appendSection(colorsSection + u':' + typeName());
    add(c, "bgpicture", bgPicture);
    addBool(c, "watermarkpicture", watermarkPicture);
    addBool(c, "hideLinkColor", hideLinkColor);
    c.add(QString());

    StringList &l = destination.appendSection(layoutSection + u':' + typeName());
    // Only the title is written in full. The other fixed labels keep just their position here,
    // while their text and typography travel program-wide through exportProgramLabels.
    add(l, "TableauTitle", title->SaveToString());
    add(l, "TableauHome", fHome->SavePositionToString());
    add(l, "TableauOutline", fOutline->SavePositionToString());
    add(l, "TableauTextual", fTextual->SavePositionToString());
    add(l, "TableauStart", fStart->SavePositionToString());
    add(l, "TableauInfo", fInfo->SavePositionToString());
    add(l, "TableauMaleBox", fMaleNode->SavePositionToString());
    add(l, "TableauFemaleBox", fFemaleNode->SavePositionToString());
    add(l, "NrOfGenerations", NrOfGenerations);
    add(l, "maxConnectingNodes", maxConnectingNodes);
    add(l, "HyperlinkStyle", HyperlinkStyle);
    add(l, "FrameSetup", int(fFrameSetup));
    add(l, "FrameSplit", FrameSplit);
    add(l, "FrameOrientation", FrameOrientation);
    add(l, "ProbandStyle", int(ProbandStyle));
    addBool(l, "KinshipTable", KinshipTable);
    addBool(l, "maleLinesOnly", maleLinesOnly);
    addBool(l, "highlightNameTree", highlightNameTree);
    // User labels are renumbered from 0 without gaps, skipping internal and empty ones, because
    // loadSettings stops at the first missing number.
    int number = 0;
    for (const TdrawFormatTxt *label : formatTxt) {
        if (label->internal || label->txt.isEmpty())
            continue;
        l.add(QStringLiteral("TableauLabel") + QString::number(number++) + u'=' + label->SaveToString());
    }
    l.add(QString());
}

void TtableauArea::exportProgramLabels(Tglobals &globals) const
{
    // Each label is written to comma text, its position items (xx, yy, x, y, position) are
    // dropped, and the rest is loaded into the matching Tglobals setting.
    for (const auto &[label, setting] : programLabelPairs(*this)) {
        StringList items;
        items.setCommaText(label->SaveToString());
        StringList kept;
        for (int i = 0; i < items.count(); ++i)
            if (!isPositionItem(items.name(i)))
                kept.add(items.at(i));
        (globals.*setting).LoadFromString(kept.commaText());
    }
}

void TtableauArea::importProgramLabels(const Tglobals &globals)
{
    for (const auto &[label, setting] : programLabelPairs(*this)) {
        // The label's coordinates, alignment and enabled flag are saved before the program-wide
        // copy is loaded and put back afterwards. This way the shared copy can neither move the
        // label nor change what the chart type offers.
        const float xx = label->xx, yy = label->yy;
        const int x = label->xP, y = label->yP;
        const TtextPosition position = label->position;
        const bool enabled = label->enabled;
        label->LoadFromString((globals.*setting).SaveToString());
        label->xx = xx;
        label->yy = yy;
        label->xP = x;
        label->yP = y;
        label->position = position;
        label->enabled = enabled; // what the chart type offers
    }
}

void activateTableau(TtableauArea *current, TtableauArea &next, Tglobals &globals, bool saveBack)
{
    // The outgoing tableau is exported before prepare. With no current tableau, or without
    // saveBack, next simply takes the program-wide labels as they are.
    if (saveBack && current) {
        current->exportProgramLabels(globals);
        current->prepare();
    }
    next.importProgramLabels(globals);
}

void TtableauArea::importCustomNameStyles(const TparameterSource &source, Tglobals &globals)
{
    // A non-empty value is split as comma text and replaces explicitNameStyles entirely, not item
    // by item.
    const QString styles = sectionOf(source, userStylesSection + u':' + typeName()).value(QStringLiteral("userNameStyles"));
    if (!styles.isEmpty()) {
        StringList list;
        list.setCommaText(styles);
        globals.explicitNameStyles = list.toStringList();
    }
}
