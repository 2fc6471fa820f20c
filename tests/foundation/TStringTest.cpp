/*
 * Checks that TString keeps the memory layout, sharing and growth that the host expects, because
 * both sides read and free the same blocks. Field, Count and BlockSize read the header in front of
 * the characters directly, so the tests do not depend on the class's own view of it. Copies share
 * a counted block until one of them is written to; that write must move the writer to its own
 * block and leave the others alone. The remaining tests cover substrings, resource loading, code
 * page conversion and splitting into tokens.
 */
#include "src/foundation/Text.h"
#include "standin/control/CodePages.h"
#include "standin/control/Resources.h"
#include "tests/support/HostTest.h"

using Util::TString;

namespace {

using HostString = HostTest;

// Reads the block as the host would: by offset, knowing nothing of our declarations.
template <class T>
T Field(const TString& text, std::size_t offset)
{
    T value;
    // The characters start 32 bytes into the block, so offset 0 is the start of the header.
    // Copying the bytes also allows offsets that are not aligned, such as the end guard at 38.
    std::memcpy(&value, text.c_str() - 32 + offset, sizeof value);
    return value;
}

// The holder count is the low 16 bits of the block's first four bytes; the upper half holds other
// data.
std::uint16_t Count(const TString& text)
{
    return Field<std::uint16_t>(text, 0);
}

std::uint64_t BlockSize(const TString& text)
{
    return Field<std::uint64_t>(text, 16);
}

TEST_F(HostString, BlockHasTheHostsLayout)
{
    // Room for 5 characters and a terminator makes 6 bytes: 32 of header + 6 + 4 of end guard =
    // 42, with the guard at 32 + 6 = 38. The length field says 3, as it counts the terminator of
    // "ab".
    const TString text("ab", 5);
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(Field<std::uint32_t>(text, 0), 0x24010001u);
    EXPECT_EQ(Field<std::uint64_t>(text, 8), 3u);
    EXPECT_EQ(BlockSize(text), 42u);
    EXPECT_EQ(Field<std::uint32_t>(text, 24), 0xFDFDFDFDu);
    EXPECT_EQ(Field<std::uint32_t>(text, 38), 0xFDFDFDFDu);
}

TEST_F(HostString, AssignMakesRoomForTheCountAskedFor)
{
    const TString original("shared");
    TString text = original;
    // The room follows the count, not the two characters present: 32 + 6 + 4 = 42 again. The
    // assignment also has to leave the shared block to its other holder.
    text.Assign("ab", 5);
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(BlockSize(text), 42u);
    EXPECT_EQ(original, "shared");
}

TEST_F(HostString, EmptyStringsShareOneUncountedBlock)
{
    for (const TString& empty : {TString(), TString(""), TString(static_cast<char*>(nullptr)), TString(L"")})
    {
        // Even with several holders the count stays at 1, so the shared empty block is never
        // counted up or down.
        EXPECT_EQ(TString(empty).c_str(), TString::GetEmptyString());
        EXPECT_EQ(Field<std::uint32_t>(empty, 0), 0x24090001u);
    }
}

TEST_F(HostString, GrowsByDoublingThenByPages)
{
    TString text("a");
    // Requests must rise, since each one has to exceed the capacity left by the one before. 3
    // gives the smallest grown capacity, 32, and 33 doubles it to 64. 4096 fits exactly, 4097 goes
    // to 8192, and 12288, already three whole pages, still gets a fourth.
    for (const auto& [request, capacity] : {std::pair{3u, 32u}, {33, 64}, {4096, 4096}, {4097, 8192}, {12288, 16384}})
    {
        text.MakeWritable(true, request);
        EXPECT_EQ(BlockSize(text), 36 + capacity);
        EXPECT_EQ(Field<std::uint32_t>(text, 32 + capacity), 0xFDFDFDFDu);
        EXPECT_EQ(text, "a");
    }
}

TEST_F(HostString, WritingLeavesOtherHoldersAlone)
{
    // Format receives the string it writes to as an argument, so the old text must be read before
    // it is replaced.
    const std::pair<std::function<void(TString&)>, const char*> writes[] = {
        {[](TString& text) { text += "!"; }, "{x}{y}!"},
        {[](TString& text) { text = "new"; }, "new"},
        {[](TString& text) { text.Assign("abc", 2); }, "ab"},
        {[](TString& text) { text.Clear(); }, ""},
        {[](TString& text) { EXPECT_EQ(text.Remove('{', Util::CaseSensitive), 2); }, "x}y}"},
        {[](TString& text) { EXPECT_EQ(text.Replace("X", "xx", Util::CaseInsensitive), 1); }, "{xx}{y}"},
        {[](TString& text) { text.Format("%s-%d", text, 7); }, "{x}{y}-7"},
        {[](TString& text) { text.GetBuffer()[3] = '\0', text.ReleaseBuffer(); }, "{x}"},
    };
    const TString original("{x}{y}");
    for (const auto& [write, expected] : writes)
    {
        TString copy = original;
        EXPECT_EQ(Count(original), 2);
        write(copy);
        EXPECT_EQ(copy, expected);
        EXPECT_EQ(original, "{x}{y}");
        // The count falling from 2 back to 1 shows that the writer let go of the shared block.
        EXPECT_EQ(Count(original), 1);
    }
}

// Each write to a block, shared or not, leaves it the size, count, length and end guard that the host would give it:
// the host frees our blocks and reads them by these fields.
TEST_F(HostString, EveryWriteSizesItsBlockAsTheHostDoes)
{
    // A block is 36 bytes plus its capacity, and a fresh capacity is the length with terminator
    // rounded up to an even number. "{x}{y}" needs 7, gets 8 and makes 44; "new" needs 4 and makes
    // 40; an empty text makes 38. Where the old text is kept in a new block, or an unshared block
    // is outgrown, the capacity becomes at least 32, hence 68.
    struct Case
    {
        const char* name;
        std::function<void(TString&)> write;
        const char* expected;
        std::uint64_t sizeWhenShared;   // copied (keep) or fresh (discard)
        std::uint64_t sizeWhenUnshared; // 44 stays in place
    };
    const Case cases[] = {
        {"append text", [](TString& text) { text += "!"; }, "{x}{y}!", 68, 44},
        {"append past the capacity", [](TString& text) { text += "!!!"; }, "{x}{y}!!!", 68, 68},
        {"append a string", [](TString& text) { text.Append(TString("ab")); }, "{x}{y}ab", 68, 68},
        {"plus", [](TString& text) { text = text + "!"; }, "{x}{y}!", 68, 68},
        {"assign text", [](TString& text) { text = "new"; }, "new", 40, 44},
        {"assign a count", [](TString& text) { text.Assign("abc", 2); }, "ab", 40, 44},
        {"assign past the capacity", [](TString& text) { text.Assign("abcdefghij", 9); }, "abcdefghi", 46, 68},
        {"clear", [](TString& text) { text.Clear(); }, "", 38, 44},
        {"remove", [](TString& text) { EXPECT_EQ(text.Remove('{', Util::CaseSensitive), 2); }, "x}y}", 68, 44},
        {"remove ignoring case", [](TString& text) { EXPECT_EQ(text.Remove('X', Util::CaseInsensitive), 1); }, "{}{y}",
         68, 44},
        {"format", [](TString& text) { text.Format("%s-%d", text, 7); }, "{x}{y}-7", 46, 68},
        {"buffer", [](TString& text) { text.GetBuffer()[3] = '\0', text.ReleaseBuffer(); }, "{x}", 68, 44},
    };
    // Every write runs twice: on a string that shares its block, and on one built separately that
    // is the sole holder.
    for (const bool shared : {true, false})
        for (const Case& given : cases)
        {
            const TString original("{x}{y}");
            TString text = shared ? original : TString("{x}{y}");
            ASSERT_EQ(BlockSize(text), 44u);
            const char* const before = text.c_str();
            given.write(text);
            const std::uint64_t size = shared ? given.sizeWhenShared : given.sizeWhenUnshared;
            SCOPED_TRACE(std::string(given.name) + (shared ? ", shared" : ", unshared"));
            EXPECT_EQ(text, given.expected);
            EXPECT_EQ(BlockSize(text), size);
            EXPECT_EQ(Count(text), 1);
            EXPECT_EQ(Field<std::uint64_t>(text, 8), std::strlen(given.expected) + 1);
            EXPECT_EQ(Field<std::uint32_t>(text, 24), 0xFDFDFDFDu);
            // The end guard fills the last four bytes, so its place follows from the size just
            // checked.
            EXPECT_EQ(Field<std::uint32_t>(text, size - 4), 0xFDFDFDFDu);
            // When the old capacity suffices, the write must happen in place, so the address may
            // not change.
            if (!shared && size == 44)
            {
                EXPECT_EQ(text.c_str(), before);
            }
            EXPECT_EQ(original, "{x}{y}");
            EXPECT_EQ(Count(original), 1);
        }
}

TEST_F(HostString, TakesItsOwnCharacters)
{
    TString text("abc");
    std::string model = "abc";
    for (int round = 0; round < 6; ++round)
    {
        // The source lies in the string's own block, which may be replaced while it grows, so the
        // characters must be copied before the old block goes. The second append starts one
        // character in, and std::string provides the expected text.
        text += text;
        text += text.c_str() + 1;
        model += model;
        model += model.substr(1);
    }
    EXPECT_EQ(text, model.c_str());
    // Assigns the string its own last two characters, so source and target overlap.
    text = text.c_str() + model.size() - 2;
    EXPECT_EQ(text, "bc");
}

TEST_F(HostString, CountNeverWraps)
{
    const TString original("shared");
    // The count has 16 bits. The original and 65534 copies bring it to 65535, the highest value it
    // can hold; one more copy must get a block of its own, as wrapping to 0 would break the count.
    const std::vector<TString> sharers(65534, original);
    const TString oneMore = original;
    EXPECT_EQ(Count(original), 65535);
    EXPECT_NE(oneMore.c_str(), original.c_str());
    EXPECT_EQ(oneMore, "shared");
}

TEST_F(HostString, Mid)
{
    // A count of -1 means the rest of the text, and one that is too large is cut at the end. A
    // start at the end or below zero, a count of 0 and other negative counts give an empty text.
    const std::tuple<int, int, const char*> cases[] = {
        {1, -1, "bcd"}, {2, 99, "cd"}, {0, 1, "a"}, {4, 1, ""}, {-1, 2, ""}, {1, 0, ""}, {1, -2, ""},
    };
    for (const auto& [start, count, expected] : cases)
        EXPECT_EQ(TString("abcd").Mid(start, count), expected) << start << ", " << count;
}

TEST_F(HostString, FailedResourceLoadKeepsTheText)
{
    The<StringResources>().texts[{9950, 177}] = "Overdue";
    TString text;
    text.LoadStringA(nullptr, 9950, 177);
    Fail("ResourceManager::LoadStringA");
    // This load fails, so the text from the first one must remain and one error is logged.
    text.LoadStringA(nullptr, 2000, 3082);
    EXPECT_EQ(text, "Overdue");
    EXPECT_THAT(LoggedErrors(), SizeIs(1));
}

TEST_F(HostString, ConvertsThroughTheCodePage)
{
    // The accent and the euro sign have places in Windows-1252, at E9 and 80. The Chinese
    // character has none and becomes a question mark.
    EXPECT_EQ(TString(L"Caf\u00e9 \u20ac \u4e2d"), "Caf\xE9 \x80 ?");
    EXPECT_STREQ(ToBstr("\x80\xE9").Get(), L"\u20ac\u00e9");
    // A null text converts to an empty BSTR, not to a null one.
    EXPECT_STREQ(ToBstr(nullptr).Get(), L"");

    TString target("old");
    AssignTStringFromBstr(target, ToBstr("n\xE9w").Get());
    EXPECT_EQ(target, "n\xE9w");
    AssignTStringFromBstr(target, ToBstr("").Get());
    EXPECT_TRUE(target.IsEmpty());

    // With the two apart, each conversion shows which it took.
    The<CodePages>().thread = 1251;
    // Byte C0 is the Cyrillic capital A in code page 1251 and an accented Latin A in 1252. ToBstr
    // follows the thread's page; ToSystemBstr and the constructor from wide text do not, which is
    // why the Cyrillic letter ends as a question mark.
    EXPECT_STREQ(ToBstr("\xC0").Get(), L"\u0410");
    EXPECT_STREQ(ToSystemBstr("\xC0").Get(), L"\u00c0");
    EXPECT_EQ(TString(L"\u0410"), "?");
}

TEST_F(HostString, TokensAreNeverEmpty)
{
    std::vector<TString> tokens;
    // Separators at the start, at the end or next to one another produce no empty tokens, and
    // every character of the second text separates. A text of separators alone gives 0.
    EXPECT_EQ(TokenizeTString(",,a,;bc,", ",;", tokens), 2);
    EXPECT_THAT(tokens, ElementsAre("a", "bc"));
    EXPECT_EQ(TokenizeTString(",,,", ",", tokens), 0);
}

} // namespace
