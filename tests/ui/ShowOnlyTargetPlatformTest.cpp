/*
 * Creates an object with a platform filter on a pretended platform and checks whether it is still
 * active afterwards.
 */
#include "ui/ShowOnlyTargetPlatform.h"

#include "platform/engine/Template.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/headless/MemoryStringTableSource.h"
#include "tests/support/WorldFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Services::RuntimePlatform;

// A list of target platforms, the platform the device reports, and whether the object must stay
// active there.
struct PlatformCase {
    const char* name;
    std::vector<RuntimePlatform> targets;
    RuntimePlatform running;
    bool shown;
};

class ShowOnlyTargetPlatformTest : public Testing::WorldFixture, public ::testing::WithParamInterface<PlatformCase> {
protected:
    Engine::Headless::HeadlessServices services{std::make_unique<Engine::Headless::MemoryStringTableSource>()};
};

TEST_P(ShowOnlyTargetPlatformTest, TheObjectStaysOnlyOnTheListedPlatforms) {
    // Set before the object is created, because the filter has decided by the time Instantiate
    // returns.
    services.device.platform = GetParam().running;
    const Engine::Template<ShowOnlyTargetPlatform> recipe(
        "apple button", [](Engine::World& w, Engine::Transform*) -> ShowOnlyTargetPlatform& {
            auto& filter = w.CreateObject("apple button").AddComponent<ShowOnlyTargetPlatform>();
            // The list is filled inside the recipe, so that the filter finds it when it decides.
            // GetParam is static, which is why the lambda needs no capture.
            filter.targetPlatforms = GetParam().targets;
            return filter;
        });
    const ShowOnlyTargetPlatform& filter = world.Instantiate(recipe, nullptr);
    EXPECT_EQ(filter.GetGameObject().ActiveSelf(), GetParam().shown);
}

// One matching entry is enough, as the Mac case shows with the second of its two. An empty list
// matches no platform, so it hides the object and does not mean "everywhere".
INSTANTIATE_TEST_SUITE_P(
    Lists, ShowOnlyTargetPlatformTest,
    ::testing::Values(
        PlatformCase{"iPhoneOnIPhone", {RuntimePlatform::IPhonePlayer}, RuntimePlatform::IPhonePlayer, true},
        PlatformCase{"iPhoneOnAndroid", {RuntimePlatform::IPhonePlayer}, RuntimePlatform::Android, false},
        PlatformCase{"AppleDevicesOnMac",
                     {RuntimePlatform::IPhonePlayer, RuntimePlatform::OSXPlayer},
                     RuntimePlatform::OSXPlayer,
                     true},
        PlatformCase{"EmptyList", {}, RuntimePlatform::Android, false}),
    [](const ::testing::TestParamInfo<PlatformCase>& param) { return std::string(param.param.name); });

} // namespace
