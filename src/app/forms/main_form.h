#pragma once
// The main window: three workspaces ("Nearby family", "Construct and edit the tree", "Produce and
// view HTML"), the menus, the six-panel status line, and the controller operations that open and
// close projects. Its parts live in main_form_*.cpp by topic.
#include "app/workspace_choice.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

class Program;
class QKeyEvent;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollArea;
class QTabWidget;
class TmodelViewerHost;
class TCheckOptionsForm;
class TGedcomErrorsForm;
class TGedcomViewerForm;
class TGedcomXlateForm;
class TMessagesForm;
class TfamilyPaintBox;
class TnameListBox;
class TSearchResultsForm;
class TtableauPaintBox;
class TPrintSpecForm;
class TPresentationForm;
class TFilenameSpecForm;
class TlabelEditorWindows;
class Status;
namespace ChartPrint {
class PageSink;
struct Options;
} // namespace ChartPrint
class TwebView;
class GuiShell;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(Program &program, QWidget *parent = nullptr);
    ~TMainForm() override;

    // The one-time start-up step; runs once the event loop runs (posted by main).
    void StartUp(const QStringList &arguments, bool bypassStartup);

    // Project operations.
    bool ReopenTableau(const QString &filename);
    void OpenParameterFile(const QString &filename);
    void OpenGedcom1Click();
    void OpenTableau1Click();
    // Asks for a file and saves the settings to it; false when no file was chosen or saving failed.
    bool SaveSettings1Click();
    // "Save Settings" once the file is chosen: the live settings are written to `path` (its
    // extension forced to ".txt"), which becomes the file in use. A failure is shown in a message
    // box, or without dialogs reported as an error (stderr) that makes the exit status non-zero.
    bool SaveSettingsTo(const QString &path);
    // A whole file could not be written: a message box, or without dialogs an error line (stderr)
    // and a non-zero exit status.
    void reportWriteFailure(const QString &path, const QString &reason);
    void RepairParametersClick(); // the repair link of the message list
    void File1Click(); // rebuilds the "Recent files ..." sub-menu
    // Offers to save changed settings (Yes, No, Cancel) and writes the known-errors list; false when
    // the user cancelled, and then whatever asked for the close (a close, an open) is not done.
    bool CloseProject();
    void ResetForNewGedcom();
    void chooseTableau(const QString &typeName); // a chart chosen from the "Tableau" menu
    void TableauChosen();
    void setTableauCaption();
    void showFamilyTabsheet();
    void showEditTabsheet();

    // Status line.
    void SetStatusGedcom(const QString &path);
    void SetStatusINDI(qsizetype count);
    void SetStatusFAM(qsizetype count);
    void SetStatusTREE(int count);
    void SetStatusRUN(int count);
    void SetStatusText(const QString &text);
    void removeStatus(int seconds);
    void ShowStatus(const QString &text, bool emphasised);
    void ShowStatusBriefly(const QString &text, bool emphasised);
    QString statusPanelText(int panel) const;
    int statusPanelWidth(int panel) const;

    // A close request that asks nothing (termination signal, end of an auto-run). It is never lost:
    // during a read or a check run it stops that work and the program closes once it has ended.
    void requestQuietClose();
    // True while a file is opened or a check run goes on: commands that open, save or close a file
    // do nothing then.
    bool busy() const { return !m_initialized || m_busyDepth > 0; }
    // Stand-ins for the modal dialogs, for tests that run without a screen; unset, the real dialogs
    // are shown (never in an unattended run).
    struct DialogStandIns {
        std::function<QString(const QString &title, const QString &folder)> openFile;
        std::function<bool(const QString &textKey)> confirm;
        std::function<QString(const QString &title, const QString &proposedPath)> saveFile;
        std::function<QMessageBox::StandardButton(const QString &textKey)> yesNoCancel;
    };
    DialogStandIns dialogStandIns;
    // While a GEDCOM is read: busy cursor, every top-level menu but Help disabled.
    void setReadingMode(bool reading);
    // The process exit status: 0 unless start-up failed or an auto-run wrote no pages.
    int exitStatus() const;
    bool initialized() const { return m_initialized; }
    bool debugging() const;

    TMessagesForm *messagesForm() const { return m_messages; }
    TGedcomXlateForm *gedcomXlateForm() const { return m_gedcomXlate; }
    TGedcomViewerForm *gedcomViewerForm() const { return m_gedcomViewer; }
    TGedcomErrorsForm *gedcomErrorsForm() const { return m_gedcomErrors; }
    TCheckOptionsForm *checkOptionsForm() const { return m_checkOptions; }
    // Shows the abbreviated error page of the last check run.
    void showGedcomErrors();
    // Runs every check again on the GEDCOM loaded and shows the errors window.
    void recheckGedcom();
    QMenu *recentFilesMenu() const { return m_recentMenu; }
    QTabWidget *workspaces() const { return m_pages; }
    Workspace visibleWorkspace() const;

    // Printing (main_form_print.cpp). File > Print: the options window, then the nearby family or
    // the current tableau (and the index of names) on the chosen printer; the web page's text view
    // through its own printing; the frames and chart views are refused with a message.
    void PrintClick();
    void printPreviewClick();
    // Asks for a file and writes the nearby family or the current tableau into it.
    void exportClick(bool svg);
    // What File > Print prints, onto `sink`'s pages, as the "PRINT options" say.
    Status printCurrent(ChartPrint::PageSink &sink);
    // The PDF (as printed) or the SVG (the drawing at screen size) of what is shown, into `path`.
    Status exportCurrent(const QString &path, bool svg);
    TPrintSpecForm *printSpecForm() const { return m_printSpec; }

    // Layout windows (main_form_layout.cpp): the tableau layout window for the current tableau
    // (Layout > Tableau layout, and "EditTableau" of the chart's label menu), the HTML file names
    // window (File > HTML filenames) and the label windows the charts edit their labels with.
    void showTableauLayout();
    void showFileNames();
    TPresentationForm *presentationForm() const { return m_presentation; }
    TFilenameSpecForm *filenameSpecForm() const { return m_fileNames; }
    TlabelEditorWindows *labelEditors() const { return m_labelEditors.get(); }

    // Saving the GEDCOM (main_form_gedcom_save.cpp): the line store with the viewer's edits and the
    // checks' repairs written back. Save writes into the file read (the first time after opening it
    // only when the user agrees, keeping a copy "NAME.ged.bak") or into the file last saved as; Save
    // as asks for a file and, for a file not in UTF-8, whether to write it in UTF-8. False when
    // nothing was saved: given up, or failed (reported naming the file; the unsaved mark stays).
    bool SaveGedcomClick();
    bool SaveGedcomAsClick();
    // The GEDCOM has changes not saved yet (the title shows a mark).
    bool gedcomUnsaved() const;

Q_SIGNALS:
    // The window closed for good (or the close timer gave up waiting): the program ends with
    // exitStatus().
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Layout and menus (main_form.cpp, main_form_menus.cpp).
    void createWindows();
    // Gives `window` its saved position and remembers it for saving at close.
    void restoreWindow(QWidget *window, const QString &name);
    void placeOverMainWindow(QWidget *window);
    void settingsChangedInWindow();
    void buildWorkspaces();
    void buildStatusLine();
    void buildMenus();
    void buildShortcuts();
    void Loaded();
    void updateTableauMenu();
    void updateSearchMenu();
    void applyMenuTexts();
    void addPrintItems(QMenu *file);
    void addGedcomSaveItems(QMenu *file);
    bool saveGedcomInto(const QString &target, bool utf8, bool replaceRead);
    // At close or before another file is opened: Yes saves, No goes on, Cancel stays (false).
    bool askAboutUnsavedGedcom();
    struct GedcomSaveState {
        QString readFrom;  // the file whose lines the store holds now (the file read, or saved as)
        bool agreed = false; // the user agreed to write over the file read
    };
    GedcomSaveState m_gedcomSave;
    QAction *m_saveGedcom = nullptr;
    QAction *m_saveGedcomAs = nullptr;
    bool webPageShown() const;
    bool refuseWebPage(); // true after the message on a frames or chart view
    ChartPrint::Options printOptions() const;
    void showPrintFailure(const QString &message);
    // Busy steps nest: the menus but Help are disabled from the first begin to the last end; a close
    // request that came meanwhile is carried out after the last end.
    void beginBusy();
    void endBusy();
    void setInitialized();
    void closeIfRequested();
    bool noDialogs() const;
    void setBrowsingEnabled(bool enabled); // the family view, the tree and the name list
    void openWebAddress(const QString &key);

    // Workspaces (main_form_pages.cpp).
    void chooseVisibleWorkspace();
    void TreeTSShow();
    // Scrolls the tree workspace so that the focus person's box stands in the middle of the view,
    // as far as the chart's size allows.
    void scrollTreeToFocus();
    void FamilyTSShow();
    void htmlTSShow();
    void MakeOutputCurrent();
    void FramesTSShow();
    void TableauTSShow();
    void TextTSShow();
    void showPageFile(int page, const QString &file, int &runNumber);
    void loadTooBigPage(TwebView *view);
    TwebView *webView(int page);
    void confirmWindowsError();
    void RefreshButtonClick();
    // "Write HTML": writes the current chart's site again and shows it.
    void WriteHTMLButtonClick();
    void setRedoButtonsEnabled(bool enabled);

    // Project helpers (main_form_project.cpp, main_form_startup.cpp).
    void MakeNameIndex();
    void registerTableau();
    void unregisterTableau();
    void implementINDIchange();
    void closeOtherWindows();
    void reportParameterErrors(const QString &missing);
    QString askOpenFile(const QString &titleKey, const QString &filterKey, const QString &pattern, const QString &folder);
    QString gedcomDialogFolder() const;
    // Reads a GEDCOM file as "Restart with Gedcom" does once the file is chosen.
    void readGedcom(const QString &file);
    void openGedcomFile(const QString &file); // a GEDCOM named on the command line

    // Confirmation: asks `textKey` while `*ask` is on; its "avoid" box switches `*ask` off. Without
    // dialogs (auto-run, quiet close) the answer is `quietAnswer`.
    // `insert` fills the text's "%1" when given.
    bool confirm(const QString &textKey, bool *ask, bool quietAnswer, const QString &insert = QString());
    // The same with a Cancel button: Yes, No or Cancel. While `*ask` is off the answer is Yes;
    // without dialogs it is No.
    QMessageBox::StandardButton confirmOrCancel(const QString &textKey, bool *ask);

    // Idle work, keyboard commands and closing (main_form_close.cpp).
    void restartIdleWork();
    void IdleWork();
    void CloseTimerTimer();
    void FormClose();
    void toggleDebugging();
    void saveDefaultParameters();
    static bool isSaveDefaultsKey(const QKeyEvent &key);
    void scrollByWheel(QScrollArea *area, int angleDelta);

    Program &m_program;
    GuiShell *m_shell = nullptr;
    TMessagesForm *m_messages = nullptr;
    TGedcomXlateForm *m_gedcomXlate = nullptr;
    TGedcomViewerForm *m_gedcomViewer = nullptr;
    TGedcomErrorsForm *m_gedcomErrors = nullptr;
    TCheckOptionsForm *m_checkOptions = nullptr;
    TPrintSpecForm *m_printSpec = nullptr;
    std::unique_ptr<TmodelViewerHost> m_viewerHost; // the viewer on the focus, history and lists
    TPresentationForm *m_presentation = nullptr;
    TFilenameSpecForm *m_fileNames = nullptr;
    std::unique_ptr<TlabelEditorWindows> m_labelEditors;
    void createLayoutWindows();
    // A layout setting changed: the chart is built and drawn anew at once.
    void layoutChanged();
    QList<QPair<QWidget *, QString>> m_windows; // every window whose position is saved
    QSet<QWidget *> m_unplacedWindows; // windows without a stored place, not shown yet

    QTabWidget *m_pages = nullptr;
    QWidget *m_familyPage = nullptr;
    QWidget *m_treePage = nullptr;
    QWidget *m_htmlPage = nullptr;
    QListWidget *m_nameList = nullptr;
    QScrollArea *m_familyScroll = nullptr;
    QScrollArea *m_treeScroll = nullptr;
    TfamilyPaintBox *m_familyPaintBox = nullptr;
    TnameListBox *m_nameListBox = nullptr;
    TSearchResultsForm *m_search = nullptr;
    TtableauPaintBox *m_treePaintBox = nullptr;
    QTabWidget *m_htmlPages = nullptr;
    std::array<QWidget *, 3> m_htmlPageWidgets{};
    std::array<TwebView *, 3> m_webViews{};
    std::array<QPushButton *, 3> m_redoButtons{};
    QPushButton *m_writeHtmlButton = nullptr;
    std::array<QLabel *, 6> m_statusPanels{};
    QMenu *m_recentMenu = nullptr;
    QMenu *m_tableauMenu = nullptr;
    QList<QAction *> m_needGedcom; // the search items that need a GEDCOM
    QAction *m_addFavourite = nullptr;
    QList<QAction *> m_notBuilt; // menu items without their window or command yet
    QList<QMenu *> m_topMenus;

    QTimer m_statusTimer;
    QTimer m_idleTimer;
    QTimer m_closeTimer;

    bool m_initialized = false;
    bool m_newUser = false;
    bool m_newVersion = false;
    bool m_idleProcessing = false;
    bool m_unattended = false;      // auto-run or quiet close: never open a modal window
    bool m_closePending = false;    // a close request waits for the busy step to end
    int m_busyDepth = 0;
    bool m_autoRunRequested = false;
    bool m_pagesWritten = false;
    bool m_startFailed = false;
    bool m_writeFailed = false;     // a save failed while no dialog could be shown: exit status 1
    bool m_closing = false;
    bool m_formClosed = false;
    int m_tableauRunnumber = 0;
    int m_textRunnumber = 0;
    int m_closeTimerCount = 0;
    const void *m_registeredTableau = nullptr; // the tableau registered with the focus manager
    QDateTime m_closeTime;
};
