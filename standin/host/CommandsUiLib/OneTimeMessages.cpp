#include "platform/host/CommandsUiLib/OneTimeMessages.h"

#include "standin/control/Calls.h"
#include "standin/control/Forms.h"

using namespace standin;

int OneTimeMessageAsked(int id, PrefsTag*)
{
    return Record("OneTimeMessageAsked", id).Or<int>(The<Forms>().oneTimeMessagesAsked.contains(id));
}

void SetOneTimeMessageAsked(int id)
{
    Record("SetOneTimeMessageAsked", id);
    The<Forms>().oneTimeMessagesAsked.insert(id);
}
