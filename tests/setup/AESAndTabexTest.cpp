#include "standin/control/AESComponent.h"
#include "standin/control/Clock.h"
#include "tessara/setup.h"
#include "tests/support/FaultSweep.h"

namespace {

using AESAndTabex = HostTest;

TEST_F(AESAndTabex, TextCrossesToTheComponentAndBackWhole)
{
    EXPECT_TRUE(InitialiseAESCryptoGraphy());
    Util::TString encrypted;
    GetAESEncryptedData("Caf\xE9 5000,00", encrypted);
    // The byte E9 must arrive as the single wide character U+00E9 and return as the same byte, so
    // both directions of the conversion are covered.
    EXPECT_EQ(The<AESComponent>().received.back(), L"Caf\u00E9 5000,00");
    EXPECT_EQ(encrypted, "encrypted:Caf\xE9 5000,00");

    Util::TString encoded;
    GetEncodedValueofEncryptedAESKeys("", encoded);
    // Empty input still reaches the component instead of being answered early.
    EXPECT_EQ(The<AESComponent>().received.back(), L"");
    EXPECT_EQ(encoded, "encoded:");

    Util::TString keys;
    GetCommaSeperatedSecretKeys(keys);
    EXPECT_EQ(keys, "k1,k2,k3");
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(AESAndTabex, AFailureLeavesTheResultAsItWas)
{
    Util::TString encrypted = "before";
    // Makes the conversion of the input fail, before the component could give a result. The fault
    // is cleared afterwards so that the calls below fail for their own reason.
    Fail("SysAllocStringLen");
    GetAESEncryptedData("data", encrypted);
    EXPECT_EQ(encrypted, "before") << "no memory for the input";
    ClearFaults();

    Util::TString encoded = "before";
    Util::TString keys = "before";
    // The faults are armed together; each of the three calls below meets the one set for its own
    // function.
    for (const char* call : {"AESCryptoGraphyInterop::InitialiseAESCryptoGraphy",
                             "AESCryptoGraphyInterop::GetEncodedValueofEncryptedAESKeys",
                             "AESCryptoGraphyInterop::GetCommaSeperatedSecretKeys"})
        Fail(call, Fault::Exception);
    EXPECT_FALSE(InitialiseAESCryptoGraphy());
    GetEncodedValueofEncryptedAESKeys("keys", encoded);
    GetCommaSeperatedSecretKeys(keys);
    EXPECT_EQ(encoded, "before");
    EXPECT_EQ(keys, "before");
    // The messages follow the order of the calls, and the first belongs to the encryption above:
    // clearing the faults did not clear the log.
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("AESCryptoGraphyBridge:: caught exception while getting Encrypted Data values.",
                            "AESCryptoGraphyBridge:: caught exception while initialising AES CryptoGraphy class.",
                            "AESCryptoGraphyBridge:: caught exception while getting Encoded value of Encrypted AES "
                            "keys.",
                            "AESCryptoGraphyBridge:: caught exception while getting comma seperated keys."));
}

TEST_F(AESAndTabex, TheTabexDialogsWindowComesBackUnchanged)
{
    const HWND parent = reinterpret_cast<HWND>(0x1234);
    EXPECT_EQ(LaunchTabexImport(parent, 10, 20, 800, 600), reinterpret_cast<HWND>(0x7AB));
    EXPECT_THAT(LastCallTo("IMorvTabexImport::LaunchTabexImportDialog"),
                ElementsAre("0x1234", "10", "20", "800", "600"));
    // A null window from the dialog is passed on as null, not turned into an error.
    Script("IMorvTabexImport::LaunchTabexImportDialog", nullptr);
    EXPECT_EQ(LaunchTabexImport(parent, 0, 0, 0, 0), nullptr);
    EXPECT_THAT(Logged(Util::kLogInformation), Contains(StartsWith("MORVTABEXIMPORT - MorvTabexImport.cpp::")));
}

TEST_F(AESAndTabex, TodayIsWrittenWithTheYearInFull)
{
    SetToday(IsoDate("2024-03-15"));
    // Filled beforehand so that a call that writes nothing is noticed. The date takes 11 of the 20
    // characters, its terminator included.
    char today[20] = "unchanged";
    GetTodayDateforMorvCompanyFile(today);
    EXPECT_STREQ(today, "03/15/2024");
}

// The string is created inside the action, so no run sees the result of another.
FAULT_SWEEP(AESAndTabex, {.name = "Encrypt", .act = [] {
                              Util::TString encrypted;
                              GetAESEncryptedData("data", encrypted);
                              InitialiseAESCryptoGraphy();
                          }});

} // namespace
