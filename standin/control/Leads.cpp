/*
 * Stores leads and keeps each lead's customer in step with an index from customer back to lead.
 * AddLead and ConvertLead both go through MarkConverted, which updates the two sides together;
 * LeadConvertedInto reads the index.
 */
#include "standin/control/Leads.h"

#include "standin/control/Callbacks.h"

#include <stdexcept>
#include <utility>

namespace standin {

int AddLead(Lead lead)
{
    auto& leads = The<LeadCentre>().leads;
    // Taken out so that the lead is stored unconverted and MarkConverted sets both sides.
    const int customer = std::exchange(lead.customer, 0);
    leads.push_back(std::move(lead));
    const int leadId = static_cast<int>(leads.size());
    MarkConverted(leadId, customer);
    return leadId;
}

Lead& LeadOf(int leadId)
{
    auto& leads = The<LeadCentre>().leads;
    if (leadId < 1 || static_cast<std::size_t>(leadId) > leads.size())
        throw std::out_of_range("there is no lead " + std::to_string(leadId));
    return leads[leadId - 1];
}

void MarkConverted(int leadId, int recNum)
{
    LeadCentre& centre = The<LeadCentre>();
    Lead& lead = LeadOf(leadId);
    // Another lead may have been marked with the same customer since; its index entry has to stay.
    if (const auto held = centre.leadOfCustomer.find(lead.customer);
        held != centre.leadOfCustomer.end() && held->second == leadId)
        centre.leadOfCustomer.erase(held);
    lead.customer = recNum;
    if (recNum > 0)
        centre.leadOfCustomer[recNum] = leadId;
}

int LeadConvertedInto(int recNum)
{
    const auto& index = The<LeadCentre>().leadOfCustomer;
    const auto found = index.find(recNum);
    // The lead must still name this customer, or the index entry doesn't count.
    return found != index.end() && LeadOf(found->second).customer == recNum ? found->second : 0;
}

ConversionOutcome ConvertLead(int leadId)
{
    // Called for its check: an unknown id throws before the callback runs.
    LeadOf(leadId);
    ConvertedLeadModel model(leadId);
    ConvertCustomerCommandEventArgs outcome;
    CallBack("RegisterForConvertLeadMorvCommand", &model, &outcome);
    if (outcome.ErrorType() == 0 && outcome.RecNum() > 0)
        MarkConverted(leadId, outcome.RecNum());
    return {outcome.RecNum(), outcome.ErrorType(), AnsiFromWide(outcome.ErrorParam())};
}

} // namespace standin
