#pragma once

#include "src/foundation/FirstUse.h"

// A window's change listener, of which at most one exists. Keep it in a static of the data manager.
template <class Listener>
class ListenerSlot
{
public:
    // Does nothing when already listening.
    void Start() { m_listener.Get(); }
    void Stop() { m_listener.Release(); }
    bool IsListening() const { return m_listener.Find() != nullptr; }

private:
    FirstUse<Listener> m_listener;
};
