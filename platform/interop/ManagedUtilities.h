#pragma once

// Small services of the managed layer. A wide result stays the managed layer's, good until its next call; a BSTR
// result is the caller's to free. Null means no result.

#include "platform/windows/Types.h"

// How the first-time-use window of the payment-receipt templates ended. The bridge names only the value that it
// gives itself when the window could not be shown.
enum class PaymentReceiptFTUReturnType : int
{
    Failed = 3,
};

class ManagedCommonHelper
{
public:
    // Shows the first-time-use window of the payment-receipt templates and returns once it has closed.
    static PaymentReceiptFTUReturnType LaunchPaymentReceiptFTU(HWND parent, int first, int second);
    static bool CreateZip(const char* first, const char* second, const char* third);
    static int ExtractZipFile(BSTR first, BSTR second, int number);

    // The lending service's pre-sign-in forms, which return once closed: true when the user went through. What the
    // text and flags mean is the forms'.
    static bool LaunchPreROAForm(HWND parent, BSTR text, bool flag1, bool flag2);
    static bool LaunchPPPForm(HWND parent, BSTR text, bool flag1, bool flag2, BSTR loanType);
    // The lending explore banner; the address becomes the banner's.
    static void LaunchMorvCapExplore(HWND parent, int height, int width, char* url);
};

// The digest of a file's content as the storage service expects it with an upload.
class ComputeMD5Hash
{
public:
    static const wchar_t* GetFileContentMD5ForAwsS3(BSTR path);
};

class CryptoHash
{
public:
    static const wchar_t* ComputeHash(BSTR first, BSTR second);
};

// The identity service's addresses that sign a user in on a page. The asynchronous forms answer later, through the
// callback context, and give the managed layer's code now.
class IAMHydration
{
public:
    static BSTR GetCoreV2HydrationURL(BSTR first, BSTR second, BSTR third);
    static BSTR GetCoreV2HydrationURL(void* context, BSTR first, BSTR second, BSTR third);
    static int GetCoreV2HydrationURLAsync(BSTR first, BSTR second, BSTR third, BSTR fourth, void* callbackContext);
    static int GetCoreV2HydrationURLAsync(void* context, BSTR first, BSTR second, BSTR third, BSTR fourth,
                                          void* callbackContext);
    static const wchar_t* GetHydrationURLFromIAM(BSTR url);
    static const wchar_t* GetHydrationURLFromIAM2(BSTR url);
};
