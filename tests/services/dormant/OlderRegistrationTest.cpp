/*
 * Runs the registration service against a loopback HTTP server and checks when it posts, what it
 * posts and what it makes of the answers. Begin starts a game, configures and adds the service,
 * and collects its events in one list. A test then raises a game event and steps frames until the
 * worker is done. Preferences outlast a second Begin, which is how the tests show what is
 * remembered between runs. The server lives as long as the test, so its request counts add up over
 * all runs.
 */
#include "engine/scene/Scene.h"
#include "platform/desktop/CurlHttp.h"
#include "services/ServiceTest.h"
#include "services/core/ServiceDef.h"
#include "services/core/ServiceEvents.h"
#include "services/core/ServiceManager.h"
#include "services/dormant/backend/VGSWorker.h"
#include "services/dormant/backend/VeltraGameService.h"
#include "support/LoopbackServer.h"

namespace zorvane::Services {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Pair;
using Manner = LoopbackServer::Manner;

constexpr const char* Users = "/v/api/v1/users";
constexpr const char* Welcome = R"({"success":true,"result":{"veltra_id":"u-1"}})";

class OlderRegistrationTest : public ServiceTest {
protected:
    // Start builds the game from the options, so the real HTTP client has to be chosen before it.
    OlderRegistrationTest() { options.Platform.MakeHttp = MakeCurlHttp; }

    /// Starts the game and switches the service on in it, with the advertising id it has been told.
    void Begin() {
        Start();
        ServiceDef& def = *Locator().ServiceDef;
        def.UseVeltraGameService = true;
        // The service appends the rest of the path to this: "/v/" and "api/v1/users" together make
        // Users, the path the server answers.
        def.VGSAPIUrl = server.Url("/v/");
        def.VGSProjectID = "p-7";
        def.VGSUsername = "Zoë";
        def.VGSPassword = "sesame";
        Locator().ServiceMgr->Add(std::make_unique<VeltraGameService>());
        // A test may call Begin twice. What the earlier run reported and the handlers bound to it
        // go first, so the list speaks of this run alone.
        heard.clear();
        subscriptions = {};
        subscriptions.Add(Service().OnVGSuccess, [this](std::string_view id) { heard.emplace_back(id); });
        subscriptions.Add(Service().OnVGSError,
                          [this](std::string_view error) { heard.emplace_back(error); });
        // The prefix tells a missing advertising id from a failed registration, as both land in
        // the same list.
        subscriptions.Add(Service().OnVGSGetAdsIDError, [this](std::string_view error) {
            heard.push_back("no id: " + std::string(error));
        });
        // A refused advertising id is reported during this frame. The handlers are in place by
        // then, so a test can check the list straight after Begin.
        game->Step();
    }

    static ServiceEvents& Service() { return *Locator().ServiceE; }

    /// Runs frames until the worker has posted `requests` in all and has its answer.
    bool Answered(std::size_t requests) {
        return PollUntil([&] { return server.Requests(Users).size() >= requests && !Busy(); },
                         [&] { game->Step(); });
    }

    // The worker's object is gone after a success, so a missing object or component counts as
    // idle.
    bool Busy() const {
        const SceneObject* worker = game->app.GetScene().Root().Find("VGSWorker");
        return worker && worker->Get<VGSWorker>() && worker->Get<VGSWorker>()->IsCreatingUser();
    }

    std::size_t Asked() const { return server.Requests(Users).size(); }

    LoopbackServer server;
    Subscriptions subscriptions;
    std::vector<std::string> heard;
};

TEST_F(OlderRegistrationTest, CreatesThePlayerOnceAtTheEndOfAMatch) {
    server.Answer(Users, {200, Welcome});
    Begin();
    // Both ends come before a frame is run, so the second meets a registration that is still under
    // way.
    Service().OnLevelEnd.Raise(1);
    Service().OnLevelEnd.Raise(1);
    ASSERT_TRUE(Answered(1));
    game->Step(3);
    EXPECT_EQ(Asked(), 1) << "a second end while the first is posted asks nothing";
    EXPECT_THAT(heard, testing::ElementsAre("u-1"));

    const auto request = server.Requests(Users).at(0);
    EXPECT_EQ(request.Method, "POST");
    EXPECT_THAT(request.Headers, Contains(Pair("Content-Type", "application/json")));
    // Basic authorization encodes user, colon and password. The two closing signs of padding mean
    // a length of one over a multiple of three, here ten bytes, so the ë is sent as one byte;
    // UTF-8 would make it eleven.
    EXPECT_THAT(request.Headers, Contains(Pair("AUTHORIZATION", "Basic Wm/rOnNlc2FtZQ==")));
    EXPECT_EQ(
        request.Body,
        R"({"m_platform":2,"ios_idfa":"","ios_idfv":"","android_advertising_id":)"
        R"("00000000-0000-4000-8000-000000000001","email":"","fb_id":"","phone_number":"","project_id":"p-7"})");
    // This mark is what later runs go by. It is written only for an answer that holds an id, as
    // the last test shows.
    EXPECT_EQ(Prefs().GetInt(VeltraGameService::KeyInitialCreated), 1);
    EXPECT_FALSE(game->app.GetScene().Root().Find("VGSWorker"));

    Service().OnLevelEnd.Raise(2);
    Begin();
    Service().OnLevelEnd.Raise(1);
    game->Step(10);
    EXPECT_EQ(Asked(), 1) << "nor does the next run, with the same id";
}

TEST_F(OlderRegistrationTest, AHiddenIdKeepsTheSavedOneAndASocialSignInAsksAgain) {
    options.Prefs = {{std::string(VeltraGameService::KeyInitialCreated), 1}};
    options.Platform.DeviceSays.Advertising.TrackingEnabled = false;
    server.Answer(Users, {200, Welcome});
    // This first start only opens the preferences, so that the saved id is there when Begin starts
    // the game again and adds the service.
    Start();
    Prefs().SetString(VeltraGameService::KeySavedIDFA, "saved-id");
    Begin();
    Service().OnLevelEnd.Raise(1);
    game->Step(10);
    EXPECT_EQ(Asked(), 0);

    // The service asks for the social id through this event, so it needs a handler before the
    // sign-in is raised.
    const Subscription social = Service().GetSocialUserID.Subscribe([] { return std::string("fb-9"); });
    Service().OnSocialLoginSucceeded.Raise("fb-9", "token");
    ASSERT_TRUE(Answered(1));
    EXPECT_THAT(server.Requests(Users).at(0).Body, HasSubstr(R"("android_advertising_id":"saved-id")"));
    EXPECT_THAT(server.Requests(Users).at(0).Body, HasSubstr(R"("fb_id":"fb-9")"));
    // Neither the id already registered nor an empty one leads to another request.
    Service().OnSocialLoginSucceeded.Raise("fb-9", "token");
    Service().OnSocialLoginSucceeded.Raise("", "token");
    game->Step(10);
    EXPECT_EQ(Asked(), 1);

    options.Platform.DeviceSays.Advertising.Error = "refused";
    Begin();
    EXPECT_THAT(heard, testing::ElementsAre("no id: refused"));
}

// After each of these answers the player still counts as not created, so the next match end asks
// again. That is why case i waits for i + 1 requests. An error code is passed on only if it is
// text: "E7" appears in the message, the number 7 leaves the place blank. Answers that can't be
// read, and a dropped connection, raise no event.
TEST_F(OlderRegistrationTest, AnAnswerWithoutAnIdCreatesNoOne) {
    const struct {
        LoopbackServer::Reply reply;
        std::vector<std::string> heard;
    } cases[] = {
        {{500, R"({"err":{"err_code":"E7","message":"bad"}})"}, {"error_code:E7-message:bad"}},
        {{200, R"({"success":false,"err":{"err_code":7,"message":"bad"}})"}, {"error_code:-message:bad"}},
        {{200, "<html>"}, {}},
        {{200, R"({"success":true,"result":"u-1"})"}, {}},
        {{.Body = Welcome, .How = Manner::Dropped}, {}},
    };
    Begin();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        server.Answer(Users, cases[i].reply);
        heard.clear();
        Service().OnLevelEnd.Raise(1);
        ASSERT_TRUE(Answered(i + 1)) << i;
        game->Step(2);
        EXPECT_EQ(heard, cases[i].heard) << i;
        EXPECT_FALSE(Prefs().HasKey(VeltraGameService::KeyInitialCreated)) << i;
    }

    // Offline, a match end posts nothing, so the count stays at the five cases above.
    game->platform.device.Says.Online = false;
    Service().OnLevelEnd.Raise(1);
    game->Step(10);
    EXPECT_EQ(Asked(), std::size(cases));
}

}  // namespace
}  // namespace zorvane::Services
