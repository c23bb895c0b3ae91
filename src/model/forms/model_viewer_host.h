#pragma once
// Connects the "Gedcom contents" window to the model: the focus manager's person and family, the
// history, and the person and family lists. The window is registered as a person user and a family
// user, so it shows whatever gets the focus, wherever the change comes from.
#include "gedcom/forms/gedcom_viewer_host.h"

#include "model/split_name.h"

class TGedcomViewerForm;
class Tgedcom;
class TfamilyList;
class TfocusManager;
class Thistory;
class Tindividual;
class TindividualList;

class TmodelViewerHost : public GedcomViewerHost {
public:
    TmodelViewerHost(TfocusManager &focus, Thistory &history, TindividualList &persons, TfamilyList &families,
                     const Tgedcom &store);
    ~TmodelViewerHost() override;
    TmodelViewerHost(const TmodelViewerHost &) = delete;
    TmodelViewerHost &operator=(const TmodelViewerHost &) = delete;

    // Registers `form` with the focus manager (and unregisters an earlier one).
    void attach(TGedcomViewerForm *form);
    // The prepositions used when an edited person's name is split again.
    void setPrepositions(const QStringList &prepositions) { m_splitter = TnameSplitter(prepositions); }
    // Called after an edit with the focus person (after its name was rebuilt), for the event data.
    std::function<void(Tindividual *)> onPersonEdited;
    // Called after every edit and undo in the window (the store has changed).
    std::function<void()> onEdited;
    // Opens the person search.
    std::function<void()> onSearch;

    QString focusPersonId() const override;
    QString focusFamilyId() const override;
    bool focusOnFamily() const override;
    // Unknown IDs change nothing.
    void changeINDI(const QString &id) override;
    void changeFAM(const QString &id) override;
    void recalculateFocus() override;
    void historyBack() override;
    void showHistoryList(const QPoint &globalPos) override;
    void showSearch() override;

private:
    void detach();

    TfocusManager &m_focus;
    Thistory &m_history;
    TindividualList &m_persons;
    TfamilyList &m_families;
    const Tgedcom &m_store;
    TnameSplitter m_splitter{NamePrepositions::standIn()};
    TGedcomViewerForm *m_form = nullptr;
};
