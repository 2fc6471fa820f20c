#include "platform/host/UtilitiesLib/BitMap.h"

#include "standin/control/Calls.h"
#include "standin/host/EditListLib/Selections.h"

BitMapTag* InitBitMap(int bits)
{
    if (standin::RunsOutOfMemory("InitBitMap"))
        return nullptr;
    return new BitMapTag{std::vector<bool>(static_cast<std::size_t>(std::max(bits, 0)))};
}

void FreeBitMap(BitMapTag* bits)
{
    delete bits;
}

int GetBitMapSize(const BitMapTag* bits)
{
    return bits ? static_cast<int>(bits->bits.size()) : 0;
}

bool GetBitN(const BitMapTag* bits, int n)
{
    return bits && n >= 0 && static_cast<std::size_t>(n) < bits->bits.size() && bits->bits[n];
}
