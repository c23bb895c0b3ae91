/*
 * Keeps a tool window's list in step with a relationship chart's target persons. The constructor
 * hooks the chart's onTargetsChanged callback to showTargets, so each insert or removal through
 * the buttons or keys redraws the list from the chart. The destructor unhooks it so the chart does
 * not call into a destroyed form. The buttons change only the chart; the list is rebuilt from it.
 */
#include "charts/forms/relationship_form.h"

#include "charts/relationship_tableau.h"
#include "model/individual.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TRelationshipForm::TRelationshipForm(TrelationshipTableau &chart, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_chart(chart), m_insert(new QPushButton(this)), m_delete(new QPushButton(this)), m_label(new QLabel(this)),
      m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("RelationshipForm"));
    // The keys go to the window first: Insert and Delete work on the list wherever the focus is.
    for (QWidget *w : std::initializer_list<QWidget *>{m_insert, m_delete, m_list})
        w->setFocusPolicy(Qt::ClickFocus);
    auto *top = new QHBoxLayout;
    top->addWidget(m_insert);
    top->addWidget(m_delete);
    top->addWidget(m_label, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    setFixedSize(320, 240);
    connect(m_insert, &QPushButton::clicked, this, &TRelationshipForm::InsertButtonClick);
    connect(m_delete, &QPushButton::clicked, this, &TRelationshipForm::DeleteButtonClick);
    // The form keeps a reference to the chart and clears this callback in its destructor, so the
    // chart has to outlive the form.
    m_chart.onTargetsChanged = [this] { showTargets(); };
    ImplementLanguageChange();
    showTargets();
}

TRelationshipForm::~TRelationshipForm() { m_chart.onTargetsChanged = nullptr; }

void TRelationshipForm::ImplementLanguageChange()
{
    setWindowTitle(m_chart.uiText(QStringLiteral("Relationships")));
    m_insert->setText(m_chart.uiText(QStringLiteral("InsertTarget")));
    m_delete->setText(m_chart.uiText(QStringLiteral("DeleteTarget")));
    m_label->setText(m_chart.uiText(QStringLiteral("SelectedTargets")));
}

void TRelationshipForm::showTargets()
{
    // The selected row is kept across the rebuild and clamped to the new count. With rows 0..4 and
    // row 4 selected, removing one target moves the selection to 3. An empty list is left with no
    // selection.
    const int row = m_list->currentRow();
    m_list->clear();
    for (const Tindividual *person : m_chart.targets())
        m_list->addItem(person->name.sortName());
    if (m_list->count() > 0)
        m_list->setCurrentRow(qBound(0, row, m_list->count() - 1));
}

void TRelationshipForm::InsertButtonClick() { m_chart.insertTargetSorted(m_chart.focusPerson()); }

void TRelationshipForm::DeleteButtonClick()
{
    // With no selection currentRow is -1 and nothing happens. The list is filled in the order of
    // targets(), so the row is the target's index in the chart.
    const int row = m_list->currentRow();
    if (row >= 0 && row < m_list->count())
        m_chart.removeTarget(row);
}

void TRelationshipForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Insert)
        InsertButtonClick();
    else if (event->key() == Qt::Key_Delete)
        DeleteButtonClick();
    else
        QDialog::keyPressEvent(event);
}
