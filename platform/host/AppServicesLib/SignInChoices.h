#pragma once

// Choices of the host's sign-in screens. Each is 0 when it does not apply.
int CanUseSecondaryAccount(int context);
int IsGuestUserWorkflowDisabled();
