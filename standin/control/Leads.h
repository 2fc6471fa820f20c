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
    int customer = 0; // the record number of the customer it was converted into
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
};

// The address book's ids, which the database hands out in turn.
struct AddressBook
{
    unsigned long long lastId = 0x1000;
};

// Gives the lead's id.
int AddLead(Lead lead);
Lead& LeadOf(int leadId);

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
