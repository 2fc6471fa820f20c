/*
 * Tests the base that the other simulated parts rest on: text formatting, code page conversion,
 * notices, locks, injected faults and the audit of unreturned resources. Fails, Record and Note
 * are the points where simulated calls report themselves, and FailNth picks one of them to fail.
 * Audit lists what is still held at the moment it is called, so its place among the releases
 * matters.
 */
#include "platform/windows/CodePage.h"
#include "src/foundation/ReturnedText.h"
#include "standin/control/Locks.h"
#include "tests/support/HostTest.h"

namespace {

using Core = HostTest;

TEST_F(Core, FormatsByThePlatformsRules)
{
    // A long has 32 bits here, so -1 printed as unsigned is 4294967295, while I64d carries the
    // full 2 to the power of 40.
    EXPECT_EQ(Formatted("%ld %lu %08lx %I64d", -1, -1, E_FAIL, std::int64_t{1} << 40),
              "-1 4294967295 80004005 1099511627776");
    EXPECT_EQ(Formatted("%0.2f %.f %-3s|%S %*d%% %s", -2.5, 12.6, "a", L"\u00e9", 3, 7, static_cast<char*>(nullptr)),
              "-2.50 13 a  |\xE9   7% (null)");
    EXPECT_EQ(Formatted("<%s>", std::string(100, 'x')).Length(), 102u);
}

// Long texts are converted a block at a time where they are ASCII: a character of any kind, at any place of a text that
// spans several blocks, converts as it does alone, and every byte comes back unchanged.
TEST_F(Core, EveryByteConvertsAloneAndInALongTextAlike)
{
    for (int code = 1; code < 256; ++code)
    {
        const char byte = static_cast<char>(code);
        wchar_t alone = 0;
        ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, &byte, 1, &alone, 1), 1);
        for (const std::size_t at : {0, 31, 32, 70, 99})
        {
            std::string text(100, 'a');
            text[at] = byte;
            const std::wstring wide = WideFromAnsi(text);
            ASSERT_EQ(wide[at], alone) << code << " at " << at;
            // The converted byte is the only character that differs from a, so it must be the
            // first one found, unless it is an a itself.
            EXPECT_EQ(wide.find_first_not_of(L'a'), code == 'a' ? std::wstring::npos : at);
            EXPECT_EQ(AnsiFromWide(wide), text) << code << " at " << at;
        }
    }
    EXPECT_EQ(WideFromAnsi("Caf\xE9 \x80"), L"Caf\u00e9 \u20ac");
    // U+0100 has no place in the code page and becomes a question mark; the euro sign has one, at
    // 80.
    EXPECT_EQ(AnsiFromWide(std::wstring(40, L'b') + L"\u0100\u20ac"), std::string(40, 'b') + "?\x80");
}

struct Ping
{
};

struct Listener : CNotify<Ping>
{
    explicit Listener(std::function<void()> action) : action(std::move(action)) {}
    void OnNotify(const Ping&) override { action(); }

    std::function<void()> action;
};

TEST_F(Core, ListenersMayComeAndGoDuringANotice)
{
    std::string heard;
    // Declared before first, whose action uses both by reference.
    std::unique_ptr<Listener> second, late;
    Listener first([&] {
        heard += '1';
        second.reset();
        late = std::make_unique<Listener>([&] { heard += 'L'; });
    });
    second = std::make_unique<Listener>([&] { heard += '2'; });
    Listener third([&] { heard += '3'; });

    Send<Ping>();
    // The second listener is destroyed before its turn and must not be called, and one added
    // during the notice does not hear that same notice.
    EXPECT_EQ(heard, "13");
}

TEST_F(Core, LocksAreCountedAndNameTheOtherHolder)
{
    EXPECT_TRUE(AcquireLock("a") && AcquireLock("a"));
    ReleaseLock("a");
    // Two acquisitions need two releases, so one is still open here.
    EXPECT_THAT(Audit(), ElementsAre("lock: 1 not given back"));
    ReleaseLock("a");

    LockAsOtherUser("a", "Ines");
    LockReturnInfoType answer;
    EXPECT_FALSE(AcquireLock("a", &answer));
    Util::TString holder;
    WhoHasTheLock(answer, holder);
    EXPECT_EQ(holder, "Ines");
}

TEST_F(Core, CountedFaultSkipsCallsThatCannotFailThatWay)
{
    // Only calls to Fails are counted for a status fault, so Second is number two despite the two
    // entries before it. The fault strikes once, and Third succeeds again.
    FailNth(2, Fault::Status);
    EXPECT_FALSE(Fails("First"));
    Record("OnlyThrows");
    Note("NeverFails");
    EXPECT_TRUE(Fails("Second"));
    EXPECT_FALSE(Fails("Third"));
    EXPECT_EQ(StruckCall(), "Second");
}

TEST(Heaps, FreeingWithTheWrongAllocatorIsAFinding)
{
    const LocalText text(LocalCopy("text"));
    CoTaskMemFree(text.Get());
    // The owner still holds the text at this point, so the check looks for this finding among
    // possible others.
    EXPECT_THAT(Audit(), Contains("CoTaskMemFree was given a block from another allocator"));
}

} // namespace
