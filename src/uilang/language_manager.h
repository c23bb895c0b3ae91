#pragma once
// The language manager: applies a newly loaded UI language to every registered view.
// Minimal until the real language manager is built: no language choice, no window texts.
#include <functional>
#include <vector>

class TlanguageManager {
public:
    void registerUser(std::function<void()> user) { m_users.push_back(std::move(user)); }
    // With `askUser` the user first chooses a UI language (never in an unattended run).
    void ChangeLanguage(bool askUser)
    {
        (void)askUser;
        for (const auto &u : m_users)
            u();
    }

private:
    std::vector<std::function<void()>> m_users;
};
