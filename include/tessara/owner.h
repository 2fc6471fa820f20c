#pragma once

#include <functional>
#include <utility>

// The sole owner of a handle: calls Close on it at the end, unless it is the `None` value.
// Close is a function or a member function, and must not throw.
template <class Handle, auto Close, Handle None = Handle()>
class Owner
{
public:
    Owner() = default;
    explicit Owner(Handle handle) : m_handle(handle) {}
    Owner(Owner&& other) noexcept : m_handle(other.Detach()) {}
    ~Owner() { Reset(); }

    Owner& operator=(Owner&& other) noexcept
    {
        Reset(other.Detach());
        return *this;
    }

    Handle Get() const { return m_handle; }
    Handle operator->() const { return m_handle; }
    decltype(auto) operator*() const { return *m_handle; }
    explicit operator bool() const { return m_handle != None; }

    // For an out-parameter. What was held is closed first.
    Handle* Put()
    {
        Reset();
        return &m_handle;
    }

    // Hands the handle, and the duty to close it, to the caller.
    [[nodiscard]] Handle Detach() { return std::exchange(m_handle, None); }

    void Reset(Handle handle = None)
    {
        if (const Handle old = std::exchange(m_handle, handle); old != None)
            std::invoke(Close, old);
    }

private:
    Handle m_handle = None;
};
