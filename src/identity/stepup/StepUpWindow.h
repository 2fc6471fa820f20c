#pragma once

// The app-shell plug-in window that the step-up page runs in. It is always a local object of its creator, and must
// outlive show, during which the window's completion report re-enters the bridge.

#include "platform/host/UtilitiesLib/TString.h"

class TrackerSupport;

class TovraMFAUI
{
public:
    // A null or empty title gives the default one.
    TovraMFAUI(bool isWPFModal, bool useCEF, const char* title);

    // Opens the window and returns when the host's command does, which for a modal window is when it has closed.
    // False only when the host reports its generic failure.
    virtual bool show(bool signedIn, const Util::TString& mfaUrl, const Util::TString& authId, TrackerSupport& tracker);
    // The JSON text that tells the page where to go. The writer's own errors are thrown.
    virtual Util::TString& buildPluginContext(Util::TString& out, bool signedIn, const Util::TString& mfaUrl,
                                              const Util::TString& authId, TrackerSupport& tracker);
    // The caller's plug-in id, or the configured one when the caller's is blank.
    virtual bool getPluginId(Util::TString& out) = 0;
    // Whether the page is left to the caller, who builds the address and opens the window itself.
    virtual bool isRedirectUI() = 0;

    // The caller's extra query parameters; also takes authRequired and ico from the caller's context.
    void getCustomQueryStringParams(Util::TString& out, TrackerSupport& tracker);

    bool isWPFModal;
    bool useCEF;
    bool authRequired = true; // a user who is not signed in passes the pre-sign-in check page first
    bool ico = false;         // the caller asks for the one-window mode
    Util::TString title;
    Util::TString pluginId;
    Util::TString customPluginContext;

protected:
    bool getPluginId(Util::TString& out, const char* key, const char* fallback) const;
    ~TovraMFAUI() = default;
};

// The flow builds the address and opens the window, which closes itself when the page is done.
class TovraMFAAndCloseUI final : public TovraMFAUI
{
public:
    using TovraMFAUI::TovraMFAUI;
    bool getPluginId(Util::TString& out) override;
    bool isRedirectUI() override { return false; }
};

// The page ends by sending the browser to the caller's own address.
class TovraMFARedirectUI final : public TovraMFAUI
{
public:
    using TovraMFAUI::TovraMFAUI;
    bool getPluginId(Util::TString& out) override;
    bool isRedirectUI() override { return true; }
};
