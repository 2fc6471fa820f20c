#pragma once

#include <memory>

// A process-wide object that is made when it is first asked for and lives until it is released or, at the latest,
// until the library is unloaded. Keep one at namespace scope: it is ready before any static initialiser runs. A class
// that only its holder may make befriends FirstUse<Class>.
template <class Object>
class FirstUse
{
public:
    Object& Get()
    {
        if (!m_object)
            m_object.reset(new Object());
        return *m_object;
    }

    // Null while there is none.
    Object* Find() const { return m_object.get(); }
    void Release() { m_object.reset(); }

private:
    std::unique_ptr<Object> m_object;
};
