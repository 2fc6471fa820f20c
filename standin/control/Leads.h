#pragma once

// The managed lead centre: its store of leads, what its window has been told, and the conversion as the window runs
// it. A lead's id is its place in the store, counted from 1.
//
//     const int lead = AddLead({.name = "Hollow Oak", .phone = "555-0100", .notes = {"Met at the fair."}});
//     const ConversionOutcome outcome = ConvertLead(lead);

#include "platform/interop/LeadCenter.h"
#include "standin/control/Host.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace standin {

struct LeadContact
{
    std::string name;
    std::string detail;
    bool primary = false;
};

struct Lead
{
    std::string name;
    std::string salutation;
    std::string contact;
    std::string altContact;
    std::string companyName;
    std::string firstName;
    std::string lastName;
    std::string middleName;
    std::string phone;
    std::string altPhone;
    std::string email;
    std::string fax;
    std::string twitterId;
    std::string mobile;
    std::string other1;
    std::string other2;
    std::string other3;
    std::string skypeId;
    std::string ccEmail;
    std::string website;
    std::string facebook;
    std::string linkedIn;
    std::string homeFax;
    std::string addressLines[5];
    std::string city;
    std::vector<std::string> notes;
    std::vector<LeadContact> contacts;
    // The record number of the customer it was converted into. Set it with MarkConverted, which keeps the index.
    int customer = 0;
};

struct LeadCentre
{
    std::vector<Lead> leads;
    bool fileOpen = false; // as the store has been told
    // The promotion button, as the window was last told.
    struct Button
    {
        std::string text;
        std::string link;
        bool show = false;
    };
    std::optional<Button> button;
    bool viewModelHooked = false;
    // The lead that each customer was converted from, by the customer's record number.
    std::unordered_map<int, int> leadOfCustomer;
};

// The address book's ids, which the database hands out in turn.
struct AddressBook
{
    unsigned long long lastId = 0x1000;
};

// Gives the lead's id.
int AddLead(Lead lead);
Lead& LeadOf(int leadId);
// The lead becomes converted into that customer, or with 0 is no longer converted.
void MarkConverted(int leadId, int recNum);
// The lead that became that customer; 0 for none.
int LeadConvertedInto(int recNum);

struct ConversionOutcome
{
    LONG recNum = 0;
    int errorType = -1;
    std::string errorParam;
};

// The user converts the lead in the window: the bridge's convert callback runs, and a lead that became a customer is
// marked converted.
ConversionOutcome ConvertLead(int leadId);

} // namespace standin
