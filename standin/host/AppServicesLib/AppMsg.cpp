#include "platform/host/AppServicesLib/AppMsg.h"

#include "standin/control/Host.h"
#include "standin/control/MessageLoop.h"

#include <deque>

namespace {

struct MessageLoop
{
    std::deque<AppMsg*> queue;
};

std::deque<AppMsg*>& Queue()
{
    return standin::The<MessageLoop>().queue;
}

} // namespace

AppMsg::AppMsg()
{
    Queue().push_back(this);
}

AppMsg::~AppMsg()
{
    // A message is still queued here only when the constructor of its own class has thrown.
    if (!Queue().empty() && Queue().back() == this)
        Queue().pop_back();
}

std::size_t standin::PendingMessages()
{
    return Queue().size();
}

std::size_t standin::PumpMessages()
{
    std::size_t count = 0;
    for (; !Queue().empty(); ++count)
    {
        const std::unique_ptr<AppMsg> message(Queue().front());
        Queue().pop_front();
        message->ProcessMsg();
    }
    return count;
}
