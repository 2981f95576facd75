#pragma once

namespace Services {

/// The kind of device the game runs on.
enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, WebGLPlayer, Android, IPhonePlayer };

} // namespace Services
