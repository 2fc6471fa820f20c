#pragma once

#include "platform/windows/Types.h"

#include <string>

// The managed company set-up windows around the online sign-in: the pre-sign-in form, the nudge and re-login
// windows, and the facts they keep. Each window call returns when its window has closed.
class QuickSetupWindow
{
public:
    // The quick set-up itself, and its page of business information; `flag` is the page's own ("true").
    static HWND Launch(HWND parent, int x, int y, int width, int height);
    static HWND LaunchBusinessInfo(HWND parent, int x, int y, int width, int height, BSTR flag);
    // The sign-in window of a partner app, over the main frame.
    static void LaunchOrbixLoginWindow(HWND frame, int x, int y, int width, int height, BSTR text,
                                       bool firstOpenAfterUpgrade);

    // The pre-sign-in form; the answer is the form's own. What the texts and flags mean is the form's.
    static bool LaunchPreROAForm(HWND parent, wchar_t* text1, wchar_t* text2, wchar_t* text3, bool flag1, bool flag2,
                                 bool flag3, bool flag4, wchar_t* page, bool flag5);
    // Its variant for a company that already has a realm.
    static bool LaunchReLoginPreROAForm(HWND parent, bool flag1, bool flag2, bool flag3, bool flag4, wchar_t* text);
    static void LaunchWindowToNudgeUser(wchar_t* nudgeDate);
    static void LaunchReloginROA(HWND parent);
    static void CloseTheRealmWindow();

    // How many flag characters the company file's row of realm facts has.
    static int GetFlagCharacterCount();
    static int GetTokenExpiryTime();
    // Whether more than `days` days have passed since the date ("03/15/2024").
    static bool checkForExpiry(wchar_t* date, int days);

    // The online targeting of messages to this company: asking for it, and its eight texts, which the window may fill.
    static void InitateSelectiveTargettingRequest();
    static void selectiveTargetting(std::string& text1, std::string& text2, std::string& text3, std::string& text4,
                                    std::string& text5, std::string& text6, std::string& text7, std::string& text8);

    static void SendEmailRemindertoMMA(wchar_t* text);
    static void UpdateActiveRealmUserFact(wchar_t* value);
    static void UpdateHydratedNonHydratedUserFlowFact(wchar_t* value);
};

// A handle onto the quick set-up window's view model. The texts stay the caller's.
class QuickSetupTasksViewModel
{
public:
    void SetMiscFields(BSTR companyFolder, BSTR country, bool flag);
    void SetADRContent(BSTR content);
    // Whether the user chose the express set-up.
    bool IsExpressSetup();
};
