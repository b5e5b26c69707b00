/*
 * Sends cloud requests over real HTTP to a server on the loopback address and checks what is
 * posted and what reaches the callbacks. A request is made, its answer and failure callbacks are
 * handed over, and game frames are run until one of them has been called. The fixture binds one
 * CloudController to the server's addresses, and requests find it through the controller's shared
 * instance. The cases cover good and malformed answers, broken and silent connections, both
 * queues, and addresses that must be refused.
 */
#include "engine/scene/Scene.h"
#include "platform/desktop/CurlHttp.h"
#include "services/ServiceTest.h"
#include "services/dormant/cloud/CloudServiceRequests.h"
#include "support/LoopbackServer.h"

namespace zorvane::Cloud {
namespace {

using testing::Contains;
using testing::Optional;
using testing::Pair;
using Manner = LoopbackServer::Manner;

/// A request of the plain kind, to the base address.
class PingRequest : public CloudUnauthenticatedRequest<CloudResponse> {
public:
    // Tests change this to send the same request through another queue.
    RequestType type = RequestType::QueueAnonymous;

    std::string uri() const override { return "/ping"; }
    RequestType requestType() const override { return type; }
    Json requestBody() const override { return {{"n", 1}}; }
};

class CloudTest : public ServiceTest {
protected:
    CloudTest() {
        // Has to be chosen before Start, which builds the game from these options.
        options.Platform.MakeHttp = MakeCurlHttp;
        MDebug::Enable = true;
        Start();
        game->app.GetScene().Root().AddChild("Cloud").Add<CloudController>(
            CloudController::Settings{server.Url("/base"), server.Url("/feedback/"), server.Url("/where")});
    }
    // The flag is static and would otherwise stay on for the tests that follow.
    ~CloudTest() override { MDebug::Enable = false; }

    /// Frames of a fiftieth of a second, until `done`.
    bool Until(const std::function<bool()>& done) {
        // The answer arrives in real time but is handed over by a frame, so each poll runs one.
        return PollUntil(done, [this] { game->app.Frame(0.02f); });
    }

    LoopbackServer server;
};

TEST_F(CloudTest, AFeedbackIsPostedAsJsonAndItsAnswerRead) {
    server.Answer("/feedback/api/feedback",
                  {201,
                   R"({"message":"thanks","errorMessage":"{\"message\":\"stale\",\"code\":\"401\"}"})",
                   {{"STATUS", "HTTP/1.1 201 Created"}}});
    auto request = CloudController::getRequest<CloudFeedbackRequest>();
    request.data = {.Email = "a@b.c",
                    .Rating = 4,
                    .Feedback = "Fun",
                    .OS = "Android",
                    .OSVersion = "14",
                    .Device = "not sent",
                    .TimeStamp = "t",
                    .Country = "FR",
                    .PackageName = "p",
                    .ProjectName = "z"};
    std::optional<CloudResponse> answer;
    request.sendRequest([&](CloudResponse& response) { answer = response; }, [](CloudError&) { FAIL(); });
    ASSERT_TRUE(Until([&] { return answer.has_value(); }));

    const auto posted = server.Requests("/feedback/api/feedback").at(0);
    EXPECT_EQ(posted.Method, "POST");
    EXPECT_THAT(posted.Headers, Contains(Pair("Content-Type", "application/json")));
    const DeviceFacts& device = game->platform.device.Facts();
    // Compared as text, so the order of the keys counts as well. Doubled braces stand for single
    // ones in the format. The device given above is replaced by the real model, and the version is
    // filled in too.
    EXPECT_EQ(posted.Body, fmt::format(R"({{"email":"a@b.c","rating":4,"feedback":"Fun","os":"Android",)"
                                       R"("osVersion":"14","device":"{}","version":"{}","timestamp":"t",)"
                                       R"("country":"FR","packageName":"p","projectName":"z"}})",
                                       device.Model, device.AppVersion));
    EXPECT_THAT(answer->responseCode, Optional(std::string("201")));
    EXPECT_EQ(answer->responseMessage, "thanks");
    ASSERT_TRUE(answer->responseErrorMessage);
    EXPECT_EQ(answer->responseErrorMessage->message, "stale");
    EXPECT_EQ(answer->responseErrorMessage->code, CloudCode::AUTHENTICATION_INVALID_ACCESS_TOKEN);
    EXPECT_TRUE(log.Has("[Cloud] Refreshing access token"));
    EXPECT_FALSE(CloudController::Instance->isActive());
}

TEST_F(CloudTest, AnErrorStatusIsStillAnAnswerForTheCallerToRead) {
    // Valid JSON that isn't an object, such as [1,2], gives no data, just like text that isn't
    // JSON. The last two rows do have data, but a code that is no number and an error that is no
    // string leave the error message empty.
    const struct {
        int status;
        std::string body;
        std::optional<std::string> code;
        bool hasData;
        bool hasErrorMessage;
    } cases[] = {
        {500, R"({"errorMessage":"{\"message\":\"down\",\"code\":\"7\"}"})", "500", true, true},
        {404, "not json", "404", false, false},
        {200, "[1,2]", "200", false, false},
        {200, R"({"errorMessage":"{\"code\":\"seven\"}"})", "200", true, false},
        {200, R"({"errorMessage":12})", "200", true, false},
    };
    for (const auto& c : cases) {
        server.Answer("/base/ping", {c.status, c.body});
        std::optional<CloudResponse> answer;
        CloudController::getRequest<PingRequest>().sendRequest(
            [&](CloudResponse& response) { answer = response; }, [](CloudError&) { FAIL(); });
        ASSERT_TRUE(Until([&] { return answer.has_value(); })) << c.body;
        EXPECT_EQ(answer->responseCode, c.code) << c.body;
        EXPECT_EQ(answer->responseRaw, c.body);
        EXPECT_EQ(answer->responseData.has_value(), c.hasData) << c.body;
        EXPECT_EQ(answer->responseErrorMessage.has_value(), c.hasErrorMessage) << c.body;
    }
    // One for the code "seven" and one for the error 12.
    EXPECT_EQ(log.Count("[Cloud] Cannot parse errorMessage"), 2);
    EXPECT_EQ(server.Requests("/base/ping").at(0).Body, R"({"n":1})");
}

TEST_F(CloudTest, ABrokenConnectionFailsAndSilenceTimesOutAfterAMinute) {
    server.Answer("/base/ping", {.Body = R"({"message":"half)", .How = Manner::Dropped});
    std::optional<CloudError> error;
    auto request = CloudController::getRequest<PingRequest>();
    request.sendRequest([](CloudResponse&) { FAIL(); }, [&](CloudError& failed) { error = failed; });
    ASSERT_TRUE(Until([&] { return error.has_value(); }));
    EXPECT_FALSE(error->responseError.empty());
    // 444 is kept for the time-out below, so a dropped connection can be told from silence.
    EXPECT_NE(error->responseErrorCode, "444");

    server.Answer("/base/ping", {.Body = "{}", .How = Manner::Held});
    error.reset();
    // The same object is sent a second time, now through the other kind of sending.
    request.type = RequestType::SendAnonymous;
    request.sendRequest([](CloudResponse&) { FAIL(); }, [&](CloudError& failed) { error = failed; });
    // Polls without running frames, so no game time passes before the server has the request.
    ASSERT_TRUE(PollUntil([&] { return server.Requests("/base/ping").size() == 2; }));
    game->app.GetScene().Time.Scale = 0;
    // 295 frames of 0.2 seconds make 59 seconds, just short of the limit. The ten frames after
    // them reach at most 61, so the time-out has to fall between the two. Scaled time stands still
    // throughout.
    for (int i = 0; i < 59 * 5; ++i) game->app.Frame(0.2f);
    EXPECT_FALSE(error);
    EXPECT_TRUE(CloudController::Instance->isActive());
    for (int i = 0; i < 10 && !error; ++i) game->app.Frame(0.2f);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->responseErrorCode, "444");
    EXPECT_EQ(error->responseError, "Request timed out.");
    EXPECT_EQ(error->responseMessage, "Request timed out.");
    EXPECT_EQ(error->responseRaw, "{}");
    EXPECT_FALSE(CloudController::Instance->isActive());
}

TEST_F(CloudTest, TheCountryIsReadWhereTheAnswerHasIt) {
    const std::pair<std::string, std::pair<std::string, std::string>> cases[] = {
        {R"({"countryCode":"NZ","country":"New Zealand"})", {"NZ", "New Zealand"}},
        {R"({"country":"Chad"})", {"", "Chad"}},
        {R"(["NZ"])", {"", ""}},
    };
    for (const auto& [body, expected] : cases) {
        server.Answer("/where", {200, body});
        std::optional<CloudGetCountryResponse> answer;
        CloudGetCountryRequest request;  // not made by the controller: it finds the one there is
        request.sendRequest([&](CloudGetCountryResponse& response) { answer = response; },
                            [](CloudError&) { FAIL(); });
        ASSERT_TRUE(Until([&] { return answer.has_value(); }));
        EXPECT_EQ(std::pair(answer->IsoCountryCode, answer->CountryName), expected);
    }
    // One line for each of the three requests, as none was given a controller.
    EXPECT_EQ(log.Count("Request did not have a controller"), 3);
    // A request with nothing to say still posts an empty object.
    EXPECT_EQ(server.Requests("/where").at(0).Body, "{}");
}

TEST_F(CloudTest, BothQueuesSendAtOnceWithinTheirBudget) {
    server.Answer("/base/ping", {200, "{}"});
    int answers = 0;
    for (const RequestType type : {RequestType::QueueAuthenticated, RequestType::SendAuthenticated,
                                   RequestType::QueueAnonymous, RequestType::SendAnonymous}) {
        auto request = CloudController::getRequest<PingRequest>();
        request.type = type;
        // No failure callback is given. A failed request would leave the count below four, and the
        // wait below would report it.
        request.sendRequest([&](CloudResponse&) { ++answers; }, {});
    }
    CloudController::Instance->startProcessingQueue();
    ASSERT_TRUE(Until([&] { return answers == 4; }));
    // The authenticated and the anonymous queue each handle one priority and one regular item, so
    // each line is logged twice.
    EXPECT_EQ(log.Count("[Cloud] Processing priority queue [1 / 1] itemsToProcess: 1"), 2);
    EXPECT_EQ(log.Count("[Cloud] Processing regular queue [1 / 1] itemsToProcess: 1"), 2);
}

TEST_F(CloudTest, OnlyTheWebIsAskedAndOnlyWithAGoodCertificate) {
    LoopbackServer selfSigned(LoopbackServer::Security::SelfSigned);
    selfSigned.Answer("/where", {200, R"({"countryCode":"NZ"})"});
    // The first address fails on its certificate. The other two use schemes that curl itself can
    // speak, so the refusal has to be asked for.
    const std::string places[] = {selfSigned.Url("/where"), "file:///etc/hostname", "ftp://127.0.0.1/where"};
    for (const std::string& place : places) {
        SceneObject& other = game->app.GetScene().Root().AddChild("Elsewhere");
        // The fixture's controller is still there, but the requests now go through this newer one
        // with its own country address.
        other.Add<CloudController>(CloudController::Settings{.CountryURL = place});
        std::optional<CloudError> error;
        CloudController::getRequest<CloudGetCountryRequest>().sendRequest(
            [](CloudGetCountryResponse&) { FAIL(); }, [&](CloudError& failed) { error = failed; });
        ASSERT_TRUE(Until([&] { return error.has_value(); })) << place;
        EXPECT_FALSE(error->responseError.empty()) << place;
        other.Destroy();
        // Destroy needs a frame to take effect, and this one must be gone before the next round
        // adds another.
        game->app.Frame(0);
    }
    // The connection ends at the certificate, before any request is sent over it.
    EXPECT_TRUE(selfSigned.Requests("/where").empty());
}

}  // namespace
}  // namespace zorvane::Cloud
