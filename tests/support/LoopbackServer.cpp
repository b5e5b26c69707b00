/*
 * Runs an HTTP or HTTPS server on the loopback address inside the test process. The constructor
 * binds a free port and starts the listening thread; a GET or POST then passes through
 * `State::Serve`, which records it and answers with what `Answer` set for its path. The test's
 * calls and the server's threads share the replies and requests under one mutex. A held answer
 * waits for `Release` or for the destructor.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

namespace zorvane {
namespace {

// Issuer and subject are the same name, and the certificate is signed with its own key. It is
// valid from an hour ago to an hour ahead. Signing comes last because the signature covers the
// fields set before it.
std::unique_ptr<httplib::Server> makeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests[request.path].push_back(
            {request.method, {request.headers.begin(), request.headers.end()}, request.body});
        // A copy, since `Answer` may replace the entry while a held request waits with the mutex
        // free. A path without an answer gets 404.
        const Reply reply = replies.try_emplace(request.path, Reply{404}).first->second;
        // Counts releases from the request's own arrival: one that comes when `releases` is 2
        // waits for 3, so an earlier `Release` does not let it through.
        if (reply.How == Manner::Held)
            released.wait(lock, [this, before = releases] { return closing || releases > before; });

        response.status = reply.Status;
        response.headers.insert(reply.Headers.begin(), reply.Headers.end());
        if (reply.How != Manner::Dropped) return response.set_content(reply.Body, "application/json");
        // Promises 100 bytes and then provides none, so the client sees the body break off.
        response.set_content_provider(100, "application/json", [](auto, auto, auto&) { return false; });
    }

    std::unique_ptr<httplib::Server> server;
    std::string root;
    std::mutex mutex;
    std::condition_variable released;
    int releases = 0;
    bool closing = false;
    std::map<std::string, Reply> replies;
    std::map<std::string, std::vector<Request>> requests;
    // Declared last, so that it is joined before the server, the mutex and the maps it uses are
    // destroyed.
    std::jthread thread;
};

LoopbackServer::LoopbackServer(Security security) : state_(std::make_unique<State>()) {
    const bool plain = security == Security::Plain;
    state_->server = plain ? std::make_unique<httplib::Server>() : makeSelfSignedServer();
    httplib::Server& server = *state_->server;
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, state_.get());
    server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    state_->root =
        (plain ? "http" : "https") + ("://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")));
    state_->thread = std::jthread([&server] { server.listen_after_bind(); });
    PollUntil([&server] { return server.is_running(); });
}

LoopbackServer::~LoopbackServer() {
    {
        // The block ends before `Release`, which locks the same mutex. With the flag set first, a
        // held request that wakes or arrives later goes straight on, and the thread can be joined.
        const std::scoped_lock lock(state_->mutex);
        state_->closing = true;
    }
    Release();
    state_->server->stop();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return state_->root + std::string(path);
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
    const std::scoped_lock lock(state_->mutex);
    state_->replies[path] = std::move(reply);
}

void LoopbackServer::Release() {
    const std::scoped_lock lock(state_->mutex);
    ++state_->releases;
    state_->released.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
    const std::scoped_lock lock(state_->mutex);
    return state_->requests[path];
}

// `done` is asked before the deadline is checked, so a condition that already holds succeeds at
// once. `step` runs on the calling thread between two tries.
bool PollUntil(const std::function<bool()>& done, const std::function<void()>& step) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        step();
    }
    return true;
}

}  // namespace zorvane
