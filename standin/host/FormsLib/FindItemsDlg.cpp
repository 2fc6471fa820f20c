#include "platform/host/FormsLib/FindItemsDlg.h"

#include "standin/control/Calls.h"
#include "standin/control/Inventory.h"

using namespace standin;

CFindItemsDlg::CFindItemsDlg(bool multipleChoice) : m_multipleChoice(multipleChoice) {}

// The user confirms what standin/control/Inventory.h chose, unless a test scripts another answer.
int CFindItemsDlg::DoModal(int transactionType)
{
    const int result = Ask("CFindItemsDlg::DoModal", transactionType, m_site, m_multipleChoice).Or(kChosen, 2);
    m_selected = result == kChosen ? ItemFinderChoice() : std::vector<int>();
    return result;
}
