/*
 * Looks the running platform up once, at creation, and switches the object off when the authored
 * list lacks it.
 */
#include "ui/ShowOnlyTargetPlatform.h"

#include "platform/engine/GameObject.h"
#include "platform/services/CurrentPlatform.h"

#include <algorithm>

void ShowOnlyTargetPlatform::OnCreated() {
    const Services::RuntimePlatform running = Services::CurrentPlatform();
    if (std::find(targetPlatforms.begin(), targetPlatforms.end(), running) == targetPlatforms.end()) {
        GetGameObject().SetActive(false);
    }
}
