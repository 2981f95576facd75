#pragma once

#include "economy/Economics/CurrencyWallet.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/NumberCounter.h"

namespace Game::UI {

/// Shows the coin balance on a label and follows its every change while
/// enabled: through the counter when one is set (counting from the old
/// balance to the new one), otherwise written at once. Each enabling shows
/// the balance afresh, uncounted, as the float it is kept as
/// (Services::FormatFloat: no group separators, an exponent from ten
/// million on); the counted numbers are whole and grouped.
class CurrencyDisplay final : public Engine::Component {
public:
    // Authored.
    Engine::Ref<Engine::UI::Text> currencyAmountText;
    /// Optional.
    Engine::Ref<NumberCounter> counter;

    void CurrencyDisplay_OnValueChanged(Mechanics::Economics::CurrencyWallet& sender, float e);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Engine::Ref<Mechanics::Economics::CurrencyWallet> followed;
};

} // namespace Game::UI
