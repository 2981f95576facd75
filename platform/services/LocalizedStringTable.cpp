/*
 * Looks the localization up at each call through the scene of `user` and passes on its own future;
 * without one the caller still gets a future, one that has already failed.
 */
#include "platform/services/LocalizedStringTable.h"

#include "platform/engine/Log.h"
#include "platform/services/Localization.h"
#include "platform/services/ScreenServices.h"

namespace Services {

Engine::Future<StringTableRef> LocalizedStringTable::GetTable(const Engine::Component& user) const {
    if (const Engine::Ref<Localization> localization = ScreenService<Localization>(user)) {
        return localization->GetTable();
    }
    Engine::Log::Error("Localization: no localization service; texts stay as authored");
    Engine::Promise<StringTableRef> none;
    none.SetError("no localization service");
    return none.GetFuture();
}

} // namespace Services
