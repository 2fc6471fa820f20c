#pragma once

#include "standin/control/Company.h"
#include "standin/control/Forms.h"
#include "tests/support/HostTest.h"

// A test of the chrome of transaction forms. The forms it opens are closed before the accounts are checked.
class FormTest : public HostTest
{
protected:
    FormTest() { OpenCompany(); }
    ~FormTest() override { CloseTransactionForms(); }
};
