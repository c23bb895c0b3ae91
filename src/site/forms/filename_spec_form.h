#pragma once
// The "HTML file names" window: the six page names of the current tableau type's site and its
// output folder. A thin window over TfileNamesModel: a name the site's output-name rules refuse
// is named in a message and the field goes back to the name before.
#include "site/file_names_model.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

class TFilenameSpecForm : public QDialog {
    Q_OBJECT
public:
    TFilenameSpecForm(std::unique_ptr<TfileNamesModel> model, const TUI &ui, QWidget *parent = nullptr);
    ~TFilenameSpecForm() override;

    TfileNamesModel &model() { return *m_model; }
    // Shows the refusal of a name; unset, a message box (tests set a stand-in).
    std::function<void(const QString &message)> refused;

    // Takes the snapshot and fills the fields. `folder`: the output folder (with its language
    // suffix), `workingFolder` the folder it lies in.
    void prepare(const TtableauRelevance &relevance, const QString &folder, const QString &workingFolder);
    void applyTexts();
    QLineEdit *edit(int i) const { return m_edits[size_t(i)]; }
    void okClick();
    void cancelClick();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void reject() override;

private:
    bool takeField(int i);
    void fillWorkingFolder();

    std::unique_ptr<TfileNamesModel> m_model;
    const TUI &m_ui;
    std::array<QLineEdit *, TfileNamesModel::count> m_edits{};
    std::array<QLabel *, TfileNamesModel::count> m_labels{};
    QLabel *m_heading = nullptr, *m_folderLabel = nullptr, *m_working = nullptr;
    QLineEdit *m_folder = nullptr;
    QString m_workingFolder;
    QPushButton *m_ok = nullptr, *m_cancel = nullptr, *m_import = nullptr;
};
