#pragma once
// A tableau: one chart type drawn on a paint area, with its settings (dimensions, colours, layout
// and labels), its building cycle (construct, index the nodes, lay out and scale) and the editing
// of labels and box names with the mouse. Concrete charts override constructTableau.
// Tableaux are made in two steps: construct, then setUp (which calls virtual functions).
#include "tableau/node_dictionary.h"
#include "tableau/paint_area.h"
#include "tableau/tableau_relevance.h"
#include "tableau/tree_layout.h"

#include "foundation/string_list.h"
#include "report/name_presentation.h"
#include "report/privacy_rules.h"

#include <QString>
#include <QStringList>

#include <memory>

class TparameterSource;
class Tindividual;
class TindividualList;
class Tglobals;
class TUI;
class FamConventions;
class Tgedcom;

enum TframeSetup { fsFrames, fsNew, fsSame, fsIntegrate };
enum TprobandStyle { psAlone, psSiblings };

// What a tableau reads from the program: the persons, the settings (colours, name rules, privacy,
// prepositions, the fixed labels) and the UI texts. Each must outlive the tableau; any may be absent
// (a tableau without persons builds nothing).
struct TtableauContext {
    TindividualList *persons = nullptr;
    const Tglobals *globals = nullptr;
    const TUI *ui = nullptr;
    int currentYear = 0;
    const FamConventions *famConventions = nullptr; // which families are formal marriages
    const Tgedcom *gedcom = nullptr;                // the records, for names as the file writes them
};

// One entry of the label menu (right click beside the boxes).
struct TlabelMenuEntry {
    QString key; // UI text key of the caption; empty for a separator
    bool enabled = true;
};

class TtableauArea : public TpaintArea {
public:
    // `captionKey` is the UI text key of the chart's name.
    TtableauArea(QString typeName, QString captionKey, const TextMetrics &metrics);
    ~TtableauArea() override;

    // The second creation step: takes the context, reads the default settings, places the labels.
    virtual void setUp(const TtableauContext &context);
    const TtableauContext &context() const { return m_context; }

    const QString &typeName() const { return m_typeName; }
    // The kind of chart in the current language (for the window caption); empty before setUp.
    QString caption() const { return m_caption; }

    // --- settings ("[tableau dimensions:<Class>]", "[tableau colors:<Class>]",
    // "[tableau layout:<Class>]"; the section without ":<Class>" serves every class) ---
    int fHorizSpacing = 40, fVertSpacing = 12, partnerSpacing = 12, childSpacing = 12;
    int fTopMargin = 160, fLeftMargin = 40;
    QString bgPicture;
    bool watermarkPicture = true, hideLinkColor = false;
    int NrOfGenerations = 0; // 0: unlimited
    int maxConnectingNodes = 100;
    int HyperlinkStyle = 0;
    TframeSetup fFrameSetup = fsFrames;
    int FrameSplit = 78;
    int FrameOrientation = 0;
    TprobandStyle ProbandStyle = psAlone;
    bool KinshipTable = false, maleLinesOnly = false, highlightNameTree = true;

    // Reads the three sections (missing ones give the defaults; numbers out of range are clamped).
    virtual void loadSettings(const TparameterSource &source);
    // Writes the three sections, each closed by an empty line.
    virtual void saveSettings(TparameterSource &destination);
    // The sections this tableau reads and writes as its own.
    virtual QStringList sectionNames() const;
    // "[user name styles:<Class>]": a non-empty "userNameStyles" (a comma text of ID=style items)
    // replaces the explicit name styles of the settings; an empty or missing one leaves them.
    virtual void importCustomNameStyles(const TparameterSource &source, Tglobals &globals);

    // --- labels ---
    std::unique_ptr<TdrawBoxedTxt> fMaleNode, fFemaleNode;
    std::unique_ptr<TdrawInfo> fInfo;
    std::unique_ptr<TdrawHome> fHome;
    std::unique_ptr<TdrawOutline> fOutline;
    std::unique_ptr<TdrawTextual> fTextual;
    std::unique_ptr<TdrawStart> fStart;
    int colorNodeStyle = 0; // 0 legend boxes at box size, 1 small squares, else hidden
    StringList recordedTitles; // person ID=title typed by the user for that proband
    // The title for the focus person: a remembered one, else DefaultTitle.
    virtual QString DefaultTitle() const;
    void RememberTitle();
    // Enables the fixed labels this chart type offers.
    virtual void assignLabels() {}
    // The fixed labels and legend boxes shared by every tableau through the settings: their text,
    // typography, visibility, link and tooltip travel; each tableau keeps its own positions.
    void exportProgramLabels(Tglobals &globals) const;
    void importProgramLabels(const Tglobals &globals);

    // --- building ---
    Tindividual *focusPerson() const { return m_focus; }
    // The focus person of the last build; nullptr before any.
    Tindividual *builtFocus() const { return m_builtFocus; }
    // Sets the focus person and the title; builds when the tableau is shown (`shownOnScreen`).
    virtual void ImplementINDIchange(Tindividual *focus);
    virtual void ImplementLanguageChange();
    // Starts a new run of the persons, constructs the chart and indexes its nodes.
    virtual void BuildTheTree();
    bool buildError = false;
    // Why the last build failed, as HTML for the message list; empty when it did not.
    QString buildMessage;
    bool shownOnScreen = false; // set by the window while the tree workspace is visible
    QSize parentSize{800, 600}; // the visible part; the paint size is at least this
    TnodeDictionary nodeDictionary;
    // The run stamp of the last build (see TindividualList::NewRun).
    int runStamp() const { return m_runStamp; }
    // Scales a laid-out tree: box pitch plus spacing per unit, margins, paint size.
    void scaleTree(const TreeLayout::Extent &extent);
    int personCount() const { return Nodes.count(); }
    // The names list of a printout: cleared, then for every node with a person that person's sort
    // name with the node attached (the printout sorts it). With `publishedDrawing`, only the
    // persons whose names the privacy rules publish.
    void makeNameIndexForPrint(StringList &names) const;

    // --- drawing ---
    // Draws only what touches `repaint` (all when invalid); the labels and legend boxes last.
    bool drawAll(QPainter &painter, const QRect &repaint = QRect()) override;
    void DrawLabels(QPainter &painter) override;
    void drawFixedLabels(QPainter &painter);
    void DrawExtraLabels(QPainter &painter);
    // The look of a box: the own screen's, or with `publishedDrawing` the web pages' one.
    BoxLook boxLook(const TtableauNode &node) const override;
    // A picture the user hands out (the chart command's PNG) shows the chart as the web pages do:
    // a box whose person the privacy rules hide carries no text unless they reveal the name, and
    // the background colour in place of the sex colour unless they reveal the sex. Off, the
    // program's own view: every name, a hidden person's in grey.
    bool publishedDrawing = false;
    // What the title, the labels shown and the legend boxes cover; empty when none is shown.
    QRect labelsExtent() const;
    static constexpr int labelBorder = 10; // pixels kept free right of and below the labels

    // --- mouse, as the paint box passes it on ---
    // Left button: starts dragging the label under the point; otherwise offers the node to
    // nodeClicked. True when a label is being dragged.
    bool leftMouseDown(int x, int y);
    // While dragging moves the label; true when it moved (the paint box repaints).
    bool mouseMove(int x, int y);
    // Ends dragging; true when the tableau must be drawn again.
    bool mouseUp();
    TdrawFormatTxt *referenceFormatTxt = nullptr;
    bool mouseIsDown = false;
    // The hint over a node: "(gen) number" (and " = (gen) number" of the first box of a repeated
    // person), a line break, the ID and ": " and the name; over a label the move-and-edit hint.
    QString hintAt(int x, int y) const;
    // All labels in hit-test order: title, home, start, outline, textual, male, female, info, user labels.
    QList<TdrawFormatTxt *> labelsInHitOrder() const;
    TdrawFormatTxt *labelHit(int x, int y) const;

    // The name menu of the node at `nodeIndex`: "SetAsProband", a separator (empty), "ChangeName"
    // and one indented entry per box name style. Empty when there is no such node.
    QStringList nameMenu(int nodeIndex);
    int referenceNode = -1;
    // Applies name menu position `position` (0-based, as nameMenu lists) to the reference node:
    // 0 returns the person to make the focus; 3.. set the box name style.
    Tindividual *chooseNameMenu(int position);
    // The label menu: keys of its captions in order, with separators as empty keys.
    QList<TlabelMenuEntry> labelMenu() const;
    // Runs the label menu entry `key` at the point (x, y); true when something changed.
    bool runLabelMenu(const QString &key, int x, int y);
    // The label windows of the program (not owned); none: labels are not edited. A label edited
    // through editLabel gets it unless it has an editor of its own (tests give it one).
    TlabelEditor *labelEditor = nullptr;
    bool editLabel(TdrawFormatTxt &label);

    // Output files, relative to the working folder; empty when the tableau has none.
    virtual QString framesFile() const { return QString(); }
    virtual QString chartFile() const { return QString(); }
    virtual QString textFile() const { return QString(); }
    virtual QString namesFile() const { return QString(); }
    // Writes the tableau's web site below the working folder; false when nothing was written.
    virtual bool makeHTMLfiles(const QString &workingFolder) { (void)workingFolder; return false; }
    virtual void clearReferences() {}
    virtual bool BlankOutputfiles() const { return false; }
    TframeSetup GetFrameSetup() const { return fFrameSetup; }
    virtual bool offersKinshipTable() const { return false; }
    virtual bool makesNameIndex() const { return false; }
    virtual bool offersOutline() const { return false; }
    virtual bool offersStartLabel() const { return false; }
    // Which layout settings and files apply to this kind of chart: one constant table per class.
    virtual const TtableauRelevance &relevance() const;

    QString titleReference; // the focus person's ID the title refers to

    // Whether the person's box hides details, by the privacy rules of the settings.
    bool suppressed(const Tindividual *person) const;
    // The box text of a person by the name rules of the settings.
    QString boxName(const Tindividual *person) const;
    QString uiText(const QString &key) const;

protected:
    // Builds the nodes, connections and texts, lays them out and scales them. Empty here.
    virtual void constructTableau() {}
    // True when the click on the node was handled (the base handles none).
    virtual bool nodeClicked(int) { return false; }

    TtableauContext m_context;
    Tindividual *m_focus = nullptr;
    Tindividual *m_builtFocus = nullptr;
    // The privacy and name rules of the settings, read once per build rather than once per box.
    mutable Privacy::Rules m_privacy;
    mutable NamePresentation::RuleContext m_nameRules;
    mutable bool m_rulesRead = false;
    void readRules() const;
    // The info, home, textual, outline and start labels.
    QList<TdrawFormatTxt *> fixedLabels() const;

private:
    QString m_typeName;
    QString m_captionKey;
    QString m_caption;
    int m_runStamp = 0;
    QPoint m_dragFrom;
    QRect legendRect(const TdrawBoxedTxt &box) const;
};

// Makes `next` the current tableau. With `saveBack`, `current`'s fixed labels become the program-wide
// ones first (their positions stay those of the settings) and its boxes are cleared; `next` then
// takes the program-wide labels, keeping its own positions.
void activateTableau(TtableauArea *current, TtableauArea &next, Tglobals &globals, bool saveBack);

// A chart type that is not built yet: it keeps the sections of a project as they were read,
// builds nothing and draws only the background.
class TstandInTableau : public TtableauArea {
public:
    using TtableauArea::TtableauArea;
    void loadSettings(const TparameterSource &) override {}
    void saveSettings(TparameterSource &) override {}
    QStringList sectionNames() const override { return {}; }
};
