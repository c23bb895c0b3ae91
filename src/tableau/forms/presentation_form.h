#pragma once
// The "Tableau layout" window: the layout of the current tableau (labels, generations, legend,
// frames, colours, background picture, sizes, spacings, margins, font), edited in place and shown
// at once. A thin window over TpresentationModel, which holds the logic; it stays on top of the
// main window.
#include "tableau/presentation_model.h"

#include <QDialog>

#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QWidget;

class TPresentationForm : public QDialog {
    Q_OBJECT
public:
    // `model` is kept (owned) by the window.
    TPresentationForm(std::unique_ptr<TpresentationModel> model, const TUI &ui, QWidget *parent = nullptr);
    ~TPresentationForm() override;

    TpresentationModel &model() { return *m_model; }
    // The absolute output folder of the current tableau's site (for the background picture).
    std::function<QString()> outputFolder;
    // Whether a GEDCOM is loaded ("Show" is offered then).
    std::function<bool()> gedcomLoaded;
    // Stand-ins for the dialogs, for tests without a screen; unset, the real dialogs are shown.
    std::function<QString()> choosePicture;
    std::function<bool(const QString &question)> confirm;

    // Shows the window for `tableau`: takes the snapshot and fills the controls.
    void showFor(TtableauArea *tableau);
    void applyTexts();

    void okClick();
    void undoClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override { okClick(); } // Escape keeps the changes, as closing does

private:
    void buildLabelsPage(QWidget *page);
    void buildWebPage(QWidget *page);
    void buildColorsPage(QWidget *page);
    void buildSizesPage(QWidget *page);
    void fill();
    void fillEnabled();
    void fillSplit();
    void fillPicture();
    void fillSamples();
    void drawSpacingSketch();
    void pickColor(TpresentationModel::ColorSlot slot);
    void browsePicture();
    QComboBox *numberCombo(TpresentationModel::Number number, QWidget *parent);

    std::unique_ptr<TpresentationModel> m_model;
    const TUI &m_ui;
    bool m_filling = false;

    QTabWidget *m_pages = nullptr;
    QList<QCheckBox *> m_labelBoxes; // title, home, info, text, start, outline
    QComboBox *m_generations = nullptr, *m_colorExplain = nullptr, *m_maxNodes = nullptr;
    QButtonGroup *m_probandStyle = nullptr;
    QCheckBox *m_maleLines = nullptr, *m_nameTree = nullptr, *m_kinship = nullptr, *m_hideLinkColor = nullptr;
    QLineEdit *m_trace = nullptr;
    QComboBox *m_hyperlinks = nullptr;
    QButtonGroup *m_binding = nullptr, *m_splitOrientation = nullptr;
    QSlider *m_split = nullptr;
    QWidget *m_splitMarks = nullptr;
    QGridLayout *m_splitGrid = nullptr;
    QList<QPushButton *> m_colorButtons; // background, male, female, marriage, leaves, stem
    QLineEdit *m_image = nullptr;
    QLabel *m_imageFolder = nullptr;
    QPushButton *m_browse = nullptr, *m_clear = nullptr;
    QCheckBox *m_watermark = nullptr;
    QList<QComboBox *> m_numbers; // by TpresentationModel::Number, the last (nodes) is m_maxNodes
    QFontComboBox *m_font = nullptr;
    QLabel *m_maleSample = nullptr, *m_femaleSample = nullptr;
    QLabel *m_spacingSketch = nullptr; // the timelines' rows instead of the sample boxes
    QPushButton *m_ok = nullptr, *m_undo = nullptr, *m_show = nullptr, *m_import = nullptr;
};
