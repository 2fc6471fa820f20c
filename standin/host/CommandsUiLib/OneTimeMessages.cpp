#include "platform/host/CommandsUiLib/OneTimeMessages.h"

#include "standin/control/Calls.h"
#include "standin/control/Forms.h"

using namespace standin;

int OneTimeMessageAsked(int id, PrefsTag*)
{
    return Record("OneTimeMessageAsked", id).Or<int>(The<Forms>().oneTimeMessagesAsked.contains(id));
}

int OneTimeMessage(HINSTANCE, WORD id, HWND, const char* first, const char* second)
{
    auto& asked = The<Forms>().oneTimeMessagesAsked;
    const int answer = Ask("OneTimeMessage", id, first, second).Or<int>(asked.contains(id) ? 0 : 1);
    asked.insert(id);
    return answer;
}

void SetOneTimeMessageAsked(int id)
{
    Record("SetOneTimeMessageAsked", id);
    The<Forms>().oneTimeMessagesAsked.insert(id);
}
