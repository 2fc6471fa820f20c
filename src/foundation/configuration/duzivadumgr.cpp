// The configuration engine's variables, read as text: first through the condition evaluator, then, when it has
// nothing to say, from the global value cache that the host's libraries share.

#include "platform/host/ConfigEngineLib/CGlobalValueCache.h"
#include "platform/host/ConfigEngineLib/IConditionEvaluator.h"
#include "platform/windows/Com.h"
#include "src/foundation/Guard.h"
#include "src/foundation/OwnedVariant.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/foundation.h"

namespace {

constexpr const char* kReadFailure = "Error reading ACE variable:  Message : %s";

// A flag prints as its 16-bit value, so true is -1. The cache's callers never stored VT_I4, so the cache's path does
// not read it.
enum class WholeNumbers
{
    IntAndI4,
    IntOnly,
};

std::string TextOf(const VARIANT& value, WholeNumbers whole)
{
    switch (value.vt)
    {
    case VT_I4:
        return whole == WholeNumbers::IntAndI4 ? Formatted("%d", value.lVal).c_str() : "";
    case VT_INT:
        return Formatted("%d", value.intVal).c_str();
    case VT_R8:
        return Formatted("%f", value.dblVal).c_str();
    case VT_BOOL:
        return Formatted("%d", value.boolVal).c_str();
    case VT_BSTR:
        return ToNarrow(value.bstrVal);
    default:
        return {};
    }
}

std::string FromEvaluator(const char* name)
{
    AppFW::IConditionEvaluator* evaluator = AppFW::IConditionEvaluator::Find();
    if (!evaluator)
        return {};
    Util::Variant value;
    if (evaluator->Evaluate(name, value).Failed() || !value.HasValue())
        return {};
    OwnedVariant converted;
    Util::ConvertUtilVariantToVariant(value, converted);
    return TextOf(converted, WholeNumbers::IntAndI4);
}

std::string FromCache(const char* name)
{
    std::string text;
    try
    {
        CGlobalValueCache* cache = CGlobalValueCache::GetCache();
        OwnedVariant value;
        if (cache && SUCCEEDED(cache->GetValue(name, &value)) && value.vt != VT_EMPTY)
            text = TextOf(value, WholeNumbers::IntOnly);
    }
    catch (const _com_error& error)
    {
        LogInfo(kReadFailure, error.ErrorMessage());
    }
    return text;
}

} // namespace

TESSARA_EXPORT char* GetACEVariableValue(char* name)
{
    if (!name)
        return nullptr;
    const auto failure = Complaint(kReadFailure, "Error reading ACE variable").As(Util::kLogInformation);
    return Guarded<char*>(nullptr, failure, [&] {
        std::string text = FromEvaluator(name);
        if (text.empty())
            text = FromCache(name);
        return TaskCopy(text);
    });
}
