#include "platform/interop/TxnHistory.h"

#include "standin/control/Windows.h"

using namespace standin;

HWND TxnHistoryInterop::LoadHistoryUserControl(HWND parent, int x, int y, int width, int height, std::uint32_t recNum,
                                               std::int32_t type)
{
    return LaunchWindow("TxnHistoryInterop::LoadHistoryUserControl", parent, x, y, width, height, recNum, type);
}
