/*
 * Links at most one viewer form to the focus manager. Person passes show the form the focus
 * person's ID, and family passes show it the focus family's ID. The host turns the form's requests
 * (IDs, edits, history, search) back into focus changes and optional callbacks.
 */
#include "model/forms/model_viewer_host.h"

#include "model/family_list.h"
#include "model/focus_manager.h"
#include "model/forms/history_menu.h"
#include "model/history.h"
#include "model/individual_list.h"

#include "gedcom/forms/gedcom_viewer_form.h"

#include <QMenu>

TmodelViewerHost::TmodelViewerHost(TfocusManager &focus, Thistory &history, TindividualList &persons,
                                   TfamilyList &families, const Tgedcom &store)
    : m_focus(focus), m_history(history), m_persons(persons), m_families(families), m_store(store)
{
}

TmodelViewerHost::~TmodelViewerHost() { detach(); }

void TmodelViewerHost::attach(TGedcomViewerForm *form)
{
    // Any form attached before is unregistered first; a null form just ends up detached.
    detach();
    m_form = form;
    if (!form)
        return;
    // The form pointer is the registration key, and detach uses it again to unregister.
    m_focus.registerUserI(
        form, [this] { m_form->showPerson(focusPersonId()); }, QStringLiteral("TGedcomViewerForm"));
    m_focus.registerUserF(form, [this] { m_form->showFamily(focusFamilyId()); });
}

void TmodelViewerHost::detach()
{
    if (!m_form)
        return;
    m_focus.unregisterUserI(m_form);
    m_focus.unregisterUserF(m_form);
    m_form = nullptr;
}

QString TmodelViewerHost::focusPersonId() const
{
    const Tindividual *person = m_focus.focusINDI();
    return person ? person->ID : QString();
}

QString TmodelViewerHost::focusFamilyId() const
{
    const Tfamily *family = m_focus.focusFAM();
    return family ? family->ID : QString();
}

// A family focus counts only while a family is still set, since a watcher may have cleared it.
bool TmodelViewerHost::focusOnFamily() const { return m_focus.currentFocus() == ftFAM && m_focus.focusFAM(); }

void TmodelViewerHost::changeINDI(const QString &id)
{
    // An ID that Retrieve does not resolve changes nothing.
    if (Tindividual *person = m_persons.Retrieve(id))
        m_focus.changeINDI(person);
}

void TmodelViewerHost::changeFAM(const QString &id)
{
    if (Tfamily *family = m_families.Retrieve(id))
        m_focus.changeFAM(family);
}

void TmodelViewerHost::recalculateFocus()
{
    // onEdited runs even when there is no focus person.
    if (onEdited)
        onEdited();
    // The edited line may be the NAME line or one below it; the name is cheap to rebuild.
    Tindividual *person = m_focus.focusINDI();
    if (!person)
        return;
    person->ConstructName(m_store, m_splitter);
    if (onPersonEdited)
        onPersonEdited(person);
}

void TmodelViewerHost::historyBack() { m_history.stepBack(); }

void TmodelViewerHost::showHistoryList(const QPoint &globalPos)
{
    // A local menu is shown modally, and only when the history gave it items.
    QMenu menu(m_form);
    HistoryMenu::MakePopupList(menu, m_history, true);
    if (!menu.isEmpty())
        menu.exec(globalPos);
}

void TmodelViewerHost::showSearch()
{
    if (onSearch)
        onSearch();
}
