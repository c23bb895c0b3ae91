// The logic of the tableau layout window and the label windows: the controls follow the chart
// class's relevance table, the trace person is looked up as the user means it, the frame split
// is stored only when moved, Undo gives the project back byte for byte, a background picture is
// never copied over a different one, and a cleared label can be brought back.
#include "tableau/label_edit_model.h"
#include "tableau/presentation_model.h"

#include "settings/sample_program.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds a model on the sample program's global settings for one chart class. marks counts calls
// of the outdated mark and refreshes counts redraws, and personExists answers from the sample's
// persons.
struct Layout {
    SampleProgram sample;
    int marks = 0, refreshes = 0;
    TpresentationModel model{TsettingsFormModel::globalSettings(sample.p()), [this] { ++marks; }, sample.p().globals,
                             sample.p().ui};
    explicit Layout(const QString &type = QStringLiteral("TpedigreeTableau"))
    {
        // The tableau is looked up by class name, the pedigree class by default.
        model.setTableau(findTableau(sample.p().tableaux, type));
        model.refresh = [this] { ++refreshes; };
        model.personExists = [this](const QString &id) { return sample.p().persons.Retrieve(id) != nullptr; };
    }
    TtableauArea &t() { return *model.tableau(); }
};

// True only when the file opened and every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // Gives an empty array when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(PresentationModel, TraceIdIsLookedUpAsTypedThenInCapitals)
{
    const QSet<QString> ids{QStringLiteral("I12"), QStringLiteral("I5"), QStringLiteral("i7"), QStringLiteral("I7")};
    const auto exists = [&ids](const QString &id) { return ids.contains(id); };
    const struct {
        const char *typed, *stored;
    } cases[] = {
        {"12", "I12"},    // a bare number names the I-number
        {"i5", "I5"},     // nobody is "i5": capitals
        {"X9", ""},       // unknown and no I-number: nothing
        {"I999", "I999"}, // an unknown I-number is kept
        {"i999", "I999"},
        {"i7", "i7"},     // IDs are case-sensitive: the person typed wins over "I7"
        {" I5 ", "I5"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TpresentationModel::traceLookup(QLatin1String(c.typed), exists), QLatin1String(c.stored)) << c.typed;
}

TEST(PresentationModel, TraceFieldStoresTheLookedUpPersonAndIsOffWhereItDoesNotApply)
{
    Layout ancestors;
    // The pedigree class has no trace person: the field is off and reads empty even while the
    // globals hold an ID.
    EXPECT_FALSE(ancestors.model.traceEnabled());
    ancestors.sample.p().globals.traceID = QStringLiteral("I1");
    EXPECT_EQ(ancestors.model.traceID(), QString());

    Layout descendants(QStringLiteral("TgenealogyTableau"));
    ASSERT_TRUE(descendants.model.traceEnabled());
    const QString someone = descendants.sample.p().persons.GetItem(0)->ID;
    ASSERT_TRUE(someone.startsWith(u'I'));
    // A bare number is completed to the person's I-number, which is returned and stored in the
    // globals; the unknown "X9" returns empty.
    EXPECT_EQ(descendants.model.setTraceID(someone.mid(1)), someone);
    EXPECT_EQ(descendants.sample.p().globals.traceID, someone);
    EXPECT_EQ(descendants.model.setTraceID(QStringLiteral("X9")), QString());
}

TEST(PresentationModel, IntegratedTextDisablesTheTextLinkAndTheFrameSplit)
{
    Layout l;
    const struct {
        TframeSetup setup;
        bool textLink, split;
    } cases[] = {{fsFrames, true, true}, {fsNew, true, false}, {fsSame, true, false}, {fsIntegrate, false, false}};
    // Only integrated text turns off the text link, and the frame split is on only for fsFrames.
    for (const auto &c : cases) {
        l.model.setFrameSetup(c.setup);
        EXPECT_EQ(l.model.labelEnabled(TpresentationModel::lbText), c.textLink) << c.setup;
        EXPECT_EQ(l.model.frameSplitEnabled(), c.split) << c.setup;
    }
    // OK with integrated text leaves the text label hidden, and the chart drawn without it.
    l.model.shown();
    // reveal is switched on after shown(), so ok() itself has to hide the textual label and
    // trigger a redraw.
    l.t().fTextual->reveal = true;
    const int refreshes = l.refreshes;
    l.model.ok();
    EXPECT_FALSE(l.t().fTextual->reveal);
    EXPECT_GT(l.refreshes, refreshes);
}

TEST(PresentationModel, ListsOfSizesAndSpacings)
{
    using M = TpresentationModel;
    const struct {
        M::Number number;
        const char *first, *last;
        int count;
    } cases[] = {{M::nBoxWidth, "30", "180", 31},  {M::nHorSpace, "30", "180", 31}, {M::nBoxHeight, "10", "35", 26},
                 {M::nVertSpace, "10", "35", 26},  {M::nLeftMargin, "0", "200", 41}, {M::nTopMargin, "0", "200", 41},
                 {M::nFontSize, "4", "12", 9},     {M::nMaxNodes, "80", "200", 13}};
    // The lists run in fixed steps: widths and horizontal spacings 30..180 by 5 (31 items),
    // heights and vertical spacings 10..35 by 1 (26), margins 0..200 by 5 (41), font sizes 4..12
    // by 1 (9), and node limits 80..200 by 10 (13).
    for (const auto &c : cases) {
        const QStringList items = M::numberItems(c.number);
        ASSERT_EQ(items.size(), c.count) << c.number;
        EXPECT_EQ(items.first(), QLatin1String(c.first));
        EXPECT_EQ(items.last(), QLatin1String(c.last));
    }
    SampleProgram sample(false);
    // The generation list starts with the AutoGenerations text and has 70 more entries, the last
    // one "70".
    const QStringList generations = M::generationItems(sample.p().ui);
    ASSERT_EQ(generations.size(), 71);
    EXPECT_EQ(generations.first(), sample.p().uiText(QStringLiteral("AutoGenerations")));
    EXPECT_EQ(generations.last(), QStringLiteral("70"));
}

TEST(PresentationModel, NumbersThatAreNoNumbersLeaveTheSetting)
{
    Layout l;
    l.model.setNumberText(TpresentationModel::nBoxWidth, QStringLiteral("95"));
    EXPECT_EQ(l.t().fBoxW, 95);
    // Text that is no number changes nothing: the width stays 95 and the font size keeps its 8.
    l.model.setNumberText(TpresentationModel::nBoxWidth, QStringLiteral("wide"));
    EXPECT_EQ(l.t().fBoxW, 95);
    l.model.setNumberText(TpresentationModel::nFontSize, QStringLiteral("big"));
    EXPECT_EQ(l.t().fFontsize, 8);
    EXPECT_EQ(l.refreshes, 2);
}

TEST(PresentationModel, TimelinesHeightEditsThePartnerSpacing)
{
    Layout l(QStringLiteral("TgenealogyTimelines"));
    // In the timelines class the box width is off while the box height is on.
    EXPECT_FALSE(l.model.numberEnabled(TpresentationModel::nBoxWidth));
    EXPECT_TRUE(l.model.numberEnabled(TpresentationModel::nBoxHeight));
    const int boxHeight = l.t().fBoxH, vertSpacing = l.t().fVertSpacing;
    // In this class the height and vertical spacing fields edit partnerSpacing and childSpacing
    // and leave fBoxH and fVertSpacing as they were; the height field reads partnerSpacing back.
    l.model.setNumberText(TpresentationModel::nBoxHeight, QStringLiteral("27"));
    l.model.setNumberText(TpresentationModel::nVertSpace, QStringLiteral("31"));
    EXPECT_EQ(l.t().partnerSpacing, 27);
    EXPECT_EQ(l.t().childSpacing, 31);
    EXPECT_EQ(l.t().fBoxH, boxHeight);
    EXPECT_EQ(l.t().fVertSpacing, vertSpacing);
    EXPECT_EQ(l.model.numberText(TpresentationModel::nBoxHeight), QStringLiteral("27"));

    Layout chart;
    // In a pedigree the same field sets fBoxH.
    chart.model.setNumberText(TpresentationModel::nBoxHeight, QStringLiteral("27"));
    EXPECT_EQ(chart.t().fBoxH, 27);
}

TEST(PresentationModel, FrameSplitIsStoredOnlyWhenTheUserMovesIt)
{
    Layout l;
    // The value 78 lies outside the column-wise range of 40..70.
    l.t().FrameSplit = 78;
    l.t().FrameOrientation = 1; // column-wise: 40 ... 70 %
    l.model.shown();
    EXPECT_EQ(l.model.splitRange().low, 40);
    EXPECT_EQ(l.model.splitRange().high, 70);
    // The shown value is clamped to 70, but the stored 78 survives a switch of orientation and
    // back, so ok() reports no change and nothing is marked outdated.
    EXPECT_EQ(l.model.splitShown(), 70);
    l.model.setOrientation(0);
    l.model.setOrientation(1);
    EXPECT_EQ(l.t().FrameSplit, 78);
    EXPECT_FALSE(l.model.ok());
    EXPECT_EQ(l.marks, 0);

    l.model.shown();
    // A move by the user is stored as given, and ok() then reports the change and marks once.
    l.model.userMovedSplit(55);
    EXPECT_EQ(l.t().FrameSplit, 55);
    EXPECT_TRUE(l.model.ok());
    EXPECT_EQ(l.marks, 1);
}

TEST(PresentationModel, UndoAfterSeveralChangesGivesTheProjectBack)
{
    Layout l;
    // The whole project text is the baseline, so any field that undo misses shows up as a
    // difference.
    const QStringList before = l.sample.projectText();
    int refilled = 0;
    // afterRestore is called once after undo, so the window can refill its controls.
    l.model.afterRestore = [&refilled] { ++refilled; };
    l.model.shown();
    l.model.setColor(TpresentationModel::cMale, Colors::rgb(1, 2, 3));
    l.model.setColor(TpresentationModel::cBackground, Colors::rgb(200, 200, 100));
    l.model.setLabelShown(TpresentationModel::lbHome, !l.model.labelChecked(TpresentationModel::lbHome));
    l.model.setLabelShown(TpresentationModel::lbTitle, false);
    l.model.setNumberText(TpresentationModel::nBoxWidth, QStringLiteral("150"));
    l.model.setNumberText(TpresentationModel::nLeftMargin, QStringLiteral("5"));
    l.model.setGenerations(7);
    l.model.setFrameSetup(fsSame);
    l.model.setColorNodeStyle(1);
    l.model.setFontName(QStringLiteral("Courier"));
    // change applies any edit to the tableau as one more step that undo covers.
    l.model.change([](TtableauArea &t) { t.hideLinkColor = !t.hideLinkColor; });
    ASSERT_NE(l.sample.projectText(), before);

    // A single undo returns to the state taken at shown(), across all eleven changes above, and
    // marks nothing outdated.
    l.model.undo();
    EXPECT_EQ(l.sample.projectText(), before);
    EXPECT_EQ(refilled, 1);
    EXPECT_EQ(l.marks, 0);
}

TEST(PresentationModel, OkMarksTheHtmlOutdatedOnlyAfterAChange)
{
    Layout l;
    // shown() takes the baseline: ok() straight after it reports no change; after the top margin
    // changes, ok() returns true and marks once.
    l.model.shown();
    EXPECT_FALSE(l.model.ok());
    EXPECT_EQ(l.marks, 0);
    l.model.shown();
    l.model.setNumberText(TpresentationModel::nTopMargin, QStringLiteral("25"));
    EXPECT_TRUE(l.model.ok());
    EXPECT_EQ(l.marks, 1);
}

TEST(PresentationModel, ControlsFollowTheChartClass)
{
    // Controls follow the class's relevance table: a circle has no vertical spacing, font size,
    // start label or leaves colour, but keeps horizontal spacing.
    Layout circle(QStringLiteral("TpedigreeCircle"));
    EXPECT_FALSE(circle.model.numberEnabled(TpresentationModel::nVertSpace));
    EXPECT_FALSE(circle.model.numberEnabled(TpresentationModel::nFontSize));
    EXPECT_TRUE(circle.model.numberEnabled(TpresentationModel::nHorSpace));
    EXPECT_FALSE(circle.model.labelEnabled(TpresentationModel::lbStart));
    EXPECT_FALSE(circle.model.colorShown(TpresentationModel::cLeaves));

    Layout tree(QStringLiteral("TdescendantTree"));
    EXPECT_TRUE(tree.model.colorShown(TpresentationModel::cStem));
    EXPECT_FALSE(tree.model.colorShown(TpresentationModel::cMarriage));
    EXPECT_FALSE(tree.model.numberEnabled(TpresentationModel::nHorSpace));

    Layout timelines(QStringLiteral("TgenealogyTimelines"));
    EXPECT_TRUE(timelines.model.colorShown(TpresentationModel::cMarriage));
    // relevance() exposes the table itself, here its sex-box and HTML-binding entries.
    EXPECT_FALSE(timelines.model.relevance().SexBoxRelevant);

    Layout all(QStringLiteral("TshowAllTableau"));
    EXPECT_FALSE(all.model.labelEnabled(TpresentationModel::lbTitle));
    EXPECT_FALSE(all.model.relevance().HTMLbindingRelevant);
}

TEST(PresentationModel, ALabelSwitchedOnWithoutTextGetsItsPlaceholder)
{
    Layout l;
    // Both the text and the saved default are emptied, so a placeholder is all that can be shown.
    l.t().fHome->txt.clear();
    l.t().fHome->defaultTxt.clear();
    l.model.setLabelShown(TpresentationModel::lbHome, true);
    // The placeholder is the AddHome UI text in angle brackets.
    EXPECT_EQ(l.t().fHome->txt, u'<' + l.sample.p().uiText(QStringLiteral("AddHome")) + u'>');
    EXPECT_TRUE(l.model.labelChecked(TpresentationModel::lbHome));
}

TEST(BackgroundPictureChoice, NeverReplacesADifferentPictureAndLinksOutsideOnesRelatively)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("site/out"));
    const QString pictures = dir.filePath(QStringLiteral("pictures"));
    ASSERT_TRUE(QDir().mkpath(pictures));
    const QString first = pictures + QStringLiteral("/paper.jpg");
    ASSERT_TRUE(writeFile(first, "first picture"));
    SampleProgram sample(false);
    const TUI &ui = sample.p().ui;
    // yes stands for the user agreeing to copy the picture.
    const auto yes = [] { return true; };

    // Copied into the folder (made for it), by its bare name.
    auto placed = BackgroundPictureChoice::place(first, out, yes, ui);
    EXPECT_EQ(placed.bgPicture, QStringLiteral("paper.jpg"));
    EXPECT_EQ(readFile(out + QStringLiteral("/paper.jpg")), QByteArray("first picture"));
    // The same picture again: used as it is.
    EXPECT_EQ(BackgroundPictureChoice::place(first, out, yes, ui).bgPicture, QStringLiteral("paper.jpg"));

    // A different picture of that name: both kept.
    const QString other = dir.filePath(QStringLiteral("paper.jpg"));
    ASSERT_TRUE(writeFile(other, "another picture"));
    // Same name with different bytes: the new picture goes to paper-2.jpg and paper.jpg keeps the
    // first one.
    placed = BackgroundPictureChoice::place(other, out, yes, ui);
    EXPECT_EQ(placed.bgPicture, QStringLiteral("paper-2.jpg"));
    EXPECT_EQ(readFile(out + QStringLiteral("/paper.jpg")), QByteArray("first picture"));
    EXPECT_EQ(readFile(out + QStringLiteral("/paper-2.jpg")), QByteArray("another picture"));

    // Not copied: a path relative to the output folder, never an absolute one.
    placed = BackgroundPictureChoice::place(first, out, [] { return false; }, ui);
    EXPECT_EQ(placed.bgPicture, QStringLiteral("../../pictures/paper.jpg"));
    // Inside the folder: relative, without asking.
    ASSERT_TRUE(QDir().mkpath(out + QStringLiteral("/img")));
    ASSERT_TRUE(writeFile(out + QStringLiteral("/img/bg.png"), "png"));
    bool asked = false;
    // asked turns true only if place asks; a picture already inside out is linked without a
    // prompt.
    placed = BackgroundPictureChoice::place(out + QStringLiteral("/img/bg.png"), out, [&asked] { return asked = true; }, ui);
    EXPECT_EQ(placed.bgPicture, QStringLiteral("img/bg.png"));
    EXPECT_FALSE(asked);
}

TEST(PresentationModel, AClearedHomeLabelComesBackWithItsFormerText)
{
    Layout l;
    // home refers to the tableau's own home label, so the layout model sees what the label window
    // stores.
    TdrawFormatTxt &home = *l.t().fHome;
    home.txt = QStringLiteral("Our family");
    home.reveal = true;
    TlabelEditValues v = LabelEditing::load(home, 0, l.sample.p().ui);
    EXPECT_EQ(v.text, QStringLiteral("Our family"));
    v.text.clear();
    LabelEditing::store(home, v, home.disableControls());
    EXPECT_FALSE(home.reveal);
    EXPECT_EQ(home.defaultTxt, QStringLiteral("Our family"));
    // The layout window brings it back, and the label window offers the old text.
    EXPECT_EQ(LabelEditing::load(home, 0, l.sample.p().ui).text, QStringLiteral("Our family"));
    // Switching the label on restores txt from defaultTxt and shows it again.
    l.model.setLabelShown(TpresentationModel::lbHome, true);
    EXPECT_EQ(home.txt, QStringLiteral("Our family"));
    EXPECT_TRUE(home.reveal);
}
