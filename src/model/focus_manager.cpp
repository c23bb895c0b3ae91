/*
 * Keeps the focus person and the focus family and tells the users registered for each kind when
 * the focus changes, also remembering each change in the history when one is set. Every
 * notification pass runs inside an IdleDetached guard, which detaches the idle work for the
 * outermost pass only and restores it when that pass ends. While the person and family lists are
 * watched, a removed or cleared focus is forgotten. Calls to update are throttled to one pass per
 * 100 ms of the manager's own clock.
 */
#include "model/focus_manager.h"

#include "model/family.h"
#include "model/family_list.h"
#include "model/history.h"
#include "model/individual.h"
#include "model/individual_list.h"
#include "model/model_notices.h"

#include <QElapsedTimer>

TfocusManager::TfocusManager()
{
    // The timer is shared into the lambda so the clock outlives the constructor; m_clock gives the
    // milliseconds since construction.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    m_clock = [timer] { return timer->elapsed(); };
}

TfocusManager::~TfocusManager() { unwatch(); }

void TfocusManager::registerUserI(const void *user, TuserProc proc, const QString &className)
{
    // A user registered twice keeps its first callback.
    if (contains(m_personUsers, user))
        return;
    if (notices)
        notices->debugLog(QStringLiteral("register ") + className);
    append(m_personUsers, user, std::move(proc));
}

void TfocusManager::changeINDI(Tindividual *person, const void *exceptUser)
{
    m_person = person;
    m_currentFocus = ftINDI;
    notifyPass(m_personUsers, exceptUser);
    if (person && m_history)
        m_history->remember(person->name.sortName(), person);
}

void TfocusManager::changeFAM(Tfamily *family, const void *exceptUser)
{
    Q_ASSERT(family);
    if (!family)
        return;
    const IdleDetached detached(*this); // one pass for the person change and the family change
    // When the focus person is not a partner of the family, the husband (else the wife) becomes
    // the focus person first; a family without partners leaves the person as it is.
    if (m_person == nullptr || (family->husbandREF != m_person && family->wifeREF != m_person)) {
        if (Tindividual *partner = family->husbandREF ? family->husbandREF : family->wifeREF)
            changeINDI(partner, exceptUser);
    }
    m_family = family;
    m_currentFocus = ftFAM;
    notifyPass(m_familyUsers, exceptUser);
    if (m_history)
        m_history->remember(QStringLiteral("FAM ") + family->ID, family);
}

void TfocusManager::update()
{
    const qint64 now = m_clock();
    // Once a pass has run, calls within 100 ms of it are dropped: after a pass at 0 ms, a call at
    // 50 ms does nothing and a call at 120 ms notifies. m_lastUpdate moves only when a pass runs.
    if (m_updated && now - m_lastUpdate < 100)
        return;
    m_updated = true;
    m_lastUpdate = now;
    // Only the users of the current focus kind are told.
    notifyPass(m_currentFocus == ftFAM ? m_familyUsers : m_personUsers, nullptr);
}

void TfocusManager::forgetFocus()
{
    m_person = nullptr;
    m_family = nullptr;
    // Nobody is told of this reset.
    m_currentFocus = ftINDI;
}

void TfocusManager::watch(TindividualList &persons, TfamilyList &families)
{
    // Drops the watchers on any earlier lists, so that one manager watches only one pair of lists.
    unwatch();
    m_watchedPersons = &persons;
    m_watchedFamilies = &families;
    persons.addWatcher(this, [this](const Tindividual *removed) {
        // A null `removed` stands for the whole list going; in that case the focus kind also falls
        // back to person.
        if (!removed || removed == m_person)
            m_person = nullptr;
        if (!removed)
            m_currentFocus = ftINDI;
    });
    families.addWatcher(this, [this](const Tfamily *removed) {
        if (!removed || removed == m_family) {
            m_family = nullptr;
            // Losing the family turns a family focus back into a person focus.
            if (m_currentFocus == ftFAM)
                m_currentFocus = ftINDI;
        }
    });
}

void TfocusManager::unwatch()
{
    if (m_watchedPersons)
        m_watchedPersons->removeWatcher(this);
    if (m_watchedFamilies)
        m_watchedFamilies->removeWatcher(this);
    m_watchedPersons = nullptr;
    m_watchedFamilies = nullptr;
}

void TfocusManager::setIdleHooks(std::function<void()> detach, std::function<void()> restore)
{
    m_detachIdle = std::move(detach);
    m_restoreIdle = std::move(restore);
}

TfocusManager::IdleDetached::IdleDetached(TfocusManager &manager) : m(manager)
{
    // Passes nest (changeFAM first changes the person; handlers may change the focus again): only
    // the outermost one detaches and restores the idle work.
    if (m.m_passDepth++ == 0 && m.m_detachIdle)
        m.m_detachIdle();
}

TfocusManager::IdleDetached::~IdleDetached()
{
    if (--m.m_passDepth == 0 && m.m_restoreIdle)
        m.m_restoreIdle();
}

void TfocusManager::notifyPass(const TuserList &list, const void *exceptUser)
{
    const IdleDetached detached(*this);
    notify(list, exceptUser);
}
