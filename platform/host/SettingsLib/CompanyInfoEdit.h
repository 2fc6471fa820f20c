#pragma once

// The object behind the host's company-information form: it keeps the form's fields, and validates and saves them
// by the host's rules. Only the host makes one; it is the form's reference object.

#include "platform/host/UtilitiesLib/TString.h"

struct FormMgrTag;

class CompanyInfoEdit
{
public:
    virtual ~CompanyInfoEdit();

    // 1 when documents are attached to the company's record, else 0.
    unsigned char GetDocAttachmentState() const;
    // The payroll contact: name, phone and e-mail address.
    void GetPayRollData(Util::TString& name, Util::TString& phone, Util::TString& email) const;
    void SetPayRollData(Util::TString name, Util::TString phone, Util::TString email);

    // True when the form was saved; on false the host has told the user why.
    virtual bool Save(FormMgrTag* manager, Util::TString text);
    // The host's status of the field's value, which it may rewrite within its length.
    virtual unsigned char Validate(FormMgrTag* manager, char* value, unsigned short fieldId);
    // One of the form's own commands, by the host's number.
    virtual void Command(FormMgrTag* manager, int command);
};
