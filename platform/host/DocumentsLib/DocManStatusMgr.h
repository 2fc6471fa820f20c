#pragma once

// Whether document management is activated for the company.
class DocManStatusMgr
{
public:
    static void SetDocManActivatedState(bool activated);
    static bool GetDocManActivatedState();
};
