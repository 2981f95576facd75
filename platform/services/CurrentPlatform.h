#pragma once

#include "platform/services/RuntimePlatform.h"

namespace Services {

/// The platform the game runs on, as the provided DeviceInfo says; where
/// none is provided, the desktop this process was built for.
RuntimePlatform CurrentPlatform();

} // namespace Services
