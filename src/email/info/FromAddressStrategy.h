#pragma once

// The sender addresses that each way of sending offers, as a "FromIDs" document.

#include "platform/host/FeatureServicesLib/EmailingTechnique.h"
#include "platform/host/FeatureServicesLib/MailMessage.h"

#include <memory>
#include <string>

class FromAddressStrategy
{
public:
    // By default, the message's own sender alone.
    virtual std::string GetFromIds(CMailMessage& message);
    virtual ~FromAddressStrategy() = 0;
};

class MapiFromStrategy : public FromAddressStrategy
{
};

class MorvEmailFromStrategy : public FromAddressStrategy
{
};

// The user's web-mail addresses, and the message is sent from the first of them.
class WebmailFromStrategy : public FromAddressStrategy
{
public:
    std::string GetFromIds(CMailMessage& message) override;
};

// A technique that the host does not name gets the default.
std::unique_ptr<FromAddressStrategy> MakeFromAddressStrategy(EMailingTechnique technique);
