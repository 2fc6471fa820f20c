#include "platform/host/FormsLib/MessageView.h"
#include "standin/control/Calls.h"

#include <string>

void CMessageOutBoxView::ShowEmail(std::vector<int>* recNums)
{
    std::string listed;
    for (const int recNum : recNums ? *recNums : std::vector<int>{})
        listed += (listed.empty() ? "" : ",") + std::to_string(recNum);
    standin::Record("CMessageOutBoxView::ShowEmail", listed);
}
