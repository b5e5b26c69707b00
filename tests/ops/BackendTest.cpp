/*
 * Tests user registration and feedback against a loopback server that can answer, drop the
 * connection or hold the answer back. Arrivals are awaited by polling, while time limits are
 * reached by moving the clock with Wait and LeaveFor. The server's record of requests and the
 * preferences outlive each Boot, which is how restarts and killed processes are played; the log
 * starts afresh with each Boot.
 */
#include "ops/OpsTest.h"
#include "ops/backend/FeedbackManager.h"

namespace zorvane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;
using testing::StartsWith;
using Manner = LoopbackServer::Manner;
using Reply = LoopbackServer::Reply;

constexpr const char* Users = "/v/api/v1/users";
constexpr const char* Welcome = R"({"success":true,"result":{"veltra_id":"u-1"}})";

class RegistrationTest : public OpsTest {
protected:
    RegistrationTest() {
        Set("VGS", "vgs_root_api", server.Url("/v"));
        Set("VGS", "lumora_project_id", "p-7");
        Set("VGS", "vgs_user_name", "Zoë€");
        Set("VGS", "vgs_password", "sesame");
        Set("VGS", "max_retry_count", "2");
    }

    bool untilRequests(std::size_t count) {
        return Until([&] { return server.Requests(Users).size() >= count; });
    }

    // Returns what follows the first '=' of a failure event, or an empty text if none came in
    // time. Entries it reads are gone from the outbox.
    std::string nextFailure() {
        std::string failure;
        Until([&] {
            for (const std::string& line : Sent(OutboxKind::Analytics)) {
                if (line.starts_with("VGS_RegisterUserFailed")) failure = line.substr(line.find('=') + 1);
            }
            return !failure.empty();
        });
        return failure;
    }

    int attempts() const { return log.Count("Registering user"); }

    LoopbackServer server;
};

TEST_F(RegistrationTest, RegistersOnceUntilTheIntervalHasPassed) {
    server.Answer(Users, {200, Welcome});
    Boot();
    ASSERT_TRUE(UntilLogged("Success with veltra id: u-1"));
    const auto request = server.Requests(Users).at(0);
    EXPECT_EQ(request.Method, "POST");
    EXPECT_THAT(request.Headers, Contains(Pair("Content-Type", "application/json")));
    EXPECT_THAT(request.Headers, Contains(Pair("AUTHORIZATION", "Basic Wm/rPzpzZXNhbWU=")));
    EXPECT_EQ(request.Body,
              R"({"m_platform":2,"email":"","fb_id":"","phone_number":"","project_id":"p-7","ios_idfa":"",)"
              R"("ios_idfv":"","android_advertising_id":"00000000-0000-4000-8000-000000000001"})");
    EXPECT_EQ(Prefs().GetString("VGSUserId"), "u-1");
    EXPECT_THAT(
        Sent(OutboxKind::Analytics),
        testing::IsSupersetOf({"SetUserId id=u-1", "crashes/SetUserId id=u-1", "VGS_RegisterUserSuccess"}));

    // The trailing slash must not change the path: the second request is found under Users again.
    Set("VGS", "vgs_root_api", server.Url("/v/"));
    options.DeviceSays.Advertising.Error = "refused";
    Boot();
    // 86000 seconds fall short of a day's 86400 and 87000 exceed it, so only the second return
    // registers again.
    LeaveFor(86000);
    EXPECT_EQ(attempts(), 0);
    LeaveFor(1000);
    ASSERT_TRUE(untilRequests(2));
    EXPECT_THAT(server.Requests(Users)[1].Body, HasSubstr(R"("android_advertising_id":"")"));
}

TEST_F(RegistrationTest, ABadAnswerIsReportedWithoutTheSecretsItQuotes) {
    // The password is masked where an answer quotes it, and a missing err_code counts as 0. The
    // 50,000 nested brackets must end as a parse failure instead of using up the stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"success":false,"err":{"err_code":7,"message":"bad"}})", "7_bad"},
        {R"({"success":false,"err":{"message":"not sesame"}})", "0_not ******"},
        {"<html>AUTHORIZATION: Basic Wm/rPzpzZXNhbWU=", "ParseJsonException"},
        {R"({"success":true})", "ParseJsonException"},
        {R"({"success":true,"result":{"veltra_id":null}})", "ParseJsonException"},
        {R"({"success":false,"err":3})", "ParseJsonException"},
        {std::string(50'000, '[') + std::string(50'000, ']'), "ParseJsonException"},
    };
    for (const auto& [answer, failure] : cases) {
        server.Answer(Users, {200, answer});
        Boot();
        EXPECT_EQ(nextFailure(), failure);
        EXPECT_FALSE(log.Has("sesame") || log.Has("Wm/rPzpzZXNhbWU=") || Prefs().HasKey("VGSUserId"));
    }
}

TEST_F(RegistrationTest, AFailedRequestIsRetriedQuietlyAFewTimes) {
    for (const Reply& reply : {Reply{503}, Reply{.How = Manner::Dropped}}) {
        server.Answer(Users, reply);
        Boot();
        ASSERT_TRUE(PollUntil([&] { return log.Has("No more chances to retry!"); }, [&] { Step(); }));
        // max_retry_count 2 means the first attempt and two retries. Online, these failures send
        // no VGS_ event; the offline test below shows when they do.
        EXPECT_EQ(attempts(), 3);
        EXPECT_THAT(Sent(OutboxKind::Analytics), Not(Contains(StartsWith("VGS_"))));
    }
}

TEST_F(RegistrationTest, SilenceTimesOutAndIsRetriedThreeSecondsLater) {
    server.Answer(Users, {.Body = Welcome, .How = Manner::Held});
    Boot();
    ASSERT_TRUE(untilRequests(1));
    // No timeout after 29 seconds, one by 32 and a second attempt by 33, which fits a limit of 30
    // and a pause of 3. The answer is changed before the retry goes out.
    Wait(29);
    EXPECT_FALSE(log.Has("timeout"));
    Wait(3);
    EXPECT_EQ(log.Count("Register user has been timeout!"), 1);
    EXPECT_EQ(attempts(), 1);
    server.Answer(Users, {200, Welcome});
    Wait(1);
    EXPECT_EQ(attempts(), 2);
    EXPECT_TRUE(UntilLogged("Success with"));
}

TEST_F(RegistrationTest, OfflineTheCauseIsReported) {
    const std::pair<Reply, const char*> cases[] = {{{500}, "HttpError_"},
                                                   {{.How = Manner::Dropped}, "NetworkError_"},
                                                   {{.How = Manner::Held}, "RequestTimeOut"}};
    for (const auto& [reply, cause] : cases) {
        server.Answer(Users, reply);
        Boot();
        // Going offline only after Boot lets the request go out first, so the cause reported is
        // that of a request that failed.
        Host().device.Says.Online = false;
        if (reply.How == Manner::Held) Wait(31);
        EXPECT_THAT(nextFailure(), StartsWith(cause));
    }
    // Coming back starts another attempt, which offline ends as NoInternet.
    LeaveFor(1);
    EXPECT_EQ(nextFailure(), "NoInternet");
}

class FeedbackTest : public OpsTest {
protected:
    FeedbackTest() { Set("Feedback", "api_endpoint", server.Url("/feedback")); }

    /// Returns once the server has it.
    void post(std::string_view message, const Reply& reply) {
        // The new arrival is recognised by the count taken before the post. A failed ASSERT leaves
        // only this helper, so the calling test goes on.
        server.Answer("/feedback", reply);
        const std::size_t before = received().size();
        Root().GetFeedbackManager()->PostFeedback("me@example.org", message, 2, "1.1.2");
        ASSERT_TRUE(PollUntil([&] { return received().size() > before; }));
    }

    std::vector<LoopbackServer::Request> received() const { return server.Requests("/feedback"); }
    std::string pending() const { return Prefs().GetString("PENDING_FEEDBACK"); }

    LoopbackServer server;
};

TEST_F(FeedbackTest, OnlyAFailureKeepsTheText) {
    // A 204 is logged as an error but not kept; a 500 and a dropped connection are. What is kept
    // is the whole request body, not just the message.
    const struct {
        Reply reply;
        const char* line;
        bool kept;
    } cases[] = {
        {{200}, "Send feedback finished!", false},
        {{204}, "Send feedback error with response code: 204", false},
        {{500}, "Cannot send feedback now: 500", true},
        {{.How = Manner::Dropped}, "Cannot send feedback now: Transferred", true},
    };
    Boot();
    for (const auto& [reply, line, kept] : cases) {
        post("\"Süß\"\n", reply);
        ASSERT_TRUE(UntilLogged(line));
        EXPECT_EQ(pending(), kept ? received().back().Body : "") << line;
    }
    EXPECT_THAT(received()[0].Headers, Contains(Pair("Content-Type", "application/json")));
    EXPECT_EQ(
        received()[0].Body,
        R"({"email":"me@example.org","feedback":"\"Süß\"\n","rating":2,"os":"android","device":"Headless",)"
        R"("osVersion":"Headless OS 1.0","packageName":"com.veltra.zorvane","projectName":"Zorvane",)"
        R"("country":"US","version":"1.1.2","timestamp":1767693600})");
}

TEST_F(FeedbackTest, BeingKilledDuringASendOrAResendLosesNothing) {
    Boot();
    // The held answer keeps the send open when the process ends. The next Boot sends the stored
    // text by itself and is cut off the same way; the third run delivers the same bytes and clears
    // the store.
    post("hello", {.How = Manner::Held});
    process.reset();
    Boot();
    ASSERT_TRUE(Until([&] { return received().size() == 2; }));
    process.reset();

    server.Answer("/feedback", {200});
    Boot();
    ASSERT_TRUE(UntilLogged("Send feedback finished!"));
    EXPECT_EQ(received().at(2).Body, received()[0].Body);
    EXPECT_EQ(pending(), "");
}

TEST_F(FeedbackTest, TheEndOfAnOlderSendLeavesANewerTextAlone) {
    Boot();
    for (const int status : {200, 500}) {
        // Both rounds share one run, so lines left from the first would satisfy the waits of the
        // second.
        log.Clear();
        post("older", {.Status = status, .How = Manner::Held});
        // The newer text fails and is stored while the older send is still held. Release then ends
        // the older one, which may neither clear nor replace what is stored.
        post("newer", {503});
        ASSERT_TRUE(UntilLogged("now: 503"));
        server.Release();
        ASSERT_TRUE(UntilLogged(status == 200 ? "finished!" : "now: 500"));
        EXPECT_THAT(pending(), HasSubstr("newer"));
    }
}

TEST_F(FeedbackTest, WithoutAnAddressNothingIsSentOrStoredAndAnOlderTextWaits) {
    constexpr std::string_view older = R"({"feedback":"from an earlier run"})";
    Set("Feedback", "api_endpoint", "");
    Boot({}, [&](Preferences& prefs) { prefs.SetString("PENDING_FEEDBACK", older); });
    FeedbackManager& sender = *Root().GetFeedbackManager();
    EXPECT_FALSE(sender.CanSend());
    // Posting must not overwrite the text waiting from an earlier run, which the first run with an
    // address sends unchanged.
    sender.PostFeedback("me@example.org", "hello", 2, "1.1.2");
    Wait(1);
    EXPECT_TRUE(log.Has("A stored feedback waits for a feedback address"));
    EXPECT_EQ(pending(), older);
    EXPECT_THAT(Sent(OutboxKind::Http), testing::IsEmpty());

    Set("Feedback", "api_endpoint", server.Url("/feedback"));
    server.Answer("/feedback", {200});
    Boot();
    ASSERT_TRUE(UntilLogged("Send feedback finished!"));
    EXPECT_EQ(received().at(0).Body, older);
    EXPECT_EQ(pending(), "");
}

}  // namespace
}  // namespace zorvane
