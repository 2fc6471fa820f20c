#pragma once

// Who is signed in to the company file. While no company is open nobody is, and the current user's id is 0.

#include "platform/host/UtilitiesLib/TString.h"

#include <cstddef>

// The room of one name in GetOtherLoggedInUserNames, terminator included; a longer name is cut to fit.
inline constexpr std::size_t kLoggedInUserNameSlot = 30;

enum class UserSearchMode : int
{
    ById = 1,
};

short GetCurrentUserID();
// Empty when there is no such user.
Util::TString MorvGetUserName(int userId, UserSearchMode mode);

// The current user among them.
int GetNumLoggedInUsers();
// The users connected to the company file, as the host counts them for the task queue.
short GetNumberOfLoggedOnUsers();
// Fills one slot of kLoggedInUserNameSlot bytes for each signed-in user other than the current one, in turn. The
// caller gives room for GetNumLoggedInUsers() slots.
void GetOtherLoggedInUserNames(char* slots);
// The other signed-in users' names, each followed by a line feed.
Util::TString GetOtherLoggedInUserNamesList();
