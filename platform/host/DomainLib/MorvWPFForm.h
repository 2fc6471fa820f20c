#pragma once

// The forms engine's host of one WPF window. Its constructor, destructor and virtual operations are the host's; the
// small members and the forms-engine procedure are compiled into, and exported by, the bridge. Subclasses override the
// operations to serve their window.

#include "platform/host/FormsLib/FormEvents.h"
#include "platform/host/FormsLib/FormWin.h"

#include <cstdint>

#define TESSARA_DOMAIN_MEMBER __attribute__((visibility("default")))

class MorvWPFForm
{
public:
    MorvWPFForm();
    TESSARA_DOMAIN_MEMBER MorvWPFForm(const MorvWPFForm& other);
    TESSARA_DOMAIN_MEMBER MorvWPFForm& operator=(const MorvWPFForm& other);
    virtual ~MorvWPFForm();

    // True when the window was made.
    virtual bool OnCreate(FormWinTag* window, std::int64_t creation);
    virtual void OnDestroy();
    virtual void OnResize(std::uint16_t width, std::uint16_t height);
    virtual FormCloseActionType OnClose();
    virtual LONG OnEscape(FormObjTag* control, short how);
    // 1 for a form that hosts a WPF window.
    virtual std::uint8_t OnGetAmIAWPF();

    // Rereads what another user of the company file may have changed.
    void OnMultiUserRefresh();
    // Every such window can be reread.
    TESSARA_DOMAIN_MEMBER bool OnIsMultiUserRefreshable();

    TESSARA_DOMAIN_MEMBER HWND GetHWnd() const;
    TESSARA_DOMAIN_MEMBER void SetHwnd(HWND window);
    TESSARA_DOMAIN_MEMBER void SetFormWinHandle(FormWinTag* window);
    FormWinTag* GetFormWinHandle() const { return m_formWin; }

    // The host's form of the window that is being opened, which the caller holds until it gives it back; null when
    // there is none.
    static MorvWPFForm* GetMorvWPFForm();
    static void ReleaseMorvWPFForm(MorvWPFForm* form);

    // The procedure that the forms engine calls for every form of this class: the form is the window's reference
    // value, and without one every event gives 0.
    TESSARA_DOMAIN_MEMBER static std::int64_t FormProc(FormWinTag* window, FormEventType event, FormObjTag* control,
                                                       short how, std::int64_t first, std::int64_t second);

protected:
    FormWinTag* m_formWin = nullptr;
    void* m_reserved = nullptr; // the host's, copied with the rest
    HWND m_hWnd = nullptr;
};
