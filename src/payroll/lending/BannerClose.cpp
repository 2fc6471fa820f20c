// The receive-payments form's lending banner closes through a host command, which the bridge adds to the host's map
// once the host initialises its modules.

#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/CommandsUiLib/MorvCommand.h"
#include "platform/host/FormsLib/TransactionForm.h"
#include "platform/host/ToolsLib/Notify.h"
#include "src/foundation/FrontForm.h"
#include "src/foundation/Guard.h"
#include "src/payroll/FundingMgrHelper.h"

#include <memory>

class CFundingHelper::CmdMorvCapitalBannerClose final : public MorvCommand
{
public:
    CmdMorvCapitalBannerClose() : MorvCommand("morvw:morvcapital_banner_close", "", "") {}

    // Only a receive-payments form has the banner: with any other form in front, or none, nothing happens. The
    // command never fails.
    LONG Execute(const CArguments&, MorvCommandMap&) override
    {
        Guarded([] { ::LogError("CmdMorvCapitalBannerClose::Execute - Failed to execute."); },
                [] {
                    FormWinTag* const record = FrontForm();
                    auto* const form = dynamic_cast<CReceivePaymentsForm*>(ObjectOf<CTransactionForm>(record));
                    if (!form)
                        return;
                    form->dismissMorvCapitalBanner(record);
                    LogInfo("CmdMorvCapitalBannerClose -> morvCapital Banner in Receive Payments closed successfully");
                });
        return 0;
    }
};

namespace {

// Each notice adds a command; what the map does with a second of the same name is its own affair.
class CmdMorvCapitalBannerCloseInitMod final : public CNotify<CNotifyInitMod>
{
    void OnNotify(const CNotifyInitMod&) override
    {
        MorvCommands.Add(std::make_unique<CFundingHelper::CmdMorvCapitalBannerClose>());
    }
};

const CmdMorvCapitalBannerCloseInitMod kBannerCloseRegistration;

} // namespace
