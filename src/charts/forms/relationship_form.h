#pragma once
// The "Relationships" window: the relationship chart's target persons, listed by sort name. Insert
// (the button or the Insert key) adds the focus person, Delete (the button or the Delete key) takes
// out the selected one. The list is a view of the chart's targets; changing it does not rebuild the
// chart, the next build takes the list as it stands.
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class TrelationshipTableau;

class TRelationshipForm : public QDialog {
    Q_OBJECT
public:
    explicit TRelationshipForm(TrelationshipTableau &chart, QWidget *parent = nullptr);
    ~TRelationshipForm() override;

    void InsertButtonClick();
    void DeleteButtonClick();
    // The texts from the UI text catalogue (again when the language changes).
    void ImplementLanguageChange();
    QListWidget *list() const { return m_list; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showTargets();
    TrelationshipTableau &m_chart;
    QPushButton *m_insert, *m_delete;
    QLabel *m_label;
    QListWidget *m_list;
};
