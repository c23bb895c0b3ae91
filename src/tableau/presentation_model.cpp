/*
 * Runs the tableau layout window's controls against the current tableau and the program-wide
 * settings, with no screen of its own. Each setter writes the property in place and then calls the
 * window's refresh, so the chart is rebuilt at once. Whether a control is enabled comes from the
 * tableau's relevance table. Snapshot, OK and Undo go through the form model, whose restore hook
 * redraws the views and then lets the window refill its controls. A tableau must be set before any
 * method other than the constructor, the static helpers and the form protocol is called, because
 * most of them dereference it.
 */
#include "tableau/presentation_model.h"

#include "foundation/ui_text.h"
#include "settings/globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// An inclusive range of list values with its step; numberItems lists from, from+step, and so on up
// to to.
struct NumberList {
    int from, to, step;
};

// For example, box width {30, 180, 5} gives the 31 items "30", "35", …, "180", and the font size
// {4, 12, 1} gives 9 items.
NumberList numberList(TpresentationModel::Number number)
{
    switch (number) {
    case TpresentationModel::nBoxWidth:
    case TpresentationModel::nHorSpace:
        return {30, 180, 5};
    case TpresentationModel::nBoxHeight:
    case TpresentationModel::nVertSpace:
        return {10, 35, 1};
    case TpresentationModel::nLeftMargin:
    case TpresentationModel::nTopMargin:
        return {0, 200, 5};
    case TpresentationModel::nFontSize:
        return {4, 12, 1};
    case TpresentationModel::nMaxNodes:
        return {80, 200, 10};
    }
    // Reached only for a value outside the enum; it yields a single item, "0".
    return {0, 0, 1};
}

} // namespace

TpresentationModel::TpresentationModel(TsettingsFormModel::Scope scope, std::function<void()> markOutdated,
                                       Tglobals &globals, const TUI &ui)
    : m_form(std::move(scope), std::move(markOutdated)), m_globals(globals), m_ui(ui)
{
    // Restoring first redraws the views from the restored values, then lets the window refill its
    // controls from them.
    m_form.afterRestore = [this] {
        doRefresh();
        if (afterRestore)
            afterRestore();
    };
}

void TpresentationModel::shown() { m_form.shown(); }

bool TpresentationModel::ok()
{
    // The text label follows its box: revealed only while the box may be ticked; hiding it here
    // draws the chart anew, or it would show the label until the next build.
    if (m_tableau && !labelEnabled(lbText) && m_tableau->fTextual->reveal) {
        m_tableau->fTextual->reveal = false;
        doRefresh();
    }
    return m_form.ok();
}

void TpresentationModel::undo() { m_form.undo(); }

// --- labels ---

TdrawFormatTxt *TpresentationModel::label(Label which) const
{
    // The cases follow the Label enum, and each returns a label owned by the tableau, so the
    // tableau must be set.
    switch (which) {
    case lbTitle:
        return m_tableau->title.get();
    case lbHome:
        return m_tableau->fHome.get();
    case lbInfo:
        return m_tableau->fInfo.get();
    case lbText:
        return m_tableau->fTextual.get();
    case lbStart:
        return m_tableau->fStart.get();
    case lbOutline:
        return m_tableau->fOutline.get();
    }
    return nullptr;
}

bool TpresentationModel::labelOffered(Label which) const
{
    const TtableauRelevance &r = relevance();
    switch (which) {
    case lbTitle:
        return r.TitleRelevant;
    case lbHome:
    case lbInfo:
        return true;
    case lbText:
        // The text link is withheld when the text is integrated into the frame set.
        return m_tableau->fFrameSetup != fsIntegrate && r.TextFileRelevant;
    case lbStart:
        return r.StartLabelRelevant && m_tableau->offersStartLabel();
    case lbOutline:
        return r.OutlineFileRelevant && m_tableau->offersOutline();
    }
    return false;
}

bool TpresentationModel::labelChecked(Label which) const
{
    const TdrawFormatTxt *l = label(which);
    // A label that is revealed but has no text shows as unticked.
    return l->reveal && !l->txt.isEmpty();
}

bool TpresentationModel::labelEnabled(Label which) const
{
    // The title needs only to be offered; every other label must also have its own enabled flag,
    // which the tableau's setUp sets.
    return labelOffered(which) && (which == lbTitle || label(which)->enabled);
}

void TpresentationModel::setLabelShown(Label which, bool shown)
{
    TdrawFormatTxt *l = label(which);
    // A request to show a label that is not enabled hides it instead.
    l->reveal = shown && labelEnabled(which);
    if (l->reveal && l->txt.isEmpty()) {
        // Indexed in the order of the Label enum; the title never reaches this table, because it
        // takes its default title in the branch above.
        static const char *const addKeys[] = {"", "AddHome", "AddInfo", "AddTextLink", "Addstart", "AddOutline"};
        if (!l->defaultTxt.isEmpty())
            l->txt = l->defaultTxt;
        else if (which == lbTitle)
            l->txt = m_tableau->DefaultTitle();
        else
            l->txt = u'<' + m_ui.getValue(QLatin1String(addKeys[which])) + u'>';
    }
    // Runs on both showing and hiding, so that a title the user typed is recorded for the current
    // person.
    if (which == lbTitle)
        m_tableau->RememberTitle();
    l->onChange();
    doRefresh();
}

// --- numbers ---

QStringList TpresentationModel::numberItems(Number number)
{
    const NumberList list = numberList(number);
    // The list is rebuilt on each call from numberList; nothing is cached.
    QStringList items;
    for (int v = list.from; v <= list.to; v += list.step)
        items << QString::number(v);
    return items;
}

QStringList TpresentationModel::generationItems(const TUI &ui)
{
    // Item 0 is the automatic choice and item g is g generations, so a combo index maps straight
    // onto NrOfGenerations.
    QStringList items{ui.getValue(QStringLiteral("AutoGenerations"))};
    for (int g = 1; g <= 70; ++g)
        items << QString::number(g);
    return items;
}

void TpresentationModel::setGenerations(int index)
{
    // A negative index means no item is selected and leaves the count unchanged.
    if (index < 0)
        return;
    m_tableau->NrOfGenerations = index;
    doRefresh();
}

bool TpresentationModel::numberEnabled(Number number) const
{
    const TtableauRelevance &r = relevance();
    switch (number) {
    case nBoxWidth:
        return r.BoxWidthRelevant;
    case nBoxHeight:
        // The timelines' height box sets the partner rows, which their bars do have.
        return r.BoxWidthRelevant || r.rowSpacings;
    case nHorSpace:
        return r.HorSpaceRelevant;
    case nVertSpace:
        return r.VertSpaceRelevant;
    case nLeftMargin:
    case nTopMargin:
        return r.MarginsRelevant;
    case nFontSize:
        return r.FontRelevant;
    case nMaxNodes:
        return false; // the intermarriage charts only, which are not built yet
    }
    return false;
}

QString TpresentationModel::numberText(Number number) const
{
    const TtableauArea &t = *m_tableau;
    // For charts with row spacings, the height and vertical-space boxes show the partner and child
    // spacings in place of the box height and vertical spacing.
    const bool rows = relevance().rowSpacings;
    switch (number) {
    case nBoxWidth:
        return QString::number(t.fBoxW);
    case nBoxHeight:
        return QString::number(rows ? t.partnerSpacing : t.fBoxH);
    case nHorSpace:
        return QString::number(t.fHorizSpacing);
    case nVertSpace:
        return QString::number(rows ? t.childSpacing : t.fVertSpacing);
    case nLeftMargin:
        return QString::number(t.fLeftMargin);
    case nTopMargin:
        return QString::number(t.fTopMargin);
    case nFontSize:
        return QString::number(t.fFontsize);
    case nMaxNodes:
        return QString::number(t.maxConnectingNodes);
    }
    return QString();
}

void TpresentationModel::setNumberText(Number number, const QString &text)
{
    bool isNumber = false;
    int value = text.trimmed().toInt(&isNumber);
    if (!isNumber) {
        // Text that does not parse gives the font size 8 and the maximum node count 100; for the
        // other numbers the property is left unchanged.
        if (number == nFontSize)
            value = 8;
        else if (number == nMaxNodes)
            value = 100;
        else
            return;
    }
    TtableauArea &t = *m_tableau;
    // This must choose the same field that numberText shows, or a value typed into the box would
    // land in a different property.
    const bool rows = relevance().rowSpacings;
    int *field = nullptr;
    switch (number) {
    case nBoxWidth:
        field = &t.fBoxW;
        break;
    case nBoxHeight:
        field = rows ? &t.partnerSpacing : &t.fBoxH;
        break;
    case nHorSpace:
        field = &t.fHorizSpacing;
        break;
    case nVertSpace:
        field = rows ? &t.childSpacing : &t.fVertSpacing;
        break;
    case nLeftMargin:
        field = &t.fLeftMargin;
        break;
    case nTopMargin:
        field = &t.fTopMargin;
        break;
    case nFontSize:
        field = &t.fFontsize;
        break;
    case nMaxNodes:
        field = &t.maxConnectingNodes;
        break;
    }
    // An unchanged value skips the rebuild.
    if (!field || *field == value)
        return;
    *field = value;
    doRefresh();
}

// --- trace person ---

QString TpresentationModel::traceLookup(const QString &typed, const std::function<bool(const QString &)> &exists)
{
    // Without a person lookup no ID counts as known, so only the "I"-prefixed fallback below can
    // return anything.
    const auto known = [&exists](const QString &id) { return exists && exists(id); };
    const QString id = typed.trimmed();
    if (id.isEmpty() || known(id))
        return id; // IDs are case-sensitive: the one typed wins when a person has it
    const QString upper = id.toUpper();
    if (known(upper))
        return upper;
    // For example, "12" becomes "I12" when a person has that ID and empty otherwise; "i12" becomes
    // "I12" whether or not that person exists.
    if (!upper.startsWith(u'I')) {
        const QString withI = QStringLiteral("I") + upper;
        return known(withI) ? withI : QString();
    }
    return upper; // an unknown I-number is kept (the file may be read again later)
}

// Hides the stored ID when the chart ignores it; the stored value itself is not cleared.
QString TpresentationModel::traceID() const { return traceEnabled() ? m_globals.traceID : QString(); }

QString TpresentationModel::setTraceID(const QString &typed)
{
    const QString id = traceLookup(typed, personExists);
    // Only a real change of the program-wide trace person triggers a rebuild.
    if (id != m_globals.traceID) {
        m_globals.traceID = id;
        doRefresh();
    }
    return id;
}

// --- frames ---

void TpresentationModel::setFrameSetup(TframeSetup setup)
{
    m_tableau->fFrameSetup = setup;
    doRefresh();
}

bool TpresentationModel::frameSplitEnabled() const
{
    return m_tableau->fFrameSetup == fsFrames && relevance().HTMLbindingRelevant;
}

TpresentationModel::SplitRange TpresentationModel::splitRange() const
{
    // Orientation 0 gives the row-wise range, which is drawn with a vertical bar.
    if (m_tableau->FrameOrientation == 0)
        return {50, 80, {QStringLiteral("50%"), QStringLiteral("60%"), QStringLiteral("70%"), QStringLiteral("80%")}, true};
    return {40, 70, {QStringLiteral("40%"), QStringLiteral("50%"), QStringLiteral("60%"), QStringLiteral("70%")}, false};
}

int TpresentationModel::splitShown() const
{
    const SplitRange range = splitRange();
    // For example, a stored 90 shows as 80 on a row-wise split, while 90 stays stored until the
    // user moves the bar.
    return qBound(range.low, m_tableau->FrameSplit, range.high);
}

void TpresentationModel::userMovedSplit(int percent)
{
    const SplitRange range = splitRange();
    m_tableau->FrameSplit = qBound(range.low, percent, range.high);
}

void TpresentationModel::setOrientation(int orientation)
{
    // Any non-zero value is stored as 1.
    m_tableau->FrameOrientation = orientation == 0 ? 0 : 1;
}

// --- colours ---

Colors::Color TpresentationModel::color(ColorSlot slot) const
{
    switch (slot) {
    case cBackground:
        return m_globals.bgColor;
    case cMale:
        return m_globals.MaleColor;
    case cFemale:
        return m_globals.FemaleColor;
    case cMarriage:
        return m_globals.MarriageColor;
    case cLeaves:
        return m_globals.LeavesColor;
    case cStem:
        return m_globals.StemColor;
    }
    // Reached only for a value outside the enum.
    return 0;
}

bool TpresentationModel::colorShown(ColorSlot slot) const
{
    const TtableauRelevance &r = relevance();
    switch (slot) {
    case cMarriage:
        return r.fMarriageBoxOption;
    case cLeaves:
    case cStem:
        return r.fTreeColorOption;
    // Background, male and female are always offered.
    default:
        return true;
    }
}

void TpresentationModel::setColor(ColorSlot slot, Colors::Color c)
{
    // The array follows the order of the ColorSlot enum, so the slot indexes it directly.
    Colors::Color *fields[] = {&m_globals.bgColor,       &m_globals.MaleColor,   &m_globals.FemaleColor,
                               &m_globals.MarriageColor, &m_globals.LeavesColor, &m_globals.StemColor};
    *fields[slot] = c;
    // The drawing reads its own copies until the next build.
    m_tableau->bgColor = m_globals.bgColor;
    m_tableau->maleColor = m_globals.MaleColor;
    m_tableau->femaleColor = m_globals.FemaleColor;
    doRefresh();
}

// --- the rest ---

void TpresentationModel::setColorNodeStyle(int style)
{
    // Written to both places because a build copies the style from the globals; setting only the
    // tableau would be undone by the next rebuild.
    m_globals.ColorNodeStyle = style;
    m_tableau->colorNodeStyle = style;
    doRefresh();
}

void TpresentationModel::setFontName(const QString &name)
{
    // A blank name, or the font already in use, changes nothing and skips the rebuild.
    if (name.trimmed().isEmpty() || name == m_tableau->fFontname)
        return;
    m_tableau->fFontname = name;
    // A report written in the tableau's font follows it.
    if (m_globals.reportFontCopied)
        m_globals.reportFontName = name;
    doRefresh();
}

void TpresentationModel::change(const std::function<void(TtableauArea &)> &change)
{
    // The caller's lambda may change any tableau field; the refresh follows whatever it did.
    change(*m_tableau);
    doRefresh();
}

namespace BackgroundPictureChoice {

namespace {

// Files of different sizes, or either file failing to open, count as different; otherwise both
// files are read whole and compared byte by byte.
bool sameContent(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    return fa.readAll() == fb.readAll();
}

} // namespace

Placed place(const QString &picked, const QString &outputFolder, const std::function<bool()> &askCopy, const TUI &ui)
{
    // Both paths are made absolute and cleaned, so "x/../bg.jpg" and "bg.jpg" compare alike.
    const QString file = QDir::cleanPath(QFileInfo(picked).absoluteFilePath());
    const QString folder = QDir::cleanPath(QDir(outputFolder).absolutePath());
    const QDir out(folder);
    // The trailing "/" stops a sibling such as "/site2/…" from passing as being inside "/site".
    if (file.startsWith(folder + u'/'))
        return {out.relativeFilePath(file), QString()};
    // With no callback, or an answer of no, the picture stays where it is and is referenced by a
    // relative path such as "../pics/bg.jpg".
    if (!askCopy || !askCopy())
        return {out.relativeFilePath(file), QString()};
    if (!out.exists() && !QDir().mkpath(folder))
        return {QString(), TUI::Format1(ui.getValue(QStringLiteral("FileWriteError")), folder)};
    const QFileInfo info(file);
    QString name = info.fileName();
    // For example, when "bg.jpg" is taken by another picture, the loop tries "bg-2.jpg", then
    // "bg-3.jpg", and stops at the first free name or at a copy with identical content.
    for (int n = 2; QFileInfo::exists(out.filePath(name)); ++n) {
        if (sameContent(file, out.filePath(name)))
            return {name, QString()};
        const QString suffix = info.suffix();
        name = info.completeBaseName() + u'-' + QString::number(n) + (suffix.isEmpty() ? QString() : u'.' + suffix);
    }
    if (!QFile::copy(file, out.filePath(name)))
        return {QString(), TUI::Format1(ui.getValue(QStringLiteral("FileWriteError")), out.filePath(name))};
    return {name, QString()};
}

} // namespace BackgroundPictureChoice
