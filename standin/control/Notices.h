#pragma once

#include "platform/host/ToolsLib/Notify.h"

#include <cstddef>
#include <vector>

namespace standin {

std::size_t ListenerCount(const std::type_info& kind);
// Of every kind together.
std::size_t ListenerCount();

template <class Notice>
std::size_t ListenerCount()
{
    return ListenerCount(typeid(Notice));
}

template <class Notice>
void Send(const Notice& notice = {})
{
    CNotify<Notice>::NotifyAll(notice);
}

// Keeps the notices of one kind that are sent while it lives.
template <class Notice>
class NoticeRecorder : CNotify<Notice>
{
public:
    std::vector<Notice> notices;

private:
    void OnNotify(const Notice& notice) override { notices.push_back(notice); }
};

} // namespace standin
