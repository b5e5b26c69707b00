/*
 * Shows a consent notice on the first frame unless a stored 1 says it was accepted.
 */
#include "screens/popups/PrivacyPolicy.h"

#include "platform/Preferences.h"
#include "screens/stack/SceneTemplate.h"
#include "screens/stack/UIManager.h"

namespace zorvane {

void PrivacyPolicy::OnFirstFrame() {
    Preferences& prefs = *Global::Instance->Prefs;
    if (prefs.GetInt(KEY_PRIVACY_POLICY) == 1) return Object().Destroy();

    SceneInfo notice = SceneTemplate::PrivacyPolicy;
    // Set on a copy, so the shared template stays without a callback.
    notice.OnOkClick = [&prefs] { prefs.SetInt(KEY_PRIVACY_POLICY, 1); };
    Global::Instance->UIMgr->PushScene(notice);
}

}  // namespace zorvane
