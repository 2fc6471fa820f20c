#pragma once

// Closes the host's receive-payments form, when it is open.
void CloseRecPaymentForm();
