// The checks of serial and lot numbers: a line carries one number for each unit, what it sends out must be in stock,
// and what it brings in must not be there already.

#include "platform/host/FormsLib/TransactionForm.h"
#include "platform/host/TransactionsLib/CTarget.h"

#include "standin/control/Calls.h"
#include "standin/control/Lists.h"

#include <algorithm>
#include <optional>
#include <sstream>

using namespace standin;

namespace {

std::vector<std::string> Numbers(const CTarget& line)
{
    std::vector<std::string> numbers;
    std::istringstream list(line.GetSerialOrLotNumbers().c_str());
    for (std::string number; std::getline(list, number, ',');)
        numbers.push_back(number);
    return numbers;
}

bool Refuse(Util::TString& message, const std::string& why)
{
    message = why.c_str();
    return false;
}

// A script, which may answer each line apart (OnCall), gives whether the line passes and, when it does not, the
// message.
std::optional<bool> Scripted(const Reply& reply, Util::TString& message)
{
    if (!reply.Scripted())
        return std::nullopt;
    const bool passed = reply.Output<bool>(0);
    return passed || Refuse(message, reply.Output<std::string>(1));
}

// Numbers that leave must each be in the item's stock; numbers that come in must not be there yet.
bool CheckStock(const Reply& reply, const CTarget& line, bool leaving, Util::TString& message)
{
    if (reply.Failed())
        return Refuse(message, "The stock cannot be checked.");
    if (const auto passed = Scripted(reply, message))
        return *passed;
    const auto& stock = RecordOf<ItemRecord>(line.GetItem()).serialNumbers;
    for (const std::string& number : Numbers(line))
        if ((std::find(stock.begin(), stock.end(), number) != stock.end()) != leaving)
            return Refuse(message,
                          "Serial number " + number + (leaving ? " is not in stock." : " is already in stock."));
    return true;
}

} // namespace

bool CTransactionForm::GeneralSerialOrLotNumberValidation(CTarget* line, bool showPopup, Util::TString& message,
                                                          int* popupAnswer)
{
    const Reply reply = Ask("CTransactionForm::GeneralSerialOrLotNumberValidation", line->GetLineId(), showPopup);
    if (reply.Failed())
        return Refuse(message, "The serial numbers cannot be checked.");
    if (popupAnswer)
        *popupAnswer = 0;
    if (const auto passed = Scripted(reply, message))
        return *passed;
    const auto entered = Numbers(*line).size();
    // An item without numbers in stock, on a line that gives none, is not tracked by them.
    if (entered == 0 && RecordOf<ItemRecord>(line->GetItem()).serialNumbers.empty())
        return true;
    const auto units = Bal2Double(line->GetQuantity());
    if (static_cast<double>(entered) == units)
        return true;
    std::ostringstream why;
    why << "The quantity " << units << " needs as many serial numbers; " << entered << " entered.";
    return Refuse(message, why.str());
}

bool CTransactionForm::OutgoingSerialOrLotNumberValidation(CTarget* line, CTarget* source, bool showPopup,
                                                           Util::TString& message)
{
    const Reply reply =
        Ask("CTransactionForm::OutgoingSerialOrLotNumberValidation", line->GetLineId(), source != nullptr, showPopup);
    return CheckStock(reply, *line, true, message);
}

bool CTransactionForm::IncomingSerialOrLotNumberValidation(CTarget* line, const TargType* source, bool showPopup,
                                                           Util::TString& message)
{
    const Reply reply =
        Ask("CTransactionForm::IncomingSerialOrLotNumberValidation", line->GetLineId(), source != nullptr, showPopup);
    return CheckStock(reply, *line, false, message);
}
