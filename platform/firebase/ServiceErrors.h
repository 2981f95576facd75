#pragma once

#include "platform/firebase/RestError.h"
#include "platform/services/CloudAuth.h"
#include "platform/services/CloudDatabase.h"

namespace Services::Firebase {

/// What a REST failure means in the game's terms.
AuthError AuthErrorOf(const RestError& error);
DatabaseError DatabaseErrorOf(const RestError& error);

} // namespace Services::Firebase
