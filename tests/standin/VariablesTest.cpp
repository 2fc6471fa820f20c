#include "standin/control/Variables.h"
#include "platform/host/ConfigEngineLib/CGlobalValueCache.h"
#include "platform/host/ConfigEngineLib/IConditionEvaluator.h"
#include "tests/support/HostTest.h"

namespace {

using HostVariables = HostTest;

TEST_F(HostVariables, ConditionsReadThem)
{
    The<Variables>().values = {{"Users", 3}, {"Trial", false}, {"Country", std::string("CA")}};
    const std::pair<const char*, bool> cases[] = {
        {"true", true}, {"Users", true}, {"Trial", false}, {"Country == CA", true}, {"Users == 4", false}};
    for (const auto& [condition, expected] : cases)
    {
        bool holds = !expected;
        EXPECT_TRUE(AppFW::IConditionEvaluator::Find()->Evaluate(condition, holds).Succeeded());
        EXPECT_EQ(holds, expected) << condition;
    }
}

TEST_F(HostVariables, CachedValuesConvertToWholeNumbers)
{
    const std::tuple<CachedValue, HRESULT, int> cases[] = {
        {{VT_R8, 2.5}, S_OK, 2},
        {{VT_BOOL, VARIANT_TRUE}, S_OK, -1},
        {{VT_BSTR, 0, " 12 "}, S_OK, 12},
        {{VT_BSTR, 0, "12x"}, DISP_E_TYPEMISMATCH, 0},
        {{VT_R8, 3e9}, DISP_E_OVERFLOW, 0},
    };
    for (const auto& [cached, result, number] : cases)
    {
        The<ValueCache>().values["key"] = cached;
        VARIANT value{};
        VARIANT whole{};
        CGlobalValueCache::GetCache()->GetValue("key", &value);
        EXPECT_EQ(VariantChangeType(&whole, &value, 0, VT_INT), result);
        EXPECT_EQ(whole.intVal, number);
        VariantClear(&value);
    }
}

} // namespace
