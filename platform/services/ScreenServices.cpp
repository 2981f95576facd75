#include "platform/services/ScreenServices.h"

#include "platform/engine/Container.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/Platform.h"
#include "platform/services/ShareSheet.h"

namespace Services {
namespace {

template <class Interface>
void BindProvided(Engine::Container& container) {
    if (const Engine::Ref<Interface> provided = Platform::Reference<Interface>()) {
        container.BindReference(provided);
    }
}

} // namespace

void BindScreenServices(Engine::Container& container) {
    BindProvided<ShareSheet>(container);
    BindProvided<LinkOpener>(container);
}

} // namespace Services
