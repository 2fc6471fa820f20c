#pragma once

#include <memory>

// A window's change listener, of which at most one exists. Keep it in a static of the data manager.
template <class Listener>
class ListenerSlot
{
public:
    // Does nothing when already listening.
    void Start()
    {
        if (!m_listener)
            m_listener = std::make_unique<Listener>();
    }

    void Stop() { m_listener.reset(); }
    bool IsListening() const { return m_listener != nullptr; }

private:
    std::unique_ptr<Listener> m_listener;
};
