#pragma once
// What the "Gedcom contents" window needs from the rest of the program: the focus (person or family),
// changing it, recomputing the focus object after an edit, the history and the search window. The
// focus manager and the history implement it once they exist; StandInViewerHost serves until then.
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class GedcomViewerHost {
public:
    virtual ~GedcomViewerHost() = default;
    virtual QString focusPersonId() const = 0;
    virtual QString focusFamilyId() const = 0;
    virtual bool focusOnFamily() const = 0;
    virtual void changeINDI(const QString &id) = 0;
    virtual void changeFAM(const QString &id) = 0;
    // Recompute the focus person's or family's event data and name after a line was edited.
    virtual void recalculateFocus() = 0;
    virtual void historyBack() = 0;
    virtual void showHistoryList(const QPoint &globalPos) = 0;
    virtual void showSearch() = 0;
};

// Keeps the focus and a history of visited IDs itself and tells the window when the focus changes.
class StandInViewerHost : public GedcomViewerHost {
public:
    QString focusPersonId() const override { return m_person; }
    QString focusFamilyId() const override { return m_family; }
    bool focusOnFamily() const override { return m_onFamily; }
    void changeINDI(const QString &id) override;
    void changeFAM(const QString &id) override;
    void recalculateFocus() override { ++recalculations; }
    void historyBack() override;
    void showHistoryList(const QPoint &) override {}
    void showSearch() override {}

    // Called after every focus change (the window's showPerson/showFamily).
    std::function<void(bool family, const QString &id)> onFocusChanged;
    QStringList history; // "INDI-" or "FAM-" + ID, oldest first
    int recalculations = 0;

private:
    void setFocus(bool family, const QString &id, bool remember);
    QString m_person, m_family;
    bool m_onFamily = false;
};
