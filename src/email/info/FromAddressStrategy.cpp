#include "src/email/info/FromAddressStrategy.h"

#include "src/email/info/EmailInfo.h"

namespace {

class DefaultFromStrategy : public FromAddressStrategy
{
};

std::string OwnSender(CMailMessage& message)
{
    return BuildFromIdsXml({std::string(message.GetFromAddress().c_str())}).c_str();
}

} // namespace

std::string FromAddressStrategy::GetFromIds(CMailMessage& message)
{
    return OwnSender(message);
}

FromAddressStrategy::~FromAddressStrategy() = default;

std::string WebmailFromStrategy::GetFromIds(CMailMessage& message)
{
    std::list<std::string> addresses = GetWebMailIdList();
    if (addresses.empty())
        addresses.emplace_back(message.GetFromAddress().c_str());
    else
        message.SetFromAddress(addresses.front().c_str(), {});
    return BuildFromIdsXml(addresses).c_str();
}

std::unique_ptr<FromAddressStrategy> MakeFromAddressStrategy(EMailingTechnique technique)
{
    switch (technique)
    {
    case EMailingTechnique::WebMail:
        return std::make_unique<WebmailFromStrategy>();
    case EMailingTechnique::HostService:
        return std::make_unique<MorvEmailFromStrategy>();
    case EMailingTechnique::Mapi:
        return std::make_unique<MapiFromStrategy>();
    }
    return std::make_unique<DefaultFromStrategy>();
}
