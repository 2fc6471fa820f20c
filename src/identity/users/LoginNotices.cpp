// The two kinds of notice that tell other modules that a user signed in to, or out of, the company file. The bridge
// defines them so that a listener of another module can derive from them; it listens to neither itself.

#include "tessara/identity.h"

template class CNotify<CNotifyUserLoggedIntoCompanyFile>;
template class CNotify<CNotifyUserLoggedOutOfCompanyFile>;
