/*
 * Sends requests through the curl client to a loopback server and checks what comes back. Answers
 * reach the caller through a MainQueue, so fetch runs that queue on the test's own thread until
 * the exchange has its value. A refused request is still answered, with an error text and a status
 * of 0.
 */
#include <gmock/gmock.h>

#include "platform/MainQueue.h"
#include "platform/desktop/CurlHttp.h"
#include "support/LoopbackServer.h"

namespace zorvane {
namespace {

using Manner = LoopbackServer::Manner;

class CurlHttpTest : public testing::Test {
protected:
    HttpResponse fetch(HttpRequest request) {
        const HttpExchange exchange = http->Start(std::move(request));
        EXPECT_TRUE(PollUntil([&] { return exchange->has_value(); }, [&] { queue.Run(); }));
        return exchange->value_or(HttpResponse{});
    }

    LoopbackServer server;
    MainQueue queue;
    // Declared last and so destroyed first, while the queue it was made with is still alive.
    std::unique_ptr<Http> http = MakeCurlHttp(queue);
};

TEST_F(CurlHttpTest, CarriesHeadersAndAnyBytesBothWays) {
    // The length is given because the zero byte in the middle would otherwise end the string after
    // "a".
    const std::string bytes("a\0\xFF", 3);
    server.Answer("/echo", {201, bytes, {{"Status", "201 Created"}}});
    const HttpResponse response = fetch({server.Url("/echo"), {{"X-Note", "hello"}}, bytes});
    EXPECT_EQ(response.Status, 201);
    EXPECT_EQ(response.Body, bytes);
    EXPECT_EQ(response.Header("STATUS"), "201 Created");
    EXPECT_EQ(server.Requests("/echo").at(0).Body, bytes);
    EXPECT_THAT(server.Requests("/echo").at(0).Headers, testing::Contains(testing::Pair("X-Note", "hello")));
}

TEST_F(CurlHttpTest, RefusesWhatItCannotTrust) {
    LoopbackServer impostor(LoopbackServer::Security::SelfSigned);
    server.Answer("/long", {200, std::string(MaxHttpAnswerBytes + 1, 'x')});
    server.Answer("/dropped", {.How = Manner::Dropped});
    const std::pair<std::string, const char*> cases[] = {
        {"", "Not an http"},
        {"file:///etc/passwd", "Not an http"},
        {server.Url("/bare").substr(std::size("http:/")), "Not an http"},
        {server.Url("/long"), "too long"},
        {server.Url("/dropped"), "partial"},
        {impostor.Url("/"), "certificate"},
    };
    for (const auto& [url, error] : cases) {
        const HttpResponse response = fetch({url});
        EXPECT_THAT(response.Error, testing::HasSubstr(error)) << url;
        EXPECT_EQ(response.Status, 0) << url;
    }
}

TEST_F(CurlHttpTest, ASilentServerHoldsUpNeitherOtherRequestsNorTheEnd) {
    server.Answer("/silent", {.How = Manner::Held});
    // The 302 must come back as it is: following it would lead to the silent address and never
    // finish.
    server.Answer("/moved", {302, "", {{"Location", server.Url("/silent")}}});
    const HttpExchange silent = http->Start({server.Url("/silent")});
    EXPECT_EQ(fetch({server.Url("/moved")}).Status, 302);
    // Destroying the client with a request open must neither wait for the server nor leave a
    // completion that the queue would run later.
    http.reset();
    queue.Run();
    EXPECT_FALSE(silent->has_value());
}

}  // namespace
}  // namespace zorvane
