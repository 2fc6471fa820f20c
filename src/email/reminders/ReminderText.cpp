#include "src/email/reminders/ReminderText.h"

#include "src/foundation/LoggedCopy.h"

#include <cstring>

namespace {

struct KindWord
{
    const char* word;
    FormViewType type;
};

constexpr KindWord kKindWords[] = {
    {"Invoice", FormViewType::Invoice},
    {"Statement", FormViewType::Statement},
};

} // namespace

FormViewType GetTxnViewType(const char* kind)
{
    for (const auto& [word, type] : kKindWords)
        if (kind && std::strcmp(kind, word) == 0)
            return type;
    LogError("TxnReminder:Tessara:GetTxnViewType : Unexpected transaction or non-transaction type ");
    return FormViewType::Unknown;
}

const char* KindWordOf(int formViewType)
{
    for (const auto& [word, type] : kKindWords)
        if (static_cast<int>(type) == formViewType)
            return word;
    return "";
}

char* GetOnHeap(const std::string& text)
{
    return LocalCopy(text, {"TxnReminder::GetOnHeap content size=%uld",
                            "TxnReminder::GetOnHeap LocalAlloc allocated %uld bytes",
                            "TxnReminder::GetOnHeap LocalAlloc returned NULL, GetLastError = %d", Util::kLogTrace});
}
