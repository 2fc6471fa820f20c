/*
 * Covers two groups of exports: conversion between list ids and internal record numbers, and
 * reading configuration variables as text. A list id is two numbers joined by a dash, the first in
 * hexadecimal; it is built from an element's exportable id and resolved back to the element. A
 * variable is asked of the evaluator first and of the value cache when the evaluator has nothing.
 * Returned texts are owned by the caller, list ids as local blocks and variable values as task
 * memory, so the tests release them through TakeLocal and TakeTask.
 */
#include "platform/windows/Com.h"
#include "standin/control/Lists.h"
#include "standin/control/Log.h"
#include "standin/control/Variables.h"
#include "tessara/foundation.h"
#include "tests/support/FaultSweep.h"

namespace {

using SdkListIds = HostTest;

EdListTag* Customers()
{
    return EdListTypeToList(EdListTypeType::Names);
}

TEST_F(SdkListIds, AListIdLeadsToTheElementOfItsExportableId)
{
    const int ada = AddCustomer({.name = "Ada"});
    const int bea = AddCustomer({.name = "Bea"});
    // The first number is written in hexadecimal in the id: 0x1A and 5 make "1A-5".
    SetExportableId(EdListTypeType::Names, ada, 0x1A, 5);
    SetExportableId(EdListTypeType::Names, bea, 0xFF, 12);
    // The first part alone decides the match: "1a-999" still finds Ada, and "FE-12" finds nobody
    // although Bea has 12. Hexadecimal digits match in either case.
    const std::pair<const char*, int> cases[] = {
        {"1A-5", ada}, {"1a-999", ada}, {"FF-12", bea}, {"FE-12", 0}, {"-1A-5", 0}, {"ZZ-1", 0},
    };
    for (const auto& [listId, recNum] : cases)
        EXPECT_EQ(GetInternalRecNumFromListID(listId, Customers()), recNum) << listId;
    // An id that matches no element gives 0 without being logged as an error.
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(SdkListIds, AnIdOfOtherThanTwoPartsOrANullListIsRefused)
{
    SetExportableId(EdListTypeType::Names, AddCustomer({.name = "Ada"}), 0x1A, 5);
    // One part, three parts, none and a null text all fail the same check for two parts, and each
    // leaves one error and one failed assertion.
    for (const char* listId : {"1A", "1A-5-7", "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(GetInternalRecNumFromListID(listId, Customers()), 0) << (listId ? listId : "<null>");
    // The id is well formed here, so it is the null list that is refused, with its own message.
    EXPECT_EQ(GetInternalRecNumFromListID("1A-5", nullptr), 0);

    const std::string incorrect = "SDK Bridge::GetInternalRecNumFromListID() - Incorrect format.";
    EXPECT_THAT(LoggedErrors(), ElementsAre(incorrect, incorrect, incorrect, incorrect,
                                            "SDK Bridge::GetInternalRecNumFromListID() - NULL value for pEdList."));
    EXPECT_THAT(The<standin::Log>().failedAssertions,
                ElementsAre("numTokens == 2", "numTokens == 2", "numTokens == 2", "numTokens == 2", "pEdList != NULL"));
}

TEST_F(SdkListIds, AnElementsListIdIsItsTwoNumbersInALocalBlock)
{
    const int bea = AddCustomer({.name = "Bea"});
    SetExportableId(EdListTypeType::Names, bea, 0xFF, 12);
    const int cy = AddCustomer({.name = "Cy"});
    // The first number prints as unsigned, the second as signed, so -3 gives a double dash:
    // "FFFFFFFF--3". That text must still lead back to the same element.
    SetExportableId(EdListTypeType::Names, cy, 0xFFFFFFFF, -3);
    EXPECT_EQ(TakeLocal(GetListIDFromInternalRecNum(bea, Customers())), "FF-12");
    EXPECT_EQ(TakeLocal(GetListIDFromInternalRecNum(cy, Customers())), "FFFFFFFF--3");
    EXPECT_EQ(GetInternalRecNumFromListID("FFFFFFFF--3", Customers()), cy);
    // The id is written as the element gives it, even when it cannot read its exportable id.
    Fail("CAbstractEdListElement::GetExportableID");
    EXPECT_EQ(TakeLocal(GetListIDFromInternalRecNum(bea, Customers())), "0-12");
    // Takes the fault away, so that the null result below comes from the null list alone.
    ClearFaults();

    EXPECT_EQ(GetListIDFromInternalRecNum(bea, nullptr), nullptr);
    EXPECT_THAT(Logged({6, 5}), ElementsAre("GetListIDFromInternalRecNum - NULL value for pEdList."));
    Fail("LocalAlloc");
    EXPECT_EQ(GetListIDFromInternalRecNum(bea, Customers()), nullptr);
    ClearFaults();
    // A failed lend gives null and logs an error; the failed allocation before it gives null with
    // no error entry.
    Fail("EdListLendTheCElement");
    EXPECT_EQ(GetListIDFromInternalRecNum(bea, Customers()), nullptr);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("SDK Bridge::GetListIDFromInternalRecNum() Error in GetListIDFromInternalRecNum"));
}

using ConfigurationVariables = HostTest;

TEST_F(ConfigurationVariables, TheEvaluatorsValuesPrintByTheirType)
{
    The<Variables>().values = {{"Users", 3},
                               {"Trial", true},
                               {"Closed", false},
                               {"Rate", 2.5},
                               {"Country", std::string("Qu\xE9")},
                               {"Blank", std::string()}};
    // True prints as -1, the value of VARIANT_TRUE, and a double gets six decimals.
    const std::pair<const char*, const char*> cases[] = {
        {"Users", "3"}, {"Trial", "-1"}, {"Closed", "0"}, {"Rate", "2.500000"}, {"Country", "Qu\xE9"},
    };
    // The export takes a non-const char*, hence the cast.
    for (const auto& [name, text] : cases)
        EXPECT_EQ(TakeTask(GetACEVariableValue(const_cast<char*>(name))), text) << name;
    // A null name gives a null result, unlike an unknown name, which gives an empty text.
    EXPECT_EQ(GetACEVariableValue(nullptr), nullptr);
}

TEST_F(ConfigurationVariables, TheCacheAnswersWhenTheEvaluatorHasNothingButNeverForI4)
{
    The<Variables>().values = {{"Blank", std::string()}};
    // "Blank" is empty in the evaluator, so the cached text is used. The stored type matters: 7 as
    // VT_INT prints, but 8 as VT_I4 gives an empty text.
    The<ValueCache>().values = {
        {"Blank", {VT_BSTR, 0, "from the cache"}}, {"Whole", {VT_INT, 7}},  {"Long", {VT_I4, 8}},
        {"Flag", {VT_BOOL, VARIANT_TRUE}},         {"Real", {VT_R8, 0.25}}, {"Nothing", {VT_EMPTY}}};
    const std::pair<const char*, const char*> cases[] = {
        {"Blank", "from the cache"}, {"Whole", "7"},  {"Long", ""},    {"Flag", "-1"},
        {"Real", "0.250000"},        {"Nothing", ""}, {"Unknown", ""},
    };
    for (const auto& [name, text] : cases)
        EXPECT_EQ(TakeTask(GetACEVariableValue(const_cast<char*>(name))), text) << name;

    // The cache must also answer when there is no evaluator at all, and when there is one but
    // evaluating fails.
    Fail("Util::SystemObjectRegistrar::Find");
    EXPECT_EQ(TakeTask(GetACEVariableValue(const_cast<char*>("Whole"))), "7") << "without an evaluator";
    Fail("AppFW::IConditionEvaluator::Evaluate");
    EXPECT_EQ(TakeTask(GetACEVariableValue(const_cast<char*>("Real"))), "0.250000") << "after its failure";
}

TEST_F(ConfigurationVariables, AFailureIsLoggedAndGivesNoText)
{
    The<ValueCache>().values = {{"Whole", {VT_INT, 7}}};
    // An exception that is not a COM error gives null and an information entry. A failed
    // allocation of the result gives null too.
    Fail("CGlobalValueCache::GetValue", Fault::Exception);
    EXPECT_EQ(GetACEVariableValue(const_cast<char*>("Whole")), nullptr);
    EXPECT_THAT(Logged(Util::kLogInformation), ElementsAre("Error reading ACE variable:  Message : injected fault"));
    ClearFaults();
    Fail("CoTaskMemAlloc");
    EXPECT_EQ(GetACEVariableValue(const_cast<char*>("Whole")), nullptr);
}

// The cache reports its own errors as COM errors: the variable then has no value, which is an empty text.
TEST_F(ConfigurationVariables, ACacheThatRaisesAComErrorGivesAnEmptyText)
{
    The<ValueCache>().values = {{"Whole", {VT_INT, 7}}};
    // Makes the cache throw a _com_error in place of the injected exception used above. The result
    // is then an empty text and not null, and the entry carries the system's wording for E_FAIL.
    OnCall("CGlobalValueCache::GetValue", [](const Values&) -> Values { throw _com_error(E_FAIL); });
    EXPECT_EQ(TakeTask(GetACEVariableValue(const_cast<char*>("Whole"))), "");
    EXPECT_THAT(Logged(Util::kLogInformation), ElementsAre("Error reading ACE variable:  Message : Unspecified error"));
}

// Reads one variable the evaluator knows and one that only the cache holds, so both sources are
// exercised. The Take helpers release the returned blocks.
void ReadIdsAndVariables()
{
    TakeLocal(GetListIDFromInternalRecNum(1, Customers()));
    GetInternalRecNumFromListID("1A-5", Customers());
    TakeTask(GetACEVariableValue(const_cast<char*>("Users")));
    TakeTask(GetACEVariableValue(const_cast<char*>("Whole")));
}

void AddCustomerAndVariables()
{
    SetExportableId(EdListTypeType::Names, AddCustomer({.name = "Ada"}), 0x1A, 5);
    The<Variables>().values = {{"Users", 3}};
    The<ValueCache>().values = {{"Whole", {VT_INT, 7}}};
}

// Unlike the HTTP and utility sweeps, this one does not set mayThrow.
FAULT_SWEEP(SdkAndVariables,
            {.name = "IdsAndVariables", .arrange = AddCustomerAndVariables, .act = ReadIdsAndVariables});

} // namespace
