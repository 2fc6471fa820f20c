/*
 * Covers the two ways message data is read: XML attributes parsed into a key and value list, and
 * records fetched from the message database. ParseKeyValueXml fills the list that
 * FindBstrKeyedEntry searches, while MessageRecords runs a query that can be iterated or counted,
 * and LookUpMessageValue asks for a single value. COM failures come out of the parser as false and
 * out of the records as _com_error.
 */
#include "standin/control/Messages.h"
#include "src/foundation/messages/MessageReader.h"
#include "standin/control/ComObject.h"
#include "tests/support/HostTest.h"

namespace {

using MessageReading = HostTest;

// Turns the COM error raised by counting into its HRESULT, so tests can compare codes. S_OK means
// nothing was thrown; other exceptions pass through.
HRESULT ErrorOfCounting()
{
    try
    {
        MessageRecords("Any").Count();
        return S_OK;
    }
    catch (const _com_error& error)
    {
        return error.Error();
    }
}

TEST_F(MessageReading, KeysAreTheRootsAttributesAndTheFirstMatchWins)
{
    KeyValueList list;
    // The prefix of p:tip is dropped from its key, the entity is decoded, and the child's x is not
    // collected. The flag on the lookups below makes them ignore case.
    ASSERT_TRUE(ParseKeyValueXml(list, ToBstr("<d xmlns:p='u' key='1' Key='\xE9&lt;' p:tip=''><c x='3'/></d>").Get()));
    EXPECT_STREQ(FindBstrKeyedEntry(list, "KEY", true), "1");
    EXPECT_STREQ(FindBstrKeyedEntry(list, "Key", false), "\xE9<");
    EXPECT_STREQ(FindBstrKeyedEntry(list, "tip", false), "");
    // Compares addresses: both searches must return the same stored text.
    EXPECT_EQ(FindBstrKeyedEntry(list, "key", false), FindBstrKeyedEntry(list, "key", true));
    for (const char* missing : {"KEY", "ke", "x"})
        EXPECT_EQ(FindBstrKeyedEntry(list, missing, false), nullptr) << missing;

    // The first entry now matches with a null value. The search stops there and does not go on to
    // the second entry, "Key".
    list[0].value.Reset();
    EXPECT_EQ(FindBstrKeyedEntry(list, "Key", true), nullptr);
}

TEST_F(MessageReading, ParsingKeepsWhatCameBeforeAComErrorAndLetsOtherExceptionsPass)
{
    const Bstr xml = ToBstr("<d a='1' b='2'/>");
    KeyValueList list;
    // The failure comes after one attribute has been read: the parse reports false but keeps that
    // entry. The null text afterwards shows that a new parse starts by emptying the list.
    Fail("IXMLDOMNode::get_text", Fault::Status, 1);
    EXPECT_FALSE(ParseKeyValueXml(list, xml.Get()));
    EXPECT_THAT(list, SizeIs(1));
    EXPECT_FALSE(ParseKeyValueXml(list, nullptr));
    EXPECT_THAT(list, IsEmpty());
    EXPECT_TRUE(ParseKeyValueXml(list, ToBstr("<d/>").Get()));

    Fail("IXMLDOMDocument2::loadXML", Fault::Exception);
    EXPECT_THROW(ParseKeyValueXml(list, xml.Get()), InjectedFault);
}

TEST_F(MessageReading, QueryAndLookUpAnswerFromTheSameRows)
{
    // The Alert row is stored first to show that type matters: the query counts two records, and
    // the lookup gives 7 and not 0.
    AddMessage({.context = "Days", .type = "Alert", .value = "0"});
    AddMessage({.context = "Days", .value = "7"});
    AddMessage({.context = "Days", .filter = "Morvane", .name = "n", .value = "14", .condition = "true"});

    Texts filtered;
    for (const MessageRecord& record : MessageRecords("Days", "Morvane"))
        filtered.push_back(record.Name() + record.Value() + record.Condition());
    EXPECT_THAT(filtered, ElementsAre("n14true"));
    EXPECT_EQ(MessageRecords("Days").Count(), 2);
    EXPECT_EQ(LookUpMessageValue("Days"), "7");
    EXPECT_EQ(LookUpMessageValue("Weeks"), std::nullopt);
    EXPECT_THAT(LastCallTo("IMessageDatabase::Lookup"), ElementsAre("Weeks", "Information", "256"));

    // A query gives the first records of its context, up to its limit.
    for (int row = 0; row < 300; ++row)
        AddMessage({.context = "Many", .value = std::to_string(row)});
    // 300 rows exceed the default limit of 256, whereas an explicit limit of 258 reaches the query
    // unchanged.
    const MessageRecords many("Many");
    EXPECT_EQ(many.Count(), 256);
    EXPECT_EQ(MessageRecords("Many", "", 258).Count(), 258);
    EXPECT_THAT(LastCallTo("IMessageDatabase::Query"), ElementsAre("Many", "Information", "", "258"));
}

TEST_F(MessageReading, AMissingObjectRaisesTheNullPointerError)
{
    Script("IMessageDatabase::Query", S_FALSE);
    EXPECT_FALSE(MessageRecords("Any"));
    EXPECT_EQ(ErrorOfCounting(), E_POINTER);

    // The query now succeeds, but the named object is first one without the needed interface and
    // then null. Both end as E_POINTER, while a failure of the broker keeps its own code, E_FAIL.
    Script("IMessageDatabase::Query", S_OK);
    NamedObject(IMessageDatabase::kObjectName, [] { return new ComObject<IUnknown>; });
    EXPECT_EQ(ErrorOfCounting(), E_POINTER);
    NamedObject(IMessageDatabase::kObjectName, [] { return nullptr; });
    EXPECT_EQ(ErrorOfCounting(), E_POINTER);
    Fail("HostObjectBroker::GetNamedObject");
    EXPECT_EQ(ErrorOfCounting(), E_FAIL);
}

} // namespace
