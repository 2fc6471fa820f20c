#pragma once

#include <typeinfo>

// A place in the host's process-wide list of listeners for one kind of notice, held from construction to destruction.
// That may be during static initialisation, or inside a notification: a listener added then does not hear that notice,
// and one deleted then is not called.
class CNotificationBase
{
public:
    CNotificationBase(const CNotificationBase&) = delete;
    CNotificationBase& operator=(const CNotificationBase&) = delete;
    virtual ~CNotificationBase();

protected:
    explicit CNotificationBase(const std::type_info& kind);

    static void NotifyAll(const std::type_info& kind, const void* notice);

private:
    virtual void NotifyPasser(const void* notice) = 0;

    const std::type_info& m_kind;
};

// A listener derives from one of these for each kind of notice that it handles.
template <class Notice>
class CNotify : public CNotificationBase
{
public:
    // Calls the listeners in the order in which they were made.
    static void NotifyAll(const Notice& notice) { CNotificationBase::NotifyAll(typeid(Notice), &notice); }

protected:
    CNotify() : CNotificationBase(typeid(Notice)) {}

private:
    void NotifyPasser(const void* notice) final { OnNotify(*static_cast<const Notice*>(notice)); }
    virtual void OnNotify(const Notice& notice) = 0;
};
