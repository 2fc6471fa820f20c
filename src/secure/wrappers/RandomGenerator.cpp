#include "src/secure/wrappers/RandomGenerator.h"

#include "platform/windows/Cng.h"
#include "platform/windows/MachineState.h"
#include "src/secure/ResultCode.h"
#include "src/secure/wrappers/Digest.h"

#include <string_view>

namespace SCE {
namespace {

using namespace Crypto;

constexpr std::uint32_t kSystemSeedLength = 32;

// Probing a drive must not put a message box in front of the user.
class QuietDriveErrors
{
public:
    QuietDriveErrors() = default;
    QuietDriveErrors(const QuietDriveErrors&) = delete;
    QuietDriveErrors& operator=(const QuietDriveErrors&) = delete;
    ~QuietDriveErrors() { MachineState::SetErrorMode(m_previous); }

private:
    UINT m_previous = MachineState::SetErrorMode(MachineState::kNoCriticalErrorBoxes);
};

template <class Record>
void Stir(Digest& pool, const Record& record)
{
    static_assert(std::has_unique_object_representations_v<Record>, "padding would be read uninitialised");
    pool.UpdateBytes({reinterpret_cast<const std::uint8_t*>(&record), sizeof record});
}

void StirFixedDrives(Digest& pool, std::string_view roots)
{
    const QuietDriveErrors quiet;
    for (std::size_t end; (end = roots.find('\0')) != 0 && end != roots.npos; roots.remove_prefix(end + 1))
        if (MachineState::IsFixedDrive(roots.data()))
            Stir(pool, MachineState::ReadVolume(roots.data()));
}

Buffer GatherSeed()
{
    Digest pool(InfoSha1);
    const MachineState::Snapshot snapshot = MachineState::TakeSnapshot();
    Stir(pool, snapshot);
    StirFixedDrives(pool, {snapshot.driveStrings, sizeof snapshot.driveStrings});
    Stir(pool, MachineState::PerformanceCounter());
    // The machine's state can be guessed, so there is no seed without the system's generator.
    return pool.DigestOf(SystemRandomBytes(kSystemSeedLength));
}

} // namespace

Buffer SystemRandomBytes(std::uint32_t length)
{
    Buffer bytes(length);
    if (!bytes || !NT_SUCCESS(BCryptGenRandom(nullptr, bytes.Data(), length, BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
        return {};
    bytes.SetLength(length);
    return bytes;
}

randgen::randgen()
{
    if (!Contained(false, [this] { return Seed(); }))
        m_algorithm.reset();
}

bool randgen::Seed()
{
    if (MakeAlgorithm(m_algorithm, InfoRandom) != kOk ||
        KitRandomInit(RandomObject(), RandomMethodList, nullptr) != kOk)
        return false;
    const Buffer seed = GatherSeed();
    return seed && KitRandomUpdate(RandomObject(), seed.Data(), seed.Length(), nullptr) == kOk;
}

Buffer randgen::Generate(std::uint32_t length)
{
    Buffer bytes(length);
    if (!bytes || KitRandomGenerate(RandomObject(), bytes.Data(), length, nullptr) != kOk)
        return {};
    bytes.SetLength(length);
    return bytes;
}

} // namespace SCE
