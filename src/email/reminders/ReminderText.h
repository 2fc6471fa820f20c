#pragma once

// What the reminder exports share: the kind words of the windows, and the copy in which text reaches the caller.

#include "platform/host/FormsLib/FormViewType.h"

#include <string>

// "Invoice" and "Statement", compared exactly; any other word, or none, is logged and gives FormViewType::Unknown.
FormViewType GetTxnViewType(const char* kind);
// The word of a form view type; empty for one that has none.
const char* KindWordOf(int formViewType);

// A LocalAlloc copy that the caller frees with LocalFree; null, after a log line, when memory runs out.
char* GetOnHeap(const std::string& text);
