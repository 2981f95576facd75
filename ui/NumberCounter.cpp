#include "ui/NumberCounter.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/services/NumberCulture.h"

#include <cmath>

void NumberCounter::OnCreated() {
    Text = GetGameObject().GetComponent<Engine::UI::Text>();
}

void NumberCounter::SetValue(int value) {
    UpdateText(value);
    _value = value;
}

void NumberCounter::UpdateText(int newValue) {
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info("Update Text");
    if (CountingRoutine && newValue == _value) {
        // The running count already heads there: stopping it would leave
        // the label stuck on a number between.
        return;
    }
    StopRoutine(CountingRoutine);
    CountingRoutine = StartRoutine(CountText(newValue));
}

Engine::Routine NumberCounter::CountText(int newValue) {
    if (CountFPS <= 0 || Duration <= 0.0f) {
        Write(newValue);
        co_return;
    }
    const float wait = 1.0f / static_cast<float>(CountFPS);
    // In 64 bits: the span between two 32-bit values may not fit in 32.
    std::int64_t current = _value;
    const std::int64_t diff = newValue - current;
    const float a = static_cast<float>(diff) / (static_cast<float>(CountFPS) * Duration);
    const auto step = static_cast<std::int64_t>(diff < 0 ? std::floor(a) : std::ceil(a));
    if (current < newValue) {
        while (current < newValue) {
            current = std::min<std::int64_t>(current + step, newValue);
            Write(current);
            co_await Engine::WaitForSeconds{wait};
        }
    } else if (current > newValue) {
        while (current > newValue) {
            current = std::max<std::int64_t>(current + step, newValue);
            Write(current);
            co_await Engine::WaitForSeconds{wait};
        }
    }
}

void NumberCounter::Write(std::int64_t value) {
    if (Text) {
        Text->text = Services::FormatNumber(value, NumberFormat, Services::NumberCulture::OfScreen(*this));
    }
}
