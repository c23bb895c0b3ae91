/*
 * Runs the person search typed into the field and lists its results; choosing a row moves the
 * program's focus to that person or family. Every search path goes through showResults, which
 * keeps m_shown in the same order as the list rows so that ListBoxClick can map a clicked row back
 * to its result. m_listed and m_idSearch record what the last search was: the first picks the
 * window title, the second decides whether choosing a result also asks for the GEDCOM viewer. The
 * texts are set by ImplementLanguageChange, which the constructor calls once.
 */
#include "app/forms/search_results_form.h"

#include "app/program.h"
#include "charts/tableau_set.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TSearchResultsForm::TSearchResultsForm(Program &program, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_program(program), m_query(new QLineEdit(this)),
      m_results(new QListWidget(this)), m_specials(new QComboBox(this))
{
    setObjectName(QStringLiteral("SearchResultsForm"));
    m_go = new QPushButton(this);
    m_go->setDefault(true);
    // The first item names the list; its text comes with the other texts.
    m_specials->addItem(QString());
    // Each character becomes its own item after the caption item, so index 0 is never a character.
    for (const QChar c : QStringLiteral("äæåéèëïöøüßçñ"))
        m_specials->addItem(QString(c));
    m_hintForms = new QLabel(this);
    m_hintLetters = new QLabel(this);
    auto *top = new QHBoxLayout;
    top->addWidget(m_query, 1);
    top->addWidget(m_specials);
    top->addWidget(m_go);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_hintForms);
    layout->addWidget(m_hintLetters);
    layout->addWidget(m_results, 1);

    connect(m_go, &QPushButton::clicked, this, &TSearchResultsForm::GoButtonClick);
    connect(m_query, &QLineEdit::returnPressed, this, &TSearchResultsForm::GoButtonClick);
    // The clicked item's row is also its index in m_shown, because showResults adds the items in
    // the results' order.
    connect(m_results, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { ListBoxClick(m_results->row(item)); });
    // The chosen character is inserted at the cursor. Index 0 is the caption and inserts nothing.
    // Going back to index 0 keeps the caption on show, and the focus returns to the field for
    // further typing.
    connect(m_specials, &QComboBox::activated, this, [this](int index) {
        if (index > 0)
            m_query->insert(m_specials->itemText(index));
        m_specials->setCurrentIndex(0);
        m_query->setFocus();
    });
    ImplementLanguageChange();
}

void TSearchResultsForm::ImplementLanguageChange()
{
    m_go->setText(m_program.uiText(QStringLiteral("SearchGo")));
    m_specials->setItemText(0, m_program.uiText(QStringLiteral("SearchSpecialCharacters")));
    m_hintForms->setText(m_program.uiText(QStringLiteral("SearchHintForms")));
    // Spelled with a small letter, the key keeps the text's first letter small: "æ", not "Æ".
    m_hintLetters->setText(m_program.uiText(QStringLiteral("searchHintLetters")));
    setTitle();
}

// The tree size and intermarriage lists say what they list; the other searches keep the plain title.
void TSearchResultsForm::setTitle()
{
    // Only the two kinds listed here get a title of their own. A name, ID or favourites list keeps
    // the plain search title.
    switch (m_listed) {
    case PersonSearch::Kind::treeSize:
        setWindowTitle(QStringLiteral("? [") + m_program.uiText(QStringLiteral("Treesize")) + QLatin1Char(']'));
        break;
    case PersonSearch::Kind::relatedParents:
        setWindowTitle(QStringLiteral("& [") + m_program.uiText(QStringLiteral("Genemix")) + QLatin1Char(']'));
        break;
    default:
        setWindowTitle(m_program.uiText(QStringLiteral("SearchButtonText")));
        break;
    }
}

void TSearchResultsForm::showResults(const QList<PersonSearch::Result> &results)
{
    // m_shown must be replaced together with the rows; ListBoxClick indexes it by row.
    m_shown = results;
    m_results->clear();
    for (const PersonSearch::Result &r : results)
        m_results->addItem(r.text);
}

void TSearchResultsForm::GoButtonClick()
{
    Program &p = m_program;
    // True only when a tableau is open and its type belongs to the ancestor group. With no current
    // tableau it is false.
    const bool ancestorTrees = p.currentTableau && tableauGroup(p.currentTableau->typeName()) == TableauGroup::ancestors;
    const PersonSearch::Outcome outcome = PersonSearch::run(m_query->text(), p.persons, p.families, ancestorTrees);
    // Remembered so that ListBoxClick knows whether to ask for the GEDCOM viewer.
    m_idSearch = outcome.kind == PersonSearch::Kind::id;
    m_listed = outcome.kind;
    setTitle();
    showResults(outcome.results);
}

void TSearchResultsForm::runQuery(const QString &query)
{
    m_query->setText(query);
    GoButtonClick();
}

void TSearchResultsForm::SearchFavourites()
{
    m_idSearch = false;
    // Favourites count as a name list: plain title, and no viewer on choosing.
    m_listed = PersonSearch::Kind::name;
    setTitle();
    showResults(PersonSearch::favourites(m_program.globals.favourites, m_program.persons));
}

void TSearchResultsForm::Clear()
{
    m_query->clear();
    // Emptying m_shown too means no row of an earlier search can still be chosen.
    showResults({});
}

void TSearchResultsForm::ListBoxClick(int row)
{
    // Guards against rows outside the list, such as -1.
    if (row < 0 || row >= m_shown.size())
        return;
    const PersonSearch::Result &r = m_shown[row];
    // A failed lookup leaves the focus unchanged.
    if (r.family) {
        if (Tfamily *family = m_program.families.Retrieve(r.id))
            m_program.focus.changeFAM(family);
    } else if (Tindividual *person = m_program.persons.Retrieve(r.id)) {
        m_program.focus.changeINDI(person);
    }
    // Emitted for every in-range row of an ID search, even when the lookup above found nothing.
    if (m_idSearch)
        Q_EMIT showGedcomViewer();
}
