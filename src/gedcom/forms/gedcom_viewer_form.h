#pragma once
// The "Gedcom contents" window: shows one record of the line store as HTML (the focus person's or
// family's, or the header), lets the user edit single lines in memory with one step of undo, copy the
// record, and follow links to other persons and families.
#include <QMainWindow>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class GedcomViewerHost;
class QAction;
class QMenu;
class QTextBrowser;
class Tgedcom;

class TGedcomViewerForm : public QMainWindow {
    Q_OBJECT
public:
    // `uiText` gives the UI text of a key.
    TGedcomViewerForm(Tgedcom &store, GedcomViewerHost &host, std::function<QString(const QString &)> uiText,
                      QWidget *parent = nullptr);

    // Asks for a new value (caption, label, proposal in `value`); false when cancelled. Replaceable so
    // tests need no modal dialog.
    std::function<bool(const QString &caption, const QString &label, QString &value)> askValue;

    void showRecord(int index);
    void showPerson(const QString &id);
    void showFamily(const QString &id);
    void showHeader() { showRecord(0); }
    void clearView();
    void editLine(int index);
    void undoEdit();
    void copyFocusRecord();
    void followLink(const QString &target);

    // Takes the window's texts (title, menus, items) from the UI texts: they are loaded after the
    // window is built, and again when the UI language changes.
    void ImplementLanguageChange();

    int startIndex() const { return m_startIndex; }
    QString html() const { return m_html; }
    QMenu *lineMenu() const { return m_lineMenu; }
    bool canUndo() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuildLineMenu();
    void afterChange();

    Tgedcom &m_store;
    GedcomViewerHost &m_host;
    std::function<QString(const QString &)> m_uiText;
    QTextBrowser *m_browser = nullptr;
    QMenu *m_recordMenu = nullptr;
    QMenu *m_lineMenu = nullptr;
    std::vector<std::pair<QAction *, const char *>> m_recordItems; // the record menu's items and their keys
    QAction *m_undo = nullptr;
    QString m_html;
    int m_startIndex = 0;
    QString m_originalLine;
    int m_originalIndex = 0;
};
