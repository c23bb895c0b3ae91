/*
 * Registrations are shared records: unregistering removes the last match and clears its `active`
 * flag, and notification walks a copy of the list, calling each active record that has a
 * procedure.
 */
#include "model/broadcast_manager.h"

#include <algorithm>

void TbroadcastManager::notifyUser(const TcandidateUser &registration)
{
    if (registration.active && registration.proc)
        registration.proc();
}

void TbroadcastManager::append(TuserList &list, const void *user, TuserProc proc)
{
    list.push_back(std::make_shared<TcandidateUser>(TcandidateUser{user, std::move(proc), true}));
}

void TbroadcastManager::removeLast(TuserList &list, const void *user)
{
    // Searched from the back, so of repeated registrations the newest goes; `std::next(it).base()`
    // points at that same element.
    const auto it = std::find_if(list.rbegin(), list.rend(), [user](const auto &r) { return r->user == user; });
    if (it == list.rend())
        return;
    (*it)->active = false;
    // The record is already marked inactive, so a pass whose snapshot still holds it skips it.
    list.erase(std::next(it).base());
}

bool TbroadcastManager::contains(const TuserList &list, const void *user)
{
    return std::any_of(list.begin(), list.end(), [user](const auto &r) { return r->user == user; });
}

void TbroadcastManager::notify(const TuserList &list, const void *exceptUser)
{
    // A snapshot, so handlers may change the list; `active` tells who left meanwhile.
    const TuserList snapshot = list;
    for (const auto &registration : snapshot) {
        if (exceptUser && registration->user == exceptUser)
            continue;
        notifyUser(*registration);
    }
}
