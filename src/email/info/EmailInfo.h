#pragma once

// What the income tracker shows of each customer's message: its addresses, salutation and the sender addresses that
// the user may choose from, and how it writes a batch of them for its view model.

#include "platform/host/FeatureServicesLib/MailMessage.h"
#include "platform/host/XmlToolsLib/CMorvXMLBuilder.h"

#include <list>
#include <memory>
#include <string>

class EmailInfo
{
public:
    Util::TString GetToAddress() const { return toAddress; }
    // Not an address: the "FromIDs" document of the addresses to choose from.
    Util::TString GetFromAddress() const { return fromAddress; }
    Util::TString GetCCAddress() const { return ccAddress; }
    Util::TString GetBCCAddress() const { return bccAddress; }
    Util::TString GetSalutation() const { return salutation; }
    Util::TString GetAltAddress() const { return altAddress; }

    Util::TString toAddress;
    Util::TString fromAddress;
    Util::TString ccAddress;
    Util::TString bccAddress;
    Util::TString salutation;
    Util::TString altAddress;
};

// Copies the message's texts into `info`; the from text lists the senders that the e-mailing technique offers. With
// web-mail the message's sender becomes the user's default address.
void FillEmailInfoFromMailMessage(EmailInfo& info, const std::unique_ptr<CMailMessage>& message);

// <FromIDs><FromId>...</FromId>...</FromIDs>, in the list's order.
Util::TString BuildFromIdsXml(const std::list<std::string>& addresses);

// The user's web-mail sender addresses, the default first. It lasts for the process.
std::list<std::string>& GetWebMailIdList();
// Refills the list from the company file's preferences; gives a copy of it.
std::list<std::string> LoadWebMailIds(std::list<std::string>& list);

// The income tracker's document of a batch: one "MorvEmailInfo" of a customer after another inside
// "MorvEmailInfoCollection".
struct EmailInfoXmlHolder
{
    std::unique_ptr<CMorvXMLBuilder> builder;
};

namespace EmailInfoXml {

// Starts a new document, giving up the one that the holder had.
void Create(EmailInfoXmlHolder& holder);
void OpenInfo(EmailInfoXmlHolder& holder);
void CloseInfo(EmailInfoXmlHolder& holder);
void CloseCollection(EmailInfoXmlHolder& holder);

void AddRecNum(EmailInfoXmlHolder& holder, LONG recNum);
void AddToAddress(EmailInfoXmlHolder& holder, const Util::TString& text);
void AddFromAddress(EmailInfoXmlHolder& holder, const Util::TString& text);
void AddCCAddress(EmailInfoXmlHolder& holder, const Util::TString& text);
void AddBCCAddress(EmailInfoXmlHolder& holder, const Util::TString& text);
void AddSalutation(EmailInfoXmlHolder& holder, const Util::TString& text);
void AddAltAddress(EmailInfoXmlHolder& holder, const Util::TString& text);

} // namespace EmailInfoXml

// The document so far; empty before Create.
Util::TString BufferToTString(const EmailInfoXmlHolder& holder);
