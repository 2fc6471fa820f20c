#pragma once

// Work left to the host's message loop. Constructing a message queues it, so it must be made with new: the loop calls
// ProcessMsg once and deletes it. Messages run first in, first out.
class AppMsg
{
public:
    AppMsg(const AppMsg&) = delete;
    AppMsg& operator=(const AppMsg&) = delete;
    virtual ~AppMsg();

    virtual void ProcessMsg() = 0;

protected:
    AppMsg();
};

class SequencedAppMsg : public AppMsg
{
};
