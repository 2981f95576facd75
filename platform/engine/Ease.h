#pragma once

namespace Engine {

/// How a tween's progress (0..1 of its time) maps to progress along its way.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

float ApplyEase(Ease ease, float t);

} // namespace Engine
