#pragma once

#include <string>

class CTransactionMessage;

// Names the file under which a transaction's form is attached.
class AttachmentNameVisitorBase
{
public:
    virtual std::string GetAttachmentName(const CTransactionMessage& message) const = 0;
    virtual ~AttachmentNameVisitorBase() = default;
};

// The host's rule for that name.
class AttachmentNameVisitor : public AttachmentNameVisitorBase
{
public:
    std::string GetAttachmentName(const CTransactionMessage& message) const override;
};
