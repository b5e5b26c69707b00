/*
 * Fills the service settings from data/services.json and adds the service components beneath the
 * stage. The settings are loaded first, so they are in place when the components are created.
 */
#include "app/assembly/Assembly.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "services/core/ServiceDef.h"
#include "services/leaderboard/Leaderboard.h"
#include "services/tracking/TrackingManager.h"
#include "shell/Global.h"

namespace zorvane {
namespace {

// The two switches are handed over together with their present values, while the texts are
// assigned outright, whatever the fields held before.
void load(ServiceDef& def, const DataNode& data) {
    data.Override("UseLocalNotification", def.UseLocalNotification);
    data.Override("UseVeltraGameService", def.UseVeltraGameService);
    def.LeaderboardID = data["LeaderboardID"].Text();
    def.VGSAPIUrl = data["VGSAPIUrl"].Text();
    def.VGSProjectID = data["VGSProjectID"].Text();
    def.VGSUsername = data["VGSUsername"].Text();
    def.VGSPassword = data["VGSPassword"].Text();
}

}  // namespace

void AssembleServices(SceneObject& stage) {
    load(*Global::Instance->ServiceDef, stage.GetScene().GetAssets().ReadData("data/services.json"));
    stage.AddChild("Leaderboard").Add<Leaderboard>();
    stage.AddChild("TrackingManager").Add<TrackingManager>();
    stage.AddChild("UserPropertySetHelper").Add<UserPropertySetHelper>();
}

}  // namespace zorvane
