#pragma once

// A returned text whose copying the log hears of, for the exports whose callers read that in the log.

#include "src/foundation/Log.h"
#include "src/foundation/ReturnedText.h"

// What a copy to the local heap tells the log: the text's size and the block's, as "%uld", or the system's error
// code as "%d" when memory runs out.
struct LocalCopyReport
{
    LogFormat size;
    LogFormat allocated;
    LogFormat failed;
    Util::LogKind allocatedKind = Util::kLogInformation;
};

// LocalCopy, telling the log how it went.
char* LocalCopy(TextView text, const LocalCopyReport& report);
