#pragma once
// The logic of the tableau layout window without a screen: every control reads and writes the
// current tableau's properties (and the program-wide colours, trace person and legend style) in
// place, its enabled state follows the chart class's relevance table, and the settings-window
// protocol (snapshot on showing, OK marks the HTML out of date when anything changed, Undo puts
// the snapshot back) runs through a TsettingsFormModel.
#include "foundation/colors.h"
#include "settings/settings_form_model.h"
#include "tableau/tableau_area.h"

#include <QString>
#include <QStringList>

#include <functional>

class Tglobals;
class TUI;

class TpresentationModel {
public:
    TpresentationModel(TsettingsFormModel::Scope scope, std::function<void()> markOutdated, Tglobals &globals,
                       const TUI &ui);

    // The tableau the window edits; set before showing. The relevance table is the tableau's.
    void setTableau(TtableauArea *tableau) { m_tableau = tableau; }
    TtableauArea *tableau() const { return m_tableau; }
    const TtableauRelevance &relevance() const { return m_tableau->relevance(); }
    // Whether a person of that ID is in the file (for the trace person); unset: nobody is.
    std::function<bool(const QString &id)> personExists;
    // The views are rebuilt and redrawn (the focus manager's update); unset: nothing.
    std::function<void()> refresh;
    // After Undo the window fills its controls again.
    std::function<void()> afterRestore;

    // --- the window's protocol ---
    void shown();
    // Sets the text label from its box, then marks the HTML out of date when anything changed;
    // true when it did.
    bool ok();
    void undo();
    bool active() const { return m_form.active(); }

    // --- fixed labels ---
    enum Label { lbTitle, lbHome, lbInfo, lbText, lbStart, lbOutline };
    // Checked: revealed and not empty. Enabled: the chart offers the label and the setting applies
    // (the text link only without integrated text).
    bool labelChecked(Label label) const;
    bool labelEnabled(Label label) const;
    // Shows or hides the label; shown without a text it gets its kept default text, else the title
    // its default title and the others "<" + the catalogue's "Add..." text + ">". Refreshes.
    void setLabelShown(Label label, bool shown);

    // --- numeric lists ---
    enum Number { nBoxWidth, nBoxHeight, nHorSpace, nVertSpace, nLeftMargin, nTopMargin, nFontSize, nMaxNodes };
    // The items of the list, as texts.
    static QStringList numberItems(Number number);
    QString numberText(Number number) const;
    bool numberEnabled(Number number) const;
    // A text that is no number leaves the property as it is (the font size becomes 8). Refreshes.
    void setNumberText(Number number, const QString &text);

    // "AutoGenerations", then 1 ... 70; the index is NrOfGenerations.
    static QStringList generationItems(const TUI &ui);
    void setGenerations(int index);

    // --- trace person ---
    // The ID stored for what the user typed: as typed when a person has it, else in capitals when
    // one has that, else with "I" put before it when one has that; an unknown ID beginning with "I"
    // is kept, any other unknown one gives empty.
    static QString traceLookup(const QString &typed, const std::function<bool(const QString &id)> &exists);
    bool traceEnabled() const { return relevance().TracePersonRelevant; }
    // Empty when the setting does not apply.
    QString traceID() const;
    // Stores the looked-up ID and returns it for the field.
    QString setTraceID(const QString &typed);

    // --- frames ---
    void setFrameSetup(TframeSetup setup);
    bool frameSplitEnabled() const;
    struct SplitRange {
        int low, high;
        QStringList marks;
        bool vertical; // a vertical bar for a row-wise split
    };
    // Row-wise: 50 ... 80 %, column-wise 40 ... 70 %.
    SplitRange splitRange() const;
    // The split as the bar shows it (within the range); the stored value is left as it is.
    int splitShown() const;
    // Only a move of the bar by the user stores the split.
    void userMovedSplit(int percent);
    void setOrientation(int orientation);

    // --- colours ---
    enum ColorSlot { cBackground, cMale, cFemale, cMarriage, cLeaves, cStem };
    Colors::Color color(ColorSlot slot) const;
    bool colorShown(ColorSlot slot) const;
    void setColor(ColorSlot slot, Colors::Color color);

    // --- the rest ---
    // Legend style: 0 node, 1 box, 2 not shown; program-wide. Refreshes.
    void setColorNodeStyle(int style);
    void setFontName(const QString &name);
    // Runs `change` on the tableau and refreshes (the simple switches).
    void change(const std::function<void(TtableauArea &)> &change);
    Tglobals &globals() const { return m_globals; }

private:
    TdrawFormatTxt *label(Label label) const;
    bool labelOffered(Label label) const;

    TsettingsFormModel m_form;
    Tglobals &m_globals;
    const TUI &m_ui;
    TtableauArea *m_tableau = nullptr;
    void doRefresh() const
    {
        if (refresh)
            refresh();
    }
};

// The background picture a user picked for the tableau's pages.
namespace BackgroundPictureChoice {

struct Placed {
    QString bgPicture; // what the tableau stores
    QString error;     // why the copy failed; the picture is then left as it was
};

// `picked`: the picture file; `outputFolder`: the absolute output folder of the site. A picture in
// the folder or below it is stored relative to it. Any other is copied into the folder when
// `askCopy` says yes (the folder made when missing) and stored by its bare name; a different
// picture of that name already there is never replaced: the copy takes the next free name
// ("name-2.jpg", ...), while the same picture is used as it is. Not copied, it is stored as a
// path relative to the folder, so the pages written there find it.
Placed place(const QString &picked, const QString &outputFolder, const std::function<bool()> &askCopy, const TUI &ui);

} // namespace BackgroundPictureChoice
