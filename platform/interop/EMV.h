#pragma once

#include "platform/windows/Types.h"

// The managed card reader. Every operation is static. A wide result belongs to the managed layer, which keeps it
// valid; the caller neither changes nor frees it.
class EMVViewModel
{
public:
    // Starts the download of the reader's parameters for the company file that has just opened.
    static void InitEMVParameterDownloader();

    // The device and its session.
    static void ConnectDevice();
    static void DisconnectDevice();
    static bool EMVIsDeviceConnected();
    static void isDeviceHere();
    static void GetEmvDeviceInfo();
    static wchar_t* GetConnectionMode();
    static void InitializeSession();
    static void ResetSession();
    static void StartEMV(wchar_t* request);

    // A card read and its results.
    static wchar_t* ProcessCardRead(wchar_t* request, HWND parent);
    static void CancelCheckCard();
    static void HandleAidSelecttion();
    static void SendOnlineProcessResult(wchar_t* result);
    static void ShowFinalConfirmationWindow();
    static wchar_t* EMVProcessorResult();
    static wchar_t* EMVGetCardParameters();
    static wchar_t* GetEmvTransactionData(wchar_t* request);
    static wchar_t* EMVGetBatchData();
    static wchar_t* GetDecodedTlvData(wchar_t* first, wchar_t* second);
};
