#pragma once

#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/SystemObjectRegistrar.h"
#include "platform/host/UtilitiesLib/Variant.h"

namespace AppFW {

// Evaluates expressions over the configuration engine's variables. A failure leaves the result as it was.
class IConditionEvaluator : public Util::Object
{
public:
    // Null while the host has none.
    static IConditionEvaluator* Find()
    {
        Util::Object* const object = Util::SystemObjectRegistrar::instance().Find("AppFW::IConditionEvaluator");
        return dynamic_cast<IConditionEvaluator*>(object);
    }

    virtual Util::Status Evaluate(const Util::TString& condition, bool& result) = 0;
    virtual Util::Status Evaluate(const Util::TString& expression, Util::Variant& result) = 0;
};

} // namespace AppFW
