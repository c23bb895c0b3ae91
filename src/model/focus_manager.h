#pragma once
// The focus manager holds the focus person and the focus family and tells the registered views
// when either changes: person users about a new focus person, family users about a new focus
// family. As a broadcast manager it also keeps plain users.
//
// During every notification pass the idle work is detached (through the idle hooks) so that none
// starts inside a notification. New focus persons and families are remembered in the history.
#include "model/broadcast_manager.h"

#include <QString>

#include <functional>

class ModelNotices;
class Tfamily;
class TfamilyList;
class Thistory;
class Tindividual;
class TindividualList;

enum TfocusType { ftINDI, ftFAM };

class TfocusManager : public TbroadcastManager {
public:
    TfocusManager();
    ~TfocusManager() override;

    ModelNotices *notices = nullptr; // for the debug log; not owned

    Tindividual *focusINDI() const { return m_person; }
    Tfamily *focusFAM() const { return m_family; }
    TfocusType currentFocus() const { return m_currentFocus; }

    // A user already registered as a person user is not added again. `className` goes to the
    // debug log.
    void registerUserI(const void *user, TuserProc proc, const QString &className = QString());
    void unregisterUserI(const void *user) { removeLast(m_personUsers, user); }
    void registerUserF(const void *user, TuserProc proc) { append(m_familyUsers, user, std::move(proc)); }
    void unregisterUserF(const void *user) { removeLast(m_familyUsers, user); }
    int personUserCount() const { return int(m_personUsers.size()); }
    int familyUserCount() const { return int(m_familyUsers.size()); }

    // Makes `person` (may be nullptr) the focus person, tells the person users except
    // `exceptUser`, and remembers the person in the history.
    void changeINDI(Tindividual *person, const void *exceptUser = nullptr);
    // Makes `family` (not nullptr) the focus family; when neither partner is the focus person, the
    // husband (or else the wife) becomes the focus person first.
    void changeFAM(Tfamily *family, const void *exceptUser = nullptr);
    // Tells the family users (when the focus is a family) or the person users again; requests
    // less than a tenth of a second after the last one are merged into it.
    void update();

    // Forgets the focus person and family without telling anyone (the model is being emptied).
    void forgetFocus();
    // Forgets the focus when the lists free its person or family, or empty themselves. The lists
    // must outlive this manager (or call unwatch first).
    void watch(TindividualList &persons, TfamilyList &families);
    void unwatch();

    void setHistory(Thistory *history) { m_history = history; }
    // Called before and after every notification pass (the program detaches its idle work).
    void setIdleHooks(std::function<void()> detach, std::function<void()> restore);
    // Milliseconds of a monotonic clock; replaceable for tests.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

private:
    struct IdleDetached {
        explicit IdleDetached(TfocusManager &manager);
        ~IdleDetached();
        TfocusManager &m;
    };
    void notifyPass(const TuserList &list, const void *exceptUser);

    TuserList m_personUsers;
    TuserList m_familyUsers;
    Tindividual *m_person = nullptr;
    Tfamily *m_family = nullptr;
    TfocusType m_currentFocus = ftINDI;
    Thistory *m_history = nullptr;
    std::function<void()> m_detachIdle, m_restoreIdle;
    int m_passDepth = 0;
    std::function<qint64()> m_clock;
    qint64 m_lastUpdate = 0;
    bool m_updated = false;
    TindividualList *m_watchedPersons = nullptr;
    TfamilyList *m_watchedFamilies = nullptr;
};
