/*
 * Checks the exports for zips, error codes, digests, hydration URLs, screen scaling and help URLs.
 * Most tests script a managed answer, call the export and compare both the recorded arguments and
 * what became of the caller's text. What a null answer does differs by group: digests and hashes
 * leave the caller's text, hydration URLs empty it. The scaling tests also depend on a helper that
 * keeps its first reading of the DPI, so that state has to be reset between cases.
 */
#include "platform/windows/XTPDpi.h"
#include "standin/control/Configuration.h"
#include "standin/control/Files.h"
#include "standin/control/HelpUrls.h"
#include "standin/control/Log.h"
#include "standin/control/Windows.h"
#include "tessara/foundation.h"
#include "tests/support/FaultSweep.h"

namespace {

using ManagedUtilities = HostTest;

TEST_F(ManagedUtilities, ZipsTakeTheirTextsAsTheyAreAndGiveTheManagedResult)
{
    Script("ManagedCommonHelper::CreateZip", false);
    Script("ManagedCommonHelper::ExtractZipFile", 3);
    // A null text is handed on as null, recorded as "<null>", and not replaced by an empty one.
    EXPECT_FALSE(CreateZip("C:\\a.zip", "C:\\in\\", nullptr));
    EXPECT_EQ(ExtractZipFile("C:\\a.zip", nullptr, 1), 3);
    EXPECT_THAT(LastCallTo("ManagedCommonHelper::CreateZip"), ElementsAre("C:\\a.zip", "C:\\in\\", "<null>"));
    EXPECT_THAT(LastCallTo("ManagedCommonHelper::ExtractZipFile"), ElementsAre("C:\\a.zip", "<null>", "1"));
}

TEST_F(ManagedUtilities, AProgramErrorCodeIsLoggedAsItStands)
{
    // The code is logged as data and never used as a format, so %s and %d must come out literally.
    // A null code still produces a log entry, with empty text.
    GenerateProgramErrorCode("E-1022: 100%s %d");
    GenerateProgramErrorCode(nullptr);
    ASSERT_THAT(Logged({5, 5}), ElementsAre("E-1022: 100%s %d", ""));
    const LogLine& line = The<standin::Log>().lines.front();
    EXPECT_THAT(line.file, HasSubstr("managedcommonhelpermgr"));
    EXPECT_EQ(line.function, "GenerateProgramErrorCode");
}

TEST_F(ManagedUtilities, ADigestOrHashWithoutAResultLeavesTheCallersText)
{
    struct Case
    {
        Value result;
        const char* text;
    };
    // Null leaves "before" in place, whereas an empty result overwrites it.
    const Case cases[] = {{nullptr, "before"}, {"", ""}, {"q83vEjRWeJA=", "q83vEjRWeJA="}};
    for (const auto& [result, text] : cases)
    {
        Script("ComputeMD5Hash::GetFileContentMD5ForAwsS3", result);
        Script("CryptoHash::ComputeHash", result);
        Util::TString digest = "before", hash = "before";
        GetFileContentMD5HashForAwsS3("C:\\Docs\\r\xE9sum\xE9.pdf", digest);
        ComputeCryptoHash("text", "salt", hash);
        EXPECT_EQ(digest, text) << result.Text();
        EXPECT_EQ(hash, text) << result.Text();
    }
    EXPECT_THAT(LastCallTo("ComputeMD5Hash::GetFileContentMD5ForAwsS3"), ElementsAre("C:\\Docs\\r\xE9sum\xE9.pdf"));
    EXPECT_THAT(LastCallTo("CryptoHash::ComputeHash"), ElementsAre("text", "salt"));
}

// The digest of a file is its content's MD5 in Base64; the hash is the text's HMAC-SHA256 under the second text.
TEST_F(ManagedUtilities, DigestsAreOfWhatTheyAreGiven)
{
    PutFile("C:\\Docs\\a.txt", "abc");
    PutFile("C:\\Docs\\empty.txt", "");
    // The texts start as "before" to tell an empty file from a missing one: zero bytes still have
    // a digest, but a file that is not there writes nothing.
    Util::TString digest = "before", empty = "before", missing = "before";
    GetFileContentMD5HashForAwsS3("C:\\Docs\\a.txt", digest);
    GetFileContentMD5HashForAwsS3("C:\\Docs\\empty.txt", empty);
    GetFileContentMD5HashForAwsS3("C:\\Docs\\none.txt", missing);
    EXPECT_EQ(digest, "kAFQmDzST7DWlj99KOF/cg==");
    EXPECT_EQ(empty, "1B2M2Y8AsgTpgAmY7PhCfg==");
    EXPECT_EQ(missing, "before");

    Util::TString hash, other, salted;
    ComputeCryptoHash("The quick brown fox jumps over the lazy dog", "key", hash);
    // Changes the text alone and then the key alone, to show that both take part in the hash.
    ComputeCryptoHash("The quick brown fox jumps over the lazy cat", "key", other);
    ComputeCryptoHash("The quick brown fox jumps over the lazy dog", "salt", salted);
    EXPECT_EQ(hash, "97yD9DBThCSxMpjmqm+xQ+9NWaFJRhdZl0edvC0aPNg=");
    EXPECT_NE(other, hash);
    EXPECT_NE(salted, hash);
}

TEST_F(ManagedUtilities, HydrationUrlsReplaceTheCallersTextAndNoneEmptiesIt)
{
    Util::TString a = "a", b = "b", c = "c", d = "d", url = "old";
    // These two serve just for their addresses, which must reach the managed call unchanged.
    int context = 0, callback = 0;
    GetCoreV2HydrationURL(a, b, c, url);
    EXPECT_EQ(url, "https://hydrate");
    // A null answer empties the caller's URL here, unlike the digests above. The Ex export reaches
    // the same managed method with the context put in front.
    Script("IAMHydration::GetCoreV2HydrationURL", nullptr);
    GetCoreV2HydrationURLEx(&context, a, b, c, url);
    EXPECT_EQ(url, "");
    EXPECT_THAT(LastCallTo("IAMHydration::GetCoreV2HydrationURL"),
                ElementsAre(Value(static_cast<const void*>(&context)).Text(), "a", "b", "c"));

    Script("IAMHydration::GetHydrationURLFromIAM", nullptr);
    Script("IAMHydration::GetHydrationURLFromIAM2", "https://hydrate/caf\xE9");
    Util::TString first = "old", second = "old";
    GetHydrationURLFromIAM(a, first);
    GetHydrationURLFromIAM2(b, second);
    EXPECT_EQ(first, "");
    EXPECT_EQ(second, "https://hydrate/caf\xE9");

    Script("IAMHydration::GetCoreV2HydrationURLAsync", 4);
    // Both exports call one managed method: five arguments without a context, six with it.
    EXPECT_EQ(GetCoreV2HydrationURLAsync(a, b, c, d, &callback), 4);
    EXPECT_EQ(GetCoreV2HydrationURLAsyncEx(&context, a, b, c, d, &callback), 4);
    EXPECT_THAT(
        CallsTo("IAMHydration::GetCoreV2HydrationURLAsync"),
        ElementsAre(ElementsAre("a", "b", "c", "d", Value(static_cast<const void*>(&callback)).Text()), SizeIs(6)));
}

// Writes the skin's switch file, replacing what an earlier case left there.
void BlockScaling(const char* value)
{
    PutFile(The<Installation>().programDirectory + "Components\\Skin\\morv_dpiCheck.ini",
            std::string("[DPI]\r\nBLOCKDPI=") + value + "\r\n");
}

TEST_F(ManagedUtilities, ScalingFollowsTheScreensDpiUnlessTheSkinBlocksIt)
{
    // The expected value is value * dpi / 96 rounded to the nearest whole number, halves away from
    // zero. For 3 at 120 by 144 DPI, x is 3.75 and becomes 4, y is 4.5 and becomes 5; -1 at 144 is
    // -1.5 and becomes -2. Below 96 DPI nothing shrinks: 100 at 72 stays 100. Of the switch values
    // tried, "1" blocks scaling, while "0" and "2" do not.
    struct Case
    {
        int dpiX, dpiY;
        const char* block; // null: no switch file
        int value, x, y;
    };
    const Case cases[] = {
        {144, 144, nullptr, 100, 150, 150}, {120, 144, nullptr, 3, 4, 5},   {96, 96, nullptr, 100, 100, 100},
        {72, 72, nullptr, 100, 100, 100},   {144, 144, "1", 100, 100, 100}, {144, 144, "2", 100, 150, 150},
        {120, 120, nullptr, -3, -4, -4},    {144, 120, "0", 1, 2, 1},       {144, 144, nullptr, -1, -2, -2},
    };
    // The scaling helper is put back to a new one for every row, because it reads the DPI and the
    // switch once and would otherwise answer with the first row's values.
    for (const auto& [dpiX, dpiY, block, value, x, y] : cases)
    {
        *XTPDpiHelper() = CXTPDpi();
        The<Desktop>().dpiX = dpiX;
        The<Desktop>().dpiY = dpiY;
        // A row with a null block ends with an empty file, which also removes a switch set by the
        // row before.
        BlockScaling(block ? block : "");
        if (!block)
            PutFile(The<Installation>().programDirectory + "Components\\Skin\\morv_dpiCheck.ini", "");
        EXPECT_EQ(ScaleX(value), x) << dpiX << " " << (block ? block : "-");
        EXPECT_EQ(ScaleY(value), y) << dpiY << " " << (block ? block : "-");
    }
}

TEST_F(ManagedUtilities, TheDpiAndItsSwitchAreReadOnce)
{
    The<Desktop>().dpiX = 144;
    EXPECT_EQ(ScaleX(10), 15);
    // Neither the new DPI nor the switch may have an effect now: 10 * 144 / 96 = 15 was settled by
    // the first call.
    The<Desktop>().dpiX = 96;
    BlockScaling("1");
    EXPECT_EQ(ScaleX(10), 15);
    // One GetDC matched by one ReleaseDC: the second scaling asks for no context, and the first
    // one is given back.
    EXPECT_EQ(CallCount("GetDC"), 1u);
    EXPECT_EQ(CallCount("ReleaseDC"), 1u);
}

TEST_F(ManagedUtilities, WithoutTheScreensContextTheDpiStaysAtItsDefault)
{
    // Set away from 96 so that the result tells the cases apart: 144 would give 15, the default
    // gives 10.
    The<Desktop>().dpiX = 144;
    Fail("GetDC");
    EXPECT_EQ(ScaleX(10), 10);
}

TEST_F(ManagedUtilities, AHelpUrlFillsTheClearedBufferOnlyWhenItFits)
{
    // In the last URL {extra} marks where the caller's extra text goes.
    The<HelpUrls>().byKey = {{"nine", "http://ab"}, {"ten", "http://abc"}, {"topic", "http://h/{extra}"}};
    struct Case
    {
        const char* key;
        const char* extra;
        std::string buffer; // of ten bytes, as the export leaves it
    };
    const Case cases[] = {
        {"nine", nullptr, std::string("http://ab\0", 10)},
        {"ten", nullptr, std::string(10, '\0')},
        {"topic", "", std::string("http://h/\0", 10)},
        {"topic", "a", std::string(10, '\0')},
        {"missing", "", "##########"},
        {nullptr, nullptr, "##########"},
    };
    for (const auto& [key, extra, buffer] : cases)
    {
        char bytes[10];
        // Filling with '#' separates a buffer that was cleared from one that was never written.
        std::memset(bytes, '#', sizeof bytes);
        GetHelpUrl(key, bytes, sizeof bytes, extra);
        EXPECT_EQ(std::string(bytes, sizeof bytes), buffer) << (key ? key : "<null>");
    }
    // The last row passed null for both texts, and the managed call received empty ones.
    EXPECT_THAT(LastCallTo("FileSystem::MorvURLBundle::GetHelpUrl"), ElementsAre("", ""));
}

void UseEveryUtility()
{
    Util::TString a = "a", text;
    CreateZip("z", "d", "f");
    ExtractZipFile("z", "d", 1);
    GetFileContentMD5HashForAwsS3("p", text);
    ComputeCryptoHash("t", "s", text);
    GetCoreV2HydrationURL(a, a, a, text);
    GetCoreV2HydrationURLAsync(a, a, a, a, nullptr);
    GetHydrationURLFromIAM(a, text);
    char buffer[32];
    GetHelpUrl("topic", buffer, sizeof buffer, "x");
    ScaleX(10);
}

FAULT_SWEEP(ManagedUtilities, {.name = "Every",
                               .arrange =
                                   [] {
                                       // Gives "topic" a URL; without it the export would find no
                                       // key and leave the buffer alone.
                                       The<HelpUrls>().byKey = {{"topic", "http://h/{extra}"}};
                                   },
                               .act = UseEveryUtility,
                               .mayThrow = true});

} // namespace
