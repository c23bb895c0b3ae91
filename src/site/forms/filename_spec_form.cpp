/*
 * Builds the HTML file names dialog over a TfileNamesModel that it owns: six labelled line edits,
 * a disabled output-folder field, a working-folder line, and Import, OK and Cancel buttons.
 * prepare must run before the dialog is shown, because it loads the model and fills and enables
 * the fields. Pressing Return in a field, or clicking OK, passes the typed names to the model. A
 * refusal goes to the refused callback, or to a message box, and the focus stays on that field.
 * Cancel, Escape and the window frame all pass through reject, which undoes the model.
 */
#include "site/forms/filename_spec_form.h"

#include "foundation/ui_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Both arrays are indexed like the model's names, so entry i of each belongs to the same page.
const char *const fieldNames[] = {"FramespageEdit", "TableauEdit", "ReportEdit", "TextEdit", "NamesEdit", "OutlineEdit"};
const char *const fieldKeys[] = {"NamesFramesPage", "NamesTableau", "NamesReport", "NamesText", "NamesNames", "NamesOutline"};
} // namespace

TFilenameSpecForm::TFilenameSpecForm(std::unique_ptr<TfileNamesModel> model, const TUI &ui, QWidget *parent)
    : QDialog(parent), m_model(std::move(model)), m_ui(ui)
{
    setObjectName(QStringLiteral("FilenameSpecForm"));
    auto *layout = new QVBoxLayout(this);
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("Heading"));
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    layout->addWidget(m_heading);
    auto *grid = new QGridLayout;
    for (int i = 0; i < TfileNamesModel::count; ++i) {
        m_labels[size_t(i)] = new QLabel(this);
        m_edits[size_t(i)] = new QLineEdit(this);
        m_edits[size_t(i)]->setObjectName(QLatin1String(fieldNames[i]));
        m_edits[size_t(i)]->setMinimumWidth(260);
        m_labels[size_t(i)]->setBuddy(m_edits[size_t(i)]);
        grid->addWidget(m_labels[size_t(i)], i, 0);
        grid->addWidget(m_edits[size_t(i)], i, 1);
        // i is captured by value, so Return in a field takes only that field's name.
        connect(m_edits[size_t(i)], &QLineEdit::returnPressed, this, [this, i] { takeField(i); });
    }
    m_folderLabel = new QLabel(this);
    m_folder = new QLineEdit(this);
    m_folder->setObjectName(QStringLiteral("subDirectoryEdit"));
    m_folder->setEnabled(false);
    grid->addWidget(m_folderLabel, TfileNamesModel::count, 0);
    grid->addWidget(m_folder, TfileNamesModel::count, 1);
    m_working = new QLabel(this);
    m_working->setObjectName(QStringLiteral("WorkingFolderLabel"));
    m_working->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_working, TfileNamesModel::count + 1, 0, 1, 2);
    layout->addLayout(grid);

    auto *buttons = new QHBoxLayout;
    m_import = new QPushButton(this);
    m_import->setObjectName(QStringLiteral("ImportButton"));
    // The Import button is shown only when TsettingsFormModel reports that import is available.
    m_import->setVisible(TsettingsFormModel::importAvailable());
    buttons->addWidget(m_import);
    buttons->addStretch(1);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &TFilenameSpecForm::okClick);
    connect(m_cancel, &QPushButton::clicked, this, &TFilenameSpecForm::cancelClick);
    applyTexts();
}

TFilenameSpecForm::~TFilenameSpecForm() = default;

void TFilenameSpecForm::applyTexts()
{
    setWindowTitle(m_ui.getValue(QStringLiteral("HTMLfileNames")));
    m_heading->setText(m_ui.getValue(QStringLiteral("NamesHeading")));
    for (int i = 0; i < TfileNamesModel::count; ++i)
        m_labels[size_t(i)]->setText(m_ui.getValue(QLatin1String(fieldKeys[i])));
    m_folderLabel->setText(m_ui.getValue(QStringLiteral("NamesSubdirectory")));
    m_ok->setText(m_ui.getValue(QStringLiteral("NamesOK")));
    m_cancel->setText(m_ui.getValue(QStringLiteral("NamesCancel")));
    m_import->setText(m_ui.getValue(QStringLiteral("NamesImport")));
}

void TFilenameSpecForm::prepare(const TtableauRelevance &relevance, const QString &folder, const QString &workingFolder)
{
    m_model->shown(relevance);
    for (int i = 0; i < TfileNamesModel::count; ++i) {
        m_edits[size_t(i)]->setText(m_model->name(i));
        // A field for a page that the chart's relevance does not need is disabled, and okClick
        // then skips it.
        m_edits[size_t(i)]->setEnabled(m_model->enabled(i));
    }
    m_folder->setText(folder);
    m_workingFolder = workingFolder;
    fillWorkingFolder();
}

void TFilenameSpecForm::fillWorkingFolder()
{
    // Shortened to four fifths of the window, ending at the folder field's right edge.
    const int room = width() * 4 / 5;
    // For example, a window 500 pixels wide gives 400 pixels; the middle of a longer path is
    // replaced by an ellipsis, and the tooltip keeps the whole path.
    m_working->setText(m_working->fontMetrics().elidedText(m_workingFolder, Qt::ElideMiddle, room));
    m_working->setToolTip(m_workingFolder);
}

void TFilenameSpecForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The shortened text depends on the window's width, so it is worked out again after every
    // resize.
    fillWorkingFolder();
}

bool TFilenameSpecForm::takeField(int i)
{
    QLineEdit *field = m_edits[size_t(i)];
    const QString message = m_model->setName(i, field->text());
    // The field then always shows the model's name: the name as the model took it, or the one
    // before if it was refused.
    field->setText(m_model->name(i));
    if (message.isEmpty())
        return true;
    if (refused)
        refused(message);
    else
        QMessageBox::warning(this, windowTitle(), message);
    // The focus goes back to the refused field so that it can be corrected.
    field->setFocus();
    return false;
}

void TFilenameSpecForm::okClick()
{
    // Fields are taken in order, and the first refusal stops OK: the dialog stays open and nothing
    // is stored.
    for (int i = 0; i < TfileNamesModel::count; ++i)
        if (m_edits[size_t(i)]->isEnabled() && !takeField(i))
            return;
    m_model->ok();
    accept();
}

void TFilenameSpecForm::cancelClick() { reject(); }

void TFilenameSpecForm::reject()
{
    // Cancel, Escape and the window frame all put the names back.
    m_model->cancel();
    // The model has already been undone when the base class closes the dialog with a rejected
    // result.
    QDialog::reject();
}
