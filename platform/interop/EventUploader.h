#pragma once

#include <string>

// The managed uploader of usage events, and what it knows of the open company file.
class EventUploader
{
public:
    static bool IsNextGenTrackingEnabled();
    static bool IsMorvNEnabled();
    // The meaning of the two numbers is the uploader's.
    static void PutEvent(int first, int second, const std::string& text);
    // Reads the open company file's details again, and forgets them when it has closed.
    static void RefreshCFMetaData();
    static void CleanCFMetaData();
};

// The managed uploader of the host's log lines.
class LEDLogUploader
{
public:
    static bool SplunkStringThruIPD(const std::string& text, bool flag);
    static void InitializeDotNetLEDLogger(int level, bool flag);
};
