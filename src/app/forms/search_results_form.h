#pragma once
// The "Search" window: a query field with "Go", the results, two hint lines and a drop-down of
// special characters. Choosing a result makes that person (or family) the focus; after a search by
// ID the GEDCOM viewer is shown too.
#include "app/person_search.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class Program;

class TSearchResultsForm : public QDialog {
    Q_OBJECT
public:
    TSearchResultsForm(Program &program, QWidget *parent = nullptr);

    // Runs the query in the field and lists the results.
    void GoButtonClick();
    // Puts `query` into the field and runs it.
    void runQuery(const QString &query);
    // Lists the favourites.
    void SearchFavourites();
    void Clear();
    // Takes the window's texts from the UI text catalogue: the texts are loaded after the window is
    // built, and again when the UI language changes.
    void ImplementLanguageChange();
    QLineEdit *searchField() const { return m_query; }
    QListWidget *resultList() const { return m_results; }
    bool IDsearch() const { return m_idSearch; }

Q_SIGNALS:
    // A result of an ID search was chosen: the GEDCOM viewer should show it.
    void showGedcomViewer();

private:
    Program &m_program;
    QLineEdit *m_query;
    QListWidget *m_results;
    QComboBox *m_specials;
    QPushButton *m_go;
    QLabel *m_hintForms;
    QLabel *m_hintLetters;
    QList<PersonSearch::Result> m_shown;
    bool m_idSearch = false;

    PersonSearch::Kind m_listed = PersonSearch::Kind::name; // what the title says is listed
    void showResults(const QList<PersonSearch::Result> &results);
    void setTitle();
    void ListBoxClick(int row);
};
