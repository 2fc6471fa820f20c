#pragma once

#include "platform/host/UtilitiesLib/TString.h"

class CPersistentAggregateValueManager;

// A user of the company file.
class CUser
{
public:
    CUser(int id, const Util::TString& name) : m_id(id), m_name(name) {}

    int GetUserID() const { return m_id; }
    const char* GetName() const { return m_name.c_str(); }
    // Whether the user is the file's owner, its one built-in administrator.
    bool IsOwner() const;
    // Whether the user is an outside accountant of the company.
    bool IsAccountant() const;
    // The host's, and null for a user who has none.
    CPersistentAggregateValueManager* GetUsersAVM() const;

private:
    int m_id;
    Util::TString m_name;
};

// The host's, and good until another user logs in. Null while no company is open.
CUser* GetCurrentUser();

// The owner is the file's one built-in administrator; other users may be administrators as well.
// Both are false while no company is open.
bool CurrentUserIsOwner();
bool CurrentUserIsAdminUser();

int GetNumUsersInCompany();

// The name of the company database's administrator, the file's owner; empty while no company is open.
Util::TString GetAdminName();
