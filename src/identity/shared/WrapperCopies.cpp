// The managed wrappers hold nothing of their own on this side, so a copy is a new wrapper onto the same service.

#include "platform/interop/AccountantToolbox.h"
#include "platform/interop/IdentityManager.h"
#include "platform/interop/OAuth2Header.h"

OAuth2HeaderInterop::OAuth2HeaderInterop(const OAuth2HeaderInterop&) {}

MorvIdentityManagerCPPWrapper::MorvIdentityManagerCPPWrapper(const MorvIdentityManagerCPPWrapper&) {}

AccountantToolboxInterop::AccountantToolboxInterop(const AccountantToolboxInterop&) {}
