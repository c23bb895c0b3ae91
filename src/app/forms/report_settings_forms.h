#pragma once
// The report settings windows: report layout, report phrases with their example, the phrase
// dictionaries, and the FAM type editor with its overview and analysis, the new-convention dialog
// and the INDI conditions. Each sits on a headless model (report/forms) and on the settings-form
// protocol (OK, Undo, Show; closing by the frame is OK); they stay on top of the main window.
#include "report/forms/dictionary_model.h"
#include "report/forms/fam_type_models.h"
#include "report/forms/report_layout_model.h"
#include "report/forms/report_spec_model.h"
#include "settings/settings_form_model.h"

#include <QDialog>

#include <functional>
#include <memory>

class Program;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTextBrowser;

// A settings window: the protocol's buttons below the content, the snapshot on showing.
class TsettingsDialog : public QDialog {
    Q_OBJECT
public:
    TsettingsDialog(Program &p, std::function<void()> markOutdated, QWidget *parent);
    TsettingsFormModel &protocol() { return m_protocol; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *undoButton() const { return m_undo; }
    QPushButton *showButton() const { return m_show; }
    QPushButton *importButton() const { return m_import; }
    // "Show": the example report (set by the owner).
    std::function<void()> showExample;
    // The window and the example close together.
    std::function<void()> closed;
    void ok();
    void undo();
    // Fills the controls again after the settings were replaced elsewhere.
    void refill() { fill(); }

protected:
    // The controls below take the content; the buttons come last.
    void finishLayout(QWidget *content);
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    // Fills the controls from the live settings.
    virtual void fill() = 0;
    QString tx(const char *key, const char *fallback) const;

    Program &m_p;

private:
    TsettingsFormModel m_protocol;
    QPushButton *m_ok = nullptr, *m_undo = nullptr, *m_show = nullptr, *m_import = nullptr;
    bool m_closing = false;
};

// "Example report output": the focus person's report, rebuilt while visible.
class TReportExmpForm : public QDialog {
    Q_OBJECT
public:
    TReportExmpForm(Program &p, QWidget *parent);
    ~TReportExmpForm() override;
    void updateExample();
    QTextBrowser *browser() const { return m_browser; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    Program &m_p;
    QTextBrowser *m_browser = nullptr;
};

class TReportLayoutForm : public TsettingsDialog {
    Q_OBJECT
public:
    TReportLayoutForm(Program &p, std::function<void()> markOutdated, QWidget *parent);
    TreportLayoutModel &model() { return m_model; }
    // "Edit ... dictionary": opens the dictionary window for that kind.
    std::function<void(TdicType)> editDictionary;
    // "From a default file": the shipped report languages.
    QComboBox *defaultLanguageList() const { return m_languages; }
    // Loads the report-language settings of the shipped language `name` and makes it the report
    // language (its dictionary books current); false when its defaults file cannot be read.
    bool chooseDefaultLanguage(const QString &name);
    // After a language was chosen: the other windows refill (their FAM situations were replaced).
    std::function<void()> languageChosen;

protected:
    void fill() override;

private:
    TreportLayoutModel m_model;
    QTabWidget *m_tabs = nullptr;
    QComboBox *m_languages = nullptr;
    std::vector<std::function<void()>> m_fillers;
};

class TReportSpecForm : public TsettingsDialog {
    Q_OBJECT
public:
    TReportSpecForm(Program &p, std::function<void()> markOutdated, QWidget *parent);
    TreportSpecModel &model() { return m_model; }
    QTabWidget *tabs() const { return m_tabs; }
    QLineEdit *malePhraseEdit() const { return m_male; }
    QListWidget *conventionList() const { return m_conventions; }
    // Shows the FAM phrases page with the convention of that name.
    void showConvention(const QString &name);
    std::function<void(const QString &message)> showMessage;
    std::function<QString(const QString &caption, const QString &prompt, const QString &proposal)> ask;
    std::function<bool(const QString &question)> confirm;
    // Opens the new-convention dialog; true when a convention was added.
    std::function<bool()> newConvention;
    void selectCell(TuseType use, TmarriageEndType end);

protected:
    void fill() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillConventions();
    void fillMatrix();
    TreportSpecModel m_model;
    QTabWidget *m_tabs = nullptr;
    QListWidget *m_conventions = nullptr;
    QTableWidget *m_matrix = nullptr;
    QLabel *m_cellLabel = nullptr;
    QLineEdit *m_male = nullptr, *m_female = nullptr, *m_children = nullptr;
    QComboBox *m_examples = nullptr;
    TuseType m_use = utFocus;
    TmarriageEndType m_end = meUnknown;
    std::vector<std::function<void()>> m_fillers;
};

class TDictionaryForm : public TsettingsDialog {
    Q_OBJECT
public:
    TDictionaryForm(Program &p, std::function<void()> markOutdated, QWidget *parent);
    TdictionaryModel &model() { return m_model; }
    void setup(TdicType type, const QString &language, Tbook *book);
    QTableWidget *grid() const { return m_grid; }

protected:
    void fill() override;

private:
    TdictionaryModel m_model;
    QTableWidget *m_grid = nullptr;
    QPlainTextEdit *m_full = nullptr;
    QCheckBox *m_complete = nullptr, *m_suppress = nullptr;
    bool m_filling = false;
};

class TNewConventionForm : public QDialog {
    Q_OBJECT
public:
    TNewConventionForm(TReportSpecForm &spec, const TUI &ui, QWidget *parent);
    QLineEdit *nameEdit() const { return m_name; }
    QListWidget *baseList() const { return m_base; }
    QLabel *messageLabel() const { return m_message; }
    void prepare();
    void accept() override;

private:
    TReportSpecForm &m_spec;
    const TUI &m_ui;
    QLineEdit *m_name = nullptr;
    QListWidget *m_base = nullptr;
    QLabel *m_message = nullptr;
};

class TPhraseDefForm : public QDialog {
    Q_OBJECT
public:
    TPhraseDefForm(Program &p, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;

private:
    TphraseDefModel m_model;
    QListWidget *m_conventions = nullptr, *m_situations = nullptr, *m_phrases = nullptr, *m_conditions = nullptr;
    QLabel *m_formal = nullptr;
};

class TFAManalysisForm : public QDialog {
    Q_OBJECT
public:
    TFAManalysisForm(Program &p, QWidget *parent);
    void showFAM(int index);
    QTextBrowser *view() const { return m_view; }

private:
    Program &m_p;
    TcountList m_counts;
    QLabel *m_title = nullptr;
    QTextBrowser *m_view = nullptr;
};

class TEditFAMrelationsForm : public TsettingsDialog {
    Q_OBJECT
public:
    TEditFAMrelationsForm(Program &p, std::function<void()> markOutdated, QWidget *parent);
    TeditFAMrelationsModel &model() { return m_model; }
    void display();
    // "Edit phrases" (the report phrases window on the convention shown here).
    std::function<void(const QString &convention)> editPhrases;
    QListWidget *situationList() const { return m_list; }
    QTextBrowser *conditionsView() const { return m_conditions; }
    QDialog *overviewWindow() const;
    QDialog *analysisWindow() const;

protected:
    void fill() override { display(); }
    bool eventFilter(QObject *watched, QEvent *event) override;
    // OK, Undo and closing by the frame all hide the window: the overview and the analysis close with it.
    void hideEvent(QHideEvent *event) override;

private:
    void showSelected();
    TeditFAMrelationsModel m_model;
    QListWidget *m_list = nullptr;
    QCheckBox *m_limit = nullptr, *m_formal = nullptr;
    QComboBox *m_convention = nullptr;
    QTextBrowser *m_conditions = nullptr;
    TPhraseDefForm *m_overview = nullptr;
    TFAManalysisForm *m_analysis = nullptr;
    bool m_filling = false;
};

class TEditINDIform : public TsettingsDialog {
    Q_OBJECT
public:
    TEditINDIform(Program &p, std::function<void()> markOutdated, QWidget *parent);

protected:
    void fill() override;

private:
    QLineEdit *m_tag = nullptr, *m_value = nullptr;
};

// The windows above, made once for the main window; `open...` shows one (made on first use).
class TreportSettingsWindows : public QObject {
    Q_OBJECT
public:
    TreportSettingsWindows(Program &p, QWidget *mainWindow, std::function<void()> markOutdated);
    TReportLayoutForm *layout();
    TReportSpecForm *spec();
    TReportExmpForm *example();
    TDictionaryForm *dictionary();
    TEditFAMrelationsForm *famRelations();
    TEditINDIform *indiConditions();
    void openDictionary(TdicType type);
    // Every change refreshes the example (when shown).
    void refreshExample();

private:
    template <class Form> Form *make(Form *&slot);
    Program &m_p;
    QWidget *m_main;
    std::function<void()> m_markOutdated;
    TReportLayoutForm *m_layout = nullptr;
    TReportSpecForm *m_spec = nullptr;
    TReportExmpForm *m_example = nullptr;
    TDictionaryForm *m_dictionary = nullptr;
    TEditFAMrelationsForm *m_fam = nullptr;
    TEditINDIform *m_indi = nullptr;
};
