#include "model/focus_manager.h"

int TfocusManager::registerUserI(PersonUser user)
{
    m_users.push_back({m_nextHandle, std::move(user)});
    return m_nextHandle++;
}

int TfocusManager::registerUser(std::function<void()> user)
{
    return registerUserI([u = std::move(user)](Tindividual *) { u(); });
}

void TfocusManager::unregisterUser(int handle)
{
    std::erase_if(m_users, [handle](const User &u) { return u.handle == handle; });
}

void TfocusManager::changeINDI(Tindividual *person)
{
    m_current = person;
    update();
}

void TfocusManager::update()
{
    // A copy: a user may register or unregister others while being told.
    const std::vector<User> users = m_users;
    for (const User &u : users)
        u.onPerson(m_current);
}
