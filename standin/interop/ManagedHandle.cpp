/*
 * Counts a loan on the "managed handle" account for each ManagedHandle with a nonzero value, from
 * construction or copying until destruction.
 */
#include "platform/interop/ManagedHandle.h"

#include "standin/control/Ledger.h"

using namespace standin;

namespace {

void Hold(std::intptr_t object)
{
    if (object)
        AccountOf("managed handle").Lend();
}

void LetGo(std::intptr_t object)
{
    if (object)
        AccountOf("managed handle").TakeBack();
}

} // namespace

ManagedHandle::ManagedHandle(std::intptr_t object) : m_object(object)
{
    Hold(m_object);
}

ManagedHandle::ManagedHandle(const ManagedHandle& other) : m_object(other.m_object)
{
    Hold(m_object);
}

ManagedHandle& ManagedHandle::operator=(const ManagedHandle& other)
{
    // Holding before letting go keeps the count from dipping on self-assignment or between equal
    // handles.
    Hold(other.m_object);
    LetGo(m_object);
    m_object = other.m_object;
    return *this;
}

ManagedHandle::~ManagedHandle()
{
    LetGo(m_object);
}
