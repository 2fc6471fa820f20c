#include "tessara/capture.h"

// Member by member: the texts share their buffers, the lines are copied.
SNSTxn::SNSTxn() = default;
SNSTxn::SNSTxn(const SNSTxn& other) = default;
SNSTxn& SNSTxn::operator=(const SNSTxn& other) = default;
SNSTxn::~SNSTxn() = default;

SNSTxnUser::SNSTxnUser() = default;
SNSTxnUser::SNSTxnUser(const SNSTxnUser& other) = default;
SNSTxnUser& SNSTxnUser::operator=(const SNSTxnUser& other) = default;
SNSTxnUser::~SNSTxnUser() = default;
