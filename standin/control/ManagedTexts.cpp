/*
 * Widens the reply's text and stores it, so the returned pointer outlives the call.
 */
#include "standin/control/ManagedTexts.h"

#include "platform/windows/CodePage.h"

#include <deque>

namespace standin {
namespace {

struct ManagedTexts
{
    // A deque's emplace_back never moves earlier texts, so pointers already handed out hold.
    std::deque<std::wstring> texts;
};

} // namespace

const wchar_t* KeepManagedText(const Reply& reply, const Value& usual)
{
    const Value text = reply.Failed() ? Value() : reply.Output<Value>(0, usual);
    if (text.IsNull())
        return nullptr;
    return The<ManagedTexts>().texts.emplace_back(WideFromAnsi(text.Text())).c_str();
}

} // namespace standin
