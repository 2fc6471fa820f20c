#include "standin/control/Variables.h"

#include "platform/host/ConfigEngineLib/CGlobalValueCache.h"
#include "platform/host/ConfigEngineLib/IConditionEvaluator.h"
#include "standin/control/Calls.h"
#include "standin/control/ComObject.h"

using namespace standin;

namespace {

std::optional<Util::Variant> ValueOf(const std::string& expression)
{
    constexpr std::string_view kEquals = " == ";
    if (expression == "true" || expression == "false")
        return Util::Variant(expression == "true");
    const std::size_t equals = expression.find(kEquals);
    const auto& values = The<Variables>().values;
    const auto found = values.find(expression.substr(0, equals));
    if (found == values.end())
        return std::nullopt;
    const Util::Variant value(found->second);
    if (equals == std::string::npos)
        return value;
    return Util::Variant(value.GetString() == expression.c_str() + equals + kEquals.size());
}

class Evaluator : public AppFW::IConditionEvaluator
{
    Util::Status Evaluate(const Util::TString& condition, bool& result) override
    {
        Util::Variant value;
        const Util::Status status = Evaluate(condition, value);
        if (const Util::TString text = value.GetString(); status.Succeeded())
            result = !text.IsEmpty() && text != "0" && text != "false";
        return status;
    }

    Util::Status Evaluate(const Util::TString& expression, Util::Variant& result) override
    {
        if (Fails("AppFW::IConditionEvaluator::Evaluate", expression))
            return Util::Status::Failure();
        const auto value = ValueOf(expression.c_str());
        if (!value)
            return Util::Status::NotFound();
        result = *value;
        return Util::Status::Success();
    }
};

} // namespace

Util::SystemObjectRegistrar& Util::SystemObjectRegistrar::instance()
{
    return The<SystemObjectRegistrar>();
}

Util::Object* Util::SystemObjectRegistrar::Find(const char* name) const
{
    if (Fails("Util::SystemObjectRegistrar::Find", name))
        return nullptr;
    return std::string_view(name) == "AppFW::IConditionEvaluator" ? &The<Evaluator>() : nullptr;
}

CGlobalValueCache* CGlobalValueCache::GetCache()
{
    return Fails("CGlobalValueCache::GetCache") ? nullptr : &The<CGlobalValueCache>();
}

HRESULT CGlobalValueCache::GetValue(const char* key, VARIANT* value) const
{
    const auto& values = The<ValueCache>().values;
    if (Fails("CGlobalValueCache::GetValue", key) || !key || !values.contains(key))
        return E_FAIL;
    const CachedValue& cached = values.at(key);
    VariantClear(value);
    value->vt = cached.type;
    if (cached.type == VT_BSTR)
        return HandOut(WideFromAnsi(cached.text), &value->bstrVal);
    if (cached.type == VT_R8)
        value->dblVal = cached.number;
    else if (cached.type == VT_BOOL)
        value->boolVal = static_cast<VARIANT_BOOL>(cached.number);
    else
        value->lVal = static_cast<LONG>(cached.number);
    return S_OK;
}

HRESULT CGlobalValueCache::SetValue(const char* key, const VARIANT& value)
{
    if (Fails("CGlobalValueCache::SetValue", key, value.vt) || !key)
        return E_FAIL;
    CachedValue& cached = The<ValueCache>().values[key] = {value.vt};
    if (value.vt == VT_BSTR)
        cached.text = value.bstrVal ? AnsiFromWide(value.bstrVal) : "";
    else if (value.vt == VT_R8)
        cached.number = value.dblVal;
    else if (value.vt == VT_BOOL)
        cached.number = value.boolVal;
    else if (value.vt == VT_I4 || value.vt == VT_INT)
        cached.number = value.lVal;
    return S_OK;
}
