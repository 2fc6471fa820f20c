// The fulfilment windows' quantity texts. A text of one order's lines reads the same on its own as it does as the lines
// of an entry of the several-order form, and a receive-list text prints one purchase order for each piece between
// its commas.

#include "src/inventory/printing/FulfilmentQuantities.h"
#include "fuzz/Require.h"
#include "src/foundation/Json.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Forms.h"
#include "standin/control/Ledger.h"
#include "standin/control/Log.h"
#include "standin/control/Printing.h"
#include "tessara/inventory.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

bool Same(const SOFW::LineQuantities& left, const SOFW::LineQuantities& right)
{
    if (left.size() != right.size())
        return false;
    for (auto one = left.begin(), other = right.begin(); one != left.end(); ++one, ++other)
        if (one->first != other->first ||
            !(one->second == other->second || (std::isnan(one->second) && std::isnan(other->second))))
            return false;
    return true;
}

std::size_t PiecesBetweenCommas(const std::string& text)
{
    std::size_t pieces = 0;
    for (std::size_t at = 0; at < text.size(); ++at)
        pieces += text[at] != ',' && (at == 0 || text[at - 1] == ',');
    return pieces;
}

struct FrontForm
{
    FrontForm()
    {
        standin::StopJournalling();
        standin::OpenCompany();
        standin::OpenForm(&style);
    }

    standin::SalesFormStyle style;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FrontForm front;
    const std::string text = TextOf(data, size);

    // An assertion that fails is kept by the log even while the journal is off.
    standin::The<standin::Log>() = {};
    SOFW::LineQuantities lines;
    ParseFulfilQtyJson(text, lines);
    const bool json = IsJsonValue(text);
    Require(json || lines.empty());
    if (json)
    {
        SOFW::OrderLineQuantities orders;
        ParseSoVsItemVsFulfillQtyJson("[{\"Item1\":7,\"Item2\":" + text + "}]", orders);
        Require(orders.size() == 1 && orders.begin()->first == 7 && Same(orders.begin()->second, lines));
    }

    std::string list(text.c_str());
    standin::The<standin::Printing>().printed.clear();
    Require(BatchPrintPOForReceiveList(list.data()) == 0);
    Require(standin::The<standin::Printing>().printed.size() == PiecesBetweenCommas(list));

    Require(standin::Audit().empty());
    return 0;
}
