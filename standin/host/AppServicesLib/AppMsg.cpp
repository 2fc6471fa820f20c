#include "platform/host/AppServicesLib/AppMsg.h"

#include "standin/control/Host.h"
#include "standin/control/MessageLoop.h"

#include <algorithm>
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
    // A message is still queued here when the constructor of its own class has thrown, or when the host withdraws it
    // before it ran.
    const auto queued = std::find(Queue().rbegin(), Queue().rend(), this);
    if (queued != Queue().rend())
        Queue().erase(std::next(queued).base());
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
