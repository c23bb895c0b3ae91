#pragma once
// The focus manager: the current person and the views that follow it.
// Minimal until the real focus and broadcast managers are built: callbacks, no history.
#include <QString>

#include <functional>
#include <vector>

class Tindividual;

class TfocusManager {
public:
    using PersonUser = std::function<void(Tindividual *)>;
    // Registers a view that follows the focus person; returns a handle for unregisterUser.
    int registerUserI(PersonUser user);
    int registerUser(std::function<void()> user);
    void unregisterUser(int handle);
    // Makes `person` the focus and tells every registered view.
    void changeINDI(Tindividual *person);
    // Tells every view again (settings changed).
    void update();
    Tindividual *currentINDI() const { return m_current; }
    // Forgets the focus person without telling anyone.
    void forgetCurrent() { m_current = nullptr; }

private:
    struct User {
        int handle;
        PersonUser onPerson;
    };
    std::vector<User> m_users;
    Tindividual *m_current = nullptr;
    int m_nextHandle = 1;
};

// The history of focus persons.
// Minimal until the real history is built.
class Thistory {
public:
    void forget() {}
};
