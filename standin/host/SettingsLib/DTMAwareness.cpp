/*
 * Supplies the server configuration as a JSON text with a single "server" member, which is the
 * default handed to Or.
 */
#include "platform/host/SettingsLib/DTMAwareness.h"

#include "standin/control/Calls.h"

using namespace standin;

void DTMAwareness::GetOCDableDTMServerConfiguration(Util::TString& configuration)
{
    configuration = Record("DTMAwareness::GetOCDableDTMServerConfiguration")
                        .Or<std::string>(R"({"server":"https://campaigns.pellion.test"})")
                        .c_str();
}
