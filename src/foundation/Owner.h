#pragma once

#include "tessara/owner.h"

#include <utility>

// The owner of something that has no handle: runs the action when the scope ends, however it ends.
template <class Action>
class [[nodiscard]] ScopeExit
{
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    ~ScopeExit()
    {
        if (m_armed)
            m_action();
    }

    void Dismiss() { m_armed = false; }

private:
    Action m_action;
    bool m_armed = true;
};
