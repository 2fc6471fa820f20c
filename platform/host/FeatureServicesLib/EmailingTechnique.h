#pragma once

// How the host sends e-mail. This is the mail engine's own numbering; the preference's numbering (EMAILSendPrefType)
// differs, and the two must not be mapped onto each other.
enum class EMailingTechnique : int
{
    Mapi = 1,
    HostService = 2, // the product's own e-mail service
    WebMail = 3,
};

// The technique in use; `ask` lets the host ask the user when none is chosen.
EMailingTechnique GetEMailingTechnique(bool ask);

// The host's code of the system's mail client; `ask` lets the host ask the user.
int GetMAPIClient(bool ask);
