#pragma once

// The managed bill-payment partner: whether its connection is open, its summary of payments as the window last set or
// the partner last gave it, and whether payments wait to be synchronised.

#include <list>
#include <string>

namespace standin {

struct BillPay
{
    bool connected = false;
    std::list<std::string> lists[4];
    std::string text;
    bool pendingSync = false;
};

} // namespace standin
