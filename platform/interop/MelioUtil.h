#pragma once

// The managed side of bill payment through the outside partner: its connection, the summary of payments and the
// state of their synchronisation. The summary's lists and text are the caller's, filled or read as they stand.

#include <list>
#include <string>

class MelioUtilInterop
{
public:
    static void OpenSDKConnection();
    static void CloseSDKConnection();
    static void GetPaymentSummary(std::list<std::string>& first, std::list<std::string>& second, std::string& text,
                                  std::list<std::string>& third, std::list<std::string>& fourth);
    static void SetPaymentSummary(std::list<std::string>& first, std::list<std::string>& second);
    // Whether payments wait to be synchronised.
    static bool GetPendingSyncStatus();
};
