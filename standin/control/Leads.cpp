#include "standin/control/Leads.h"

#include "standin/control/Callbacks.h"

#include <stdexcept>

namespace standin {

int AddLead(Lead lead)
{
    auto& leads = The<LeadCentre>().leads;
    leads.push_back(std::move(lead));
    return static_cast<int>(leads.size());
}

Lead& LeadOf(int leadId)
{
    auto& leads = The<LeadCentre>().leads;
    if (leadId < 1 || static_cast<std::size_t>(leadId) > leads.size())
        throw std::out_of_range("there is no lead " + std::to_string(leadId));
    return leads[leadId - 1];
}

ConversionOutcome ConvertLead(int leadId)
{
    LeadOf(leadId);
    ConvertedLeadModel model(leadId);
    ConvertCustomerCommandEventArgs outcome;
    CallBack("RegisterForConvertLeadMorvCommand", &model, &outcome);
    if (outcome.ErrorType() == 0 && outcome.RecNum() > 0)
        LeadOf(leadId).customer = outcome.RecNum();
    return {outcome.RecNum(), outcome.ErrorType(), AnsiFromWide(outcome.ErrorParam())};
}

} // namespace standin
