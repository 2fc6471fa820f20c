#pragma once

// The steps of the payments side of the company-file open: the payments tokens and the pre-sign-in prompts.

#include "platform/host/UtilitiesLib/TString.h"

namespace PreMfaTokenExpiry {

// Hands the payments tokens to the token manager when the prompt applies; its answer, also kept as the prompt's
// tokens-managed flag. False when it was not asked.
bool CheckPaymentTokenExpiry();
// Whether the product's own pre-sign-in is to run, given the payments auth id (empty: the payments user is not known).
bool CompareAuthIds(const Util::TString& paymentsAuthId);
// Whether the product's own screen is due; counts the opens between reminders.
bool ShouldShowCorePreMFA(bool useEcrApi);
bool AdvanceCoreReminder(int choices, bool useEcrApi, int refusals);
// Stores the screen's answer in the user's two flag sets.
void SaveCoreChoice(int answer);
// All of it, in order. What the host throws passes to the caller.
void OnCompanyOpened();

} // namespace PreMfaTokenExpiry
