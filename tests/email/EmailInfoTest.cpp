#include "src/email/info/EmailInfo.h"
#include "tests/email/EmailCompany.h"

namespace {

std::string FromIds(std::initializer_list<const char*> addresses)
{
    std::string document = "<FromIDs>";
    for (const char* address : addresses)
        document += std::string("<FromId>") + address + "</FromId>";
    return document + "</FromIDs>";
}

class EmailInfoTest : public HostTest
{
protected:
    EmailInfoTest() { EmailCompany::Open(); }

    // The info of a message of invoice 101, and what became of the message's sender.
    std::pair<EmailInfo, std::string> InfoOf(EMailingTechnique technique)
    {
        The<Mail>().technique = technique;
        const std::unique_ptr<CMailMessage> message(CMailMessage::Create({101}, 0));
        EmailInfo info;
        FillEmailInfoFromMailMessage(info, message);
        return {info, message->GetFromAddress().c_str()};
    }

    void StoreWebMail(std::vector<std::string> ids, std::string defaultId)
    {
        The<Mail>().webMailIds = std::move(ids);
        The<Mail>().defaultWebMailId = std::move(defaultId);
        LoadWebMailIds(GetWebMailIdList());
    }
};

TEST_F(EmailInfoTest, EveryTechniqueButWebMailOffersTheMessagesOwnSender)
{
    StoreWebMail({"web@example.com"}, "web@example.com");
    // 7 is a technique that the host does not name.
    for (const auto technique : {EMailingTechnique::Mapi, EMailingTechnique::HostService, EMailingTechnique{7}})
    {
        const auto [info, sender] = InfoOf(technique);
        EXPECT_EQ(info.GetFromAddress(), FromIds({"office@lindenfield.example"})) << static_cast<int>(technique);
        EXPECT_EQ(sender, "office@lindenfield.example");
        EXPECT_EQ(info.GetToAddress(), "ada@example.com");
    }
}

TEST_F(EmailInfoTest, WebMailOffersTheStoredAddressesWithTheDefaultFirstAndSendsFromIt)
{
    StoreWebMail({"a@example.com", "b@example.com", "c@example.com"}, "b@example.com");
    const auto [info, sender] = InfoOf(EMailingTechnique::WebMail);
    EXPECT_EQ(info.GetFromAddress(), FromIds({"b@example.com", "a@example.com", "c@example.com"}));
    EXPECT_EQ(sender, "b@example.com");

    StoreWebMail({"b@example.com", "a@example.com", "b@example.com"}, "b@example.com");
    EXPECT_THAT(GetWebMailIdList(), ElementsAre("b@example.com", "b@example.com", "a@example.com"));

    StoreWebMail({}, "");
    const auto [own, unchanged] = InfoOf(EMailingTechnique::WebMail);
    EXPECT_EQ(own.GetFromAddress(), FromIds({"office@lindenfield.example"}));
    EXPECT_EQ(unchanged, "office@lindenfield.example");
}

TEST_F(EmailInfoTest, ABatchIsOneCollectionOfEscapedRecords)
{
    EmailInfoXmlHolder holder;
    EXPECT_EQ(BufferToTString(holder), "");
    EmailInfoXml::Create(holder);
    for (const LONG recNum : {101, 201})
    {
        EmailInfoXml::OpenInfo(holder);
        EmailInfoXml::AddRecNum(holder, recNum);
        EmailInfoXml::AddToAddress(holder, "a&b@example.com");
        EmailInfoXml::AddFromAddress(holder, "f");
        EmailInfoXml::AddCCAddress(holder, "");
        EmailInfoXml::AddBCCAddress(holder, "");
        EmailInfoXml::AddSalutation(holder, "Dear");
        EmailInfoXml::AddAltAddress(holder, "");
        EmailInfoXml::CloseInfo(holder);
    }
    EmailInfoXml::CloseCollection(holder);
    const std::string record =
        "<MorvEmailToAddress>a&amp;b@example.com</MorvEmailToAddress>"
        "<MorvEmailFromAddress>f</MorvEmailFromAddress><MorvEmailCCAddress></MorvEmailCCAddress>"
        "<MorvEmailBCCAddress></MorvEmailBCCAddress><MorvEmailSalutation>Dear</MorvEmailSalutation>"
        "<MorvEmailAltAddress></MorvEmailAltAddress></MorvEmailInfo>";
    EXPECT_EQ(BufferToTString(holder), "<MorvEmailInfoCollection><MorvEmailInfo><MorvRecNum>101</MorvRecNum>" + record +
                                           "<MorvEmailInfo><MorvRecNum>201</MorvRecNum>" + record +
                                           "</MorvEmailInfoCollection>");
}

} // namespace
