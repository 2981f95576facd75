#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/InputField.h"
#include "ui/NumberCounter.h"

/// Feeds a counter from a text field: SetValue (bound to a control) counts
/// the counter to the whole number typed, and ignores anything else.
class NumberCounterUpdater final : public Engine::Component {
public:
    // Authored.
    Engine::Ref<::NumberCounter> NumberCounter;
    Engine::Ref<Engine::UI::InputField> InputField;

    /// The field's text as a 32-bit whole number (spaces around it and a
    /// leading sign allowed) becomes the counter's value; any other text
    /// changes nothing.
    void SetValue();
};
