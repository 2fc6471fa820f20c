/*
 * Gathers a message's texts into an EmailInfo, keeps the web-mail sender list and writes the batch
 * document. The sender choice is itself a small XML text held in the from field. The document
 * functions share one builder inside the holder and must be called in order: Create, then
 * OpenInfo, the Add functions and CloseInfo for each customer, then CloseCollection.
 */
#include "src/email/info/EmailInfo.h"

#include "platform/host/SettingsLib/WebMailDBData.h"
#include "src/email/info/FromAddressStrategy.h"
#include "src/foundation/xml/HostXml.h"

// The message must not be null, as it is dereferenced unchecked. The const covers the pointer
// only, so the strategy may still change the message.
void FillEmailInfoFromMailMessage(EmailInfo& info, const std::unique_ptr<CMailMessage>& message)
{
    info.fromAddress = message->GetFromAddress();
    info.toAddress = message->GetTOAddress();
    info.ccAddress = message->GetCCAddresses();
    info.bccAddress = message->GetBccAddresses();
    info.salutation = message->GetSalutation();
    info.altAddress = message->GetAlternateAddress();
    // Replaces the plain sender address set above with the strategy's list of senders.
    info.fromAddress = MakeFromAddressStrategy(GetEMailingTechnique(false))->GetFromIds(*message);
}

// An empty list still gives the FromIDs element, just without children.
Util::TString BuildFromIdsXml(const std::list<std::string>& addresses)
{
    CMorvXMLBuilder builder;
    WriteAggregate(builder, "FromIDs", [&] {
        for (const std::string& address : addresses)
            builder.AddStringElement("FromId", address);
    });
    return Util::TString(std::string(TextOf(builder)));
}

// Created on first use and returned by reference, so all callers share and change the same list.
std::list<std::string>& GetWebMailIdList()
{
    static std::list<std::string> list;
    return list;
}

std::list<std::string> LoadWebMailIds(std::list<std::string>& list)
{
    // Cleared first, so that loading again does not double the addresses.
    list.clear();
    CWebMailDBData stored;
    stored.LoadRegMailsFromDBPref();
    stored.LoadDefaultMailFromDBPref();
    const Util::TString defaultId = stored.GetDefaultId();
    for (int position = 0; position < stored.GetNumMailIds(); ++position)
    {
        const Util::TString address = stored.GetFullMailIdAtPos(position);
        // The default goes to the front and the others keep their order: a, b, c with default b
        // gives b, a, c. If no address equals the default, the stored order stays.
        if (address == defaultId)
            list.emplace_front(address.c_str());
        else
            list.emplace_back(address.c_str());
    }
    // The caller gets a copy, which a later refill does not alter.
    return list;
}

namespace EmailInfoXml {

// Must come before the other functions here, since they use the builder without checking it. The
// collection stays open until CloseCollection.
void Create(EmailInfoXmlHolder& holder)
{
    holder.builder = std::make_unique<CMorvXMLBuilder>();
    holder.builder->AddAggregate("MorvEmailInfoCollection");
}

void OpenInfo(EmailInfoXmlHolder& holder)
{
    holder.builder->AddAggregate("MorvEmailInfo");
}

// Closes the element that OpenInfo opened, so the customer's values have to be added between the
// two.
void CloseInfo(EmailInfoXmlHolder& holder)
{
    holder.builder->EndAggregate("MorvEmailInfo");
}

void CloseCollection(EmailInfoXmlHolder& holder)
{
    holder.builder->EndAggregate("MorvEmailInfoCollection");
}

void AddRecNum(EmailInfoXmlHolder& holder, LONG recNum)
{
    holder.builder->AddIntElement("MorvRecNum", recNum);
}

void AddToAddress(EmailInfoXmlHolder& holder, const Util::TString& text)
{
    holder.builder->AddStringElement("MorvEmailToAddress", text.c_str());
}

void AddFromAddress(EmailInfoXmlHolder& holder, const Util::TString& text)
{
    holder.builder->AddStringElement("MorvEmailFromAddress", text.c_str());
}

void AddCCAddress(EmailInfoXmlHolder& holder, const Util::TString& text)
{
    holder.builder->AddStringElement("MorvEmailCCAddress", text.c_str());
}

void AddBCCAddress(EmailInfoXmlHolder& holder, const Util::TString& text)
{
    holder.builder->AddStringElement("MorvEmailBCCAddress", text.c_str());
}

void AddSalutation(EmailInfoXmlHolder& holder, const Util::TString& text)
{
    holder.builder->AddStringElement("MorvEmailSalutation", text.c_str());
}

void AddAltAddress(EmailInfoXmlHolder& holder, const Util::TString& text)
{
    holder.builder->AddStringElement("MorvEmailAltAddress", text.c_str());
}

} // namespace EmailInfoXml

// Unlike the functions above, this accepts a holder without a builder.
Util::TString BufferToTString(const EmailInfoXmlHolder& holder)
{
    return holder.builder ? Util::TString(std::string(TextOf(*holder.builder))) : Util::TString();
}
