#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>

/// Turns the label on its own object into a counter: a new whole number is
/// counted to step by step, about CountFPS steps a second for Duration
/// seconds, instead of jumping. Every written number is formatted with
/// NumberFormat in the interface language's number culture ("N0": digits in
/// groups, "1,600" in English, "1.600" in German).
///
/// One count at most runs: a new value stops it where it stood and counts
/// on from the previous target; the value it already heads to leaves it
/// running. Deactivating the object stops a count too;
/// the label then keeps its last written number.
class NumberCounter final : public Engine::Component {
public:
    /// The label written to; taken from this object when the counter is created.
    Engine::Ref<Engine::UI::Text> Text;
    /// Counting steps per second; with Duration, must be positive (otherwise
    /// a new value is written at once, uncounted).
    int CountFPS = 30;
    /// Seconds a count is meant to last.
    float Duration = 1.0f;
    std::string NumberFormat = "N0";

    int Value() const { return _value; }
    /// Counts the label from the current value to `value`.
    void SetValue(int value);
    /// Changes what the next count starts from; the label stays as it is.
    void SetValueNoUpdate(int value) { _value = value; }

protected:
    void OnCreated() override;

private:
    void UpdateText(int newValue);
    Engine::Routine CountText(int newValue);
    void Write(std::int64_t value);

    int _value = 0;
    Engine::RoutineHandle CountingRoutine;
};
