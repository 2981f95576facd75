/*
 * Takes a snapshot of an engine world and of the process's memory, counting afresh on each call.
 * Objects and components come from a walk down the tree from the root objects, running work from
 * the world's own counters, and handlers from a search for each component type that has events.
 * The memory figures rely on Linux's /proc and, without AddressSanitizer, on glibc's mallinfo2.
 */
#include "tests/soak/WorldCensus.h"

#include "ads/GlobalAdsManager.h"
#include "ads/IRewardAd.h"
#include "ads/UI/WatchRewardAdButton.h"
#include "ads/UMPRequestManager.h"
#include "economy/Economics/CurrencyWallet.h"
#include "economy/Vibration/VibrateController.h"
#include "gameplay/CatchableObject.h"
#include "gameplay/CatchablesPopulationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "ui/Menu/LevelChoose/LevelBanner.h"
#include "ui/PopUps/LevelSettingsPopUp.h"
#include "ui/PopUps/PausePopUp.h"

#include <cstddef>
#include <fstream>
#include <malloc.h>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// Declared by hand, which spares the sanitizer's header; its runtime supplies the function.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Testing::Soak {
namespace {

// T is named by the caller and Count deduced from the lambda, which returns the share of a single
// component.
template <class T, class Count>
long Sum(const Engine::World& world, Count count) {
    std::vector<T*> found;
    world.FindComponents(found);
    long sum = 0;
    for (T* component : found) {
        sum += count(*component);
    }
    return sum;
}

template <class UiEvent>
int Both(const UiEvent& event) {
    return event.AttachedCount() + event.AuthoredCount();
}

// The types and their events are listed by hand: handlers piling up on an event that is not named
// here would go unnoticed, so a new event needs its own term. The vibration event is static and
// belongs to no component, so it is added once, outside the searches.
long Handlers(const Engine::World& world) {
    using namespace Game::Mechanics;
    using namespace Game::UI;
    return Sum<Engine::UI::Button>(world, [](auto& c) { return Both(c.onClick); }) +
           Sum<Engine::UI::Slider>(world, [](auto& c) { return Both(c.onValueChanged); }) +
           Sum<Engine::UI::InputField>(world, [](auto& c) { return Both(c.onValueChanged) + Both(c.onEndEdit); }) +
           Sum<GamePlay::CatchableObject>(world, [](auto& c) { return c.OnCatched.HandlerCount(); }) +
           Sum<GamePlay::CatchablesPopulationManager>(
               world, [](auto& c) { return c.OnCachableSpawned.HandlerCount() + c.OnCatchableCaught.HandlerCount(); }) +
           Sum<PopUps::PausePopUp>(world,
                                   [](auto& c) { return c.OnUnpause.HandlerCount() + c.OnQuit.HandlerCount(); }) +
           Sum<PopUps::LevelSettingsPopUp>(
               world, [](auto& c) { return c.OnSubmit.HandlerCount() + c.OnClosed.HandlerCount(); }) +
           Sum<Menu::LevelChoose::LevelBanner>(world, [](auto& c) { return c.OnClicked.HandlerCount(); }) +
           Sum<Economics::CurrencyWallet>(world, [](auto& c) { return c.OnValueChanged.HandlerCount(); }) +
           Sum<Ads::UI::WatchRewardAdButton>(world, [](auto& c) { return c.OnRewardAdComplete.HandlerCount(); }) +
           Sum<Ads::GlobalAdsManager>(world, [](auto& c) { return c.OnAnyAdShown.HandlerCount(); }) +
           Sum<Ads::IRewardAd>(world, [](auto& c) { return c.OnAdLoaded().HandlerCount(); }) +
           Sum<Ads::UMPRequestManager>(world, [](auto& c) { return c.OnConsentGranted.HandlerCount(); }) +
           Vibration::VibrateController::OnUpdateVibrationState.HandlerCount();
}

// Counts the object itself, then goes down into its children: a root with two childless children
// makes three objects.
void CountTree(const Engine::Transform& transform, WorldCensus& census) {
    ++census.objects;
    census.components += static_cast<long>(transform.GetGameObject().Components().size());
    for (const Engine::Transform* child : transform.Children()) {
        CountTree(*child, census);
    }
}

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    // The first two fields are the total and the resident size, in pages; the first is read only
    // to get past it. If the file cannot be read, the result is 0.
    statm >> pages >> resident;
    // Dividing the page size first gives KiB per page: 1024 pages of 4096 bytes make 4096 KiB.
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

long HeapKiB() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 info = ::mallinfo2();
    // Large blocks are mapped on their own and counted in hblkhd, not in uordblks, so both are
    // needed for the heap in use.
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
#endif
}

} // namespace

WorldCensus WorldCensus::Of(Engine::World& world) {
    WorldCensus census;
    for (const Engine::GameObject* root : world.RootObjects()) {
        CountTree(root->GetTransform(), census);
    }
    census.routines = world.Routines().RunningCount();
    census.tweens = world.Tweens().RunningCount();
    census.handlers = Handlers(world);
    census.queued = static_cast<long>(world.MainThread().Size());
    // Memory is read after the handler count, whose temporary vectors have been released by then.
    census.residentKiB = ResidentKiB();
    census.heapKiB = HeapKiB();
    return census;
}

} // namespace Testing::Soak
