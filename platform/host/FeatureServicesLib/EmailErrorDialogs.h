#pragma once

// The host's explanations of a mail that could not be sent: one for mail through the user's own server, one for the
// product's e-mail service.
void ShowErrorDialog();
void ShowMorvEmailErrorDialog();
