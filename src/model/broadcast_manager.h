#pragma once
// The program's observer mechanism: objects register a procedure and are called, in registration
// order, when something they follow changes (for example the user-interface language).
//
// Handlers may register or unregister users while being notified: a user unregistered during a pass
// is not called any more, one registered during a pass is first called by the next pass.
#include <QString>

#include <functional>
#include <memory>
#include <vector>

using TuserProc = std::function<void()>;

struct TcandidateUser {
    const void *user = nullptr;
    TuserProc proc;
    bool active = true; // false once unregistered
};

using TuserList = std::vector<std::shared_ptr<TcandidateUser>>;

class TbroadcastManager {
public:
    TbroadcastManager() = default;
    TbroadcastManager(const TbroadcastManager &) = delete;
    TbroadcastManager &operator=(const TbroadcastManager &) = delete;
    virtual ~TbroadcastManager() = default;

    // Appends a registration; the same user may register more than once.
    void registerUser(const void *user, TuserProc proc) { append(users, user, std::move(proc)); }
    // Removes the last registration of `user`, when any.
    void unregisterUser(const void *user) { removeLast(users, user); }
    // Calls every registered procedure except those of `exceptUser` (nullptr: nobody excepted).
    void notifyAll(const void *exceptUser = nullptr) { notify(users, exceptUser); }
    static void notifyUser(const TcandidateUser &registration);
    int userCount() const { return int(users.size()); }

protected:
    static void append(TuserList &list, const void *user, TuserProc proc);
    static void removeLast(TuserList &list, const void *user);
    static bool contains(const TuserList &list, const void *user);
    static void notify(const TuserList &list, const void *exceptUser);

    TuserList users;
};
