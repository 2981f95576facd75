/*
 * Keeps a single play record under one key: each Keep overwrites the last, and Credit deletes it
 * once paid. CreditLeftover joins Load and Credit, so a second call finds nothing to pay.
 */
#include "economy/History/PendingPlay.h"

#include "economy/DataStorage.h"
#include "economy/Economics/CurrencyManager.h"
#include "economy/History/PlayHistory.h"
#include "platform/engine/Log.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <string>

namespace Game::Mechanics::History {

void PendingPlay::Keep(const PlayRecord& play, std::string& text) {
    WritePlayRecord(play, text);
    DataStorage::SetStringSoon(PENDING_PLAY_KEY, text);
}

std::optional<PlayRecord> PendingPlay::Load() {
    if (!DataStorage::HasKey(PENDING_PLAY_KEY)) {
        return std::nullopt;
    }
    // Text that is no JSON parses to a discarded value instead of throwing, and PlayRecordFromJson
    // turns that into an Error, so broken text and bad fields end in the same branch.
    Services::Result<PlayRecord> play =
        PlayRecordFromJson(nlohmann::json::parse(DataStorage::GetString(PENDING_PLAY_KEY), nullptr, false));
    if (!play) {
        Engine::Log::Error("The play under way that the game kept is no play: it is dropped");
        DataStorage::DeleteKey(PENDING_PLAY_KEY);
        return std::nullopt;
    }
    return std::move(*play);
}

void PendingPlay::Credit(float coins, const std::optional<PlayRecord>& play) {
    using Economics::CurrencyManager;
    using Economics::CurrencyTag;
    // Must stand before the wallet, history and key changes and live until the return, as its
    // scope is what joins them.
    const DataStorage::Together together;
    if (Economics::CurrencyWallet* wallet =
            CurrencyManager::Instance() ? (*CurrencyManager::Instance())[CurrencyTag::Coin] : nullptr) {
        wallet->AddValue(coins);
    } else {
        Engine::Log::Error("No coin wallet to credit " + std::to_string(static_cast<long long>(coins)) + " coins to");
    }
    if (play) {
        PlayHistory::Add(*play);
    }
    DataStorage::DeleteKey(PENDING_PLAY_KEY);
}

void PendingPlay::CreditLeftover() {
    // Asked before Load, because Load itself deletes a record it cannot read.
    if (!DataStorage::Saves()) {
        return;
    }
    const std::optional<PlayRecord> play = Load();
    if (!play) {
        return;
    }
    Engine::Log::Info("The last game ended during a play, before its coins were credited: its " +
                      std::to_string(play->coins) + " coins are credited now");
    Credit(static_cast<float>(play->coins), play);
}

} // namespace Game::Mechanics::History
