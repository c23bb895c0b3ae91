#pragma once
// The two label windows ("Specify text and link"): TEditFmtForm edits a label's text, font,
// alignment, hyperlink, tooltip and link window; TEditBoxForm a legend box's text and font and the
// program-wide shape of the sex boxes. Both are modal and shared by every tableau; the logic is
// in LabelEditing (label_edit_model.h). TlabelEditorWindows is the label editor the tableaux use.
#include "tableau/label_edit_model.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TUI;

class TEditTxtForm : public QDialog {
    Q_OBJECT
public:
    TEditTxtForm(const TUI &ui, QWidget *parent = nullptr);

    // Fills the fields.
    virtual void setValues(const TlabelEditValues &values);
    // The fields as the user left them.
    virtual TlabelEditValues values() const;
    // Every control enabled.
    virtual void EnableAll();
    virtual void applyTexts();

    QLineEdit *titleEdit() const { return m_title; }

protected:
    const TUI &m_ui;
    QGroupBox *m_textGroup = nullptr;
    QLineEdit *m_title = nullptr;
    QFontComboBox *m_font = nullptr;
    QComboBox *m_size = nullptr, *m_color = nullptr;
    QCheckBox *m_italic = nullptr, *m_bold = nullptr;
    QButtonGroup *m_align = nullptr;
    QGroupBox *m_alignGroup = nullptr;
    QPushButton *m_ok = nullptr, *m_clear = nullptr;
    QWidget *m_extra = nullptr; // where a descendant puts its own group
    // The label's font as stored and as the font list shows it (a font that is not installed is
    // shown as a stand-in): an untouched font field gives back the stored name.
    QString m_storedFont, m_shownFont;
};

class TEditFmtForm : public TEditTxtForm {
    Q_OBJECT
public:
    TEditFmtForm(const TUI &ui, QWidget *parent = nullptr);
    void setValues(const TlabelEditValues &values) override;
    TlabelEditValues values() const override;
    void EnableAll() override;
    void applyTexts() override;
    // Switches off what does not apply to the label.
    void disableControls(const TlabelEditorControls &controls);

private:
    QGroupBox *m_linkGroup = nullptr;
    QLineEdit *m_hyperlink = nullptr, *m_tooltip = nullptr;
    QComboBox *m_linkWindow = nullptr;
};

class TEditBoxForm : public TEditTxtForm {
    Q_OBJECT
public:
    TEditBoxForm(const TUI &ui, QWidget *parent = nullptr);
    void setValues(const TlabelEditValues &values) override;
    TlabelEditValues values() const override;
    void EnableAll() override;
    void applyTexts() override;
    // A shape clicked: set at once (the program-wide sex box style) and the views redrawn.
    std::function<void(int shape)> shapeChosen;

private:
    QGroupBox *m_shapeGroup = nullptr;
    QButtonGroup *m_shape = nullptr;
};

// The label editor of the tableaux: opens the text-and-link window for a label, the legend box
// window for a legend box, and puts what the user chose back into the label.
class TlabelEditorWindows : public TlabelEditor {
public:
    TlabelEditorWindows(const TUI &ui, int &colorNodeStyle, QWidget *parent);
    ~TlabelEditorWindows() override;
    bool edit(TdrawFormatTxt &label, Kind kind) override;

    // The legend style changed (from the box window): the views are redrawn.
    std::function<void()> refresh;
    // A label was edited: its program-wide twin in the settings takes the edit, so that saving,
    // another chart and the unattended run keep it.
    std::function<void(TdrawFormatTxt &label)> stored;
    // For tests without a screen: runs in place of the modal window on its filled fields; false
    // is Escape. Unset, the window is shown modally.
    std::function<bool(TEditTxtForm &form)> runModal;

    TEditFmtForm &textForm();
    TEditBoxForm &boxForm();

private:
    const TUI &m_ui;
    int &m_colorNodeStyle;
    QWidget *m_parent;
    TEditFmtForm *m_text = nullptr;
    TEditBoxForm *m_box = nullptr;
};
