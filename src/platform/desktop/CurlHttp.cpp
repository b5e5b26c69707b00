/*
 * Carries out HTTP requests on one worker thread that drives libcurl's multi interface. Send turns
 * away what is no web address, puts the rest in waiting_ and wakes the worker, which opens each
 * transfer, moves it to active_ and runs them side by side. A finished transfer posts its answer
 * to the main queue, so completions do not run on the worker. mutex_ guards waiting_, unusable_
 * and the publishing of multi_.
 */
#include "platform/desktop/CurlHttp.h"

#include <algorithm>
#include <list>
#include <thread>
#include <utility>

#include "engine/base/Parse.h"
#include "platform/MainQueue.h"
#include "platform/desktop/CurlLibrary.h"

namespace zorvane {
namespace {

/// Longer than any caller waits: it only keeps silent connections from piling up.
constexpr long GiveUpSeconds = 120;
// The longest that one poll sleeps; network activity or a wake-up ends it sooner.
constexpr int IdleWakeMilliseconds = 60'000;
constexpr const char* NoLibrary = "libcurl is missing";

const CurlLibrary& curl() {
    return CurlLibrary::Get();
}

// A unique_ptr skips its deleter when it holds null, so dropping a transfer that was never opened
// does not load the library.
template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { (curl().*Free)(handle); }
};

/// Without this test libcurl would guess a scheme, and take the first word of a path for a host.
bool isWebAddress(std::string_view url) {
    // Without "://" the scheme comes out as the whole address, so a bare "http" is refused as
    // well.
    const std::string_view scheme = url.substr(0, url.find("://"));
    return scheme != url && (EqualsIgnoringCase(scheme, "http") || EqualsIgnoringCase(scheme, "https"));
}

/// One request and the answer that is gathering for it.
class Transfer {
public:
    Transfer(HttpRequest request, Http::Completion done)
        : request_(std::move(request)), done_(std::move(done)) {}

    CURL* Handle() const { return easy_.get(); }

    // Call this only once the transfer is in its final place: libcurl keeps `this` and the pointer
    // to the body, and a later move would leave both dangling.
    CURL* Open() {
        easy_.reset(curl().EasyInit());
        // An empty Expect stops libcurl from asking for a "100 Continue" before it sends a larger
        // body.
        addHeader("Expect:");
        for (const auto& [name, value] : request_.Headers) addHeader(name + ": " + value);
        set(CURLOPT_URL, request_.Url.c_str());
        set(CURLOPT_HTTPHEADER, headers_.get());
        if (request_.Body) {
            set(CURLOPT_POSTFIELDS, request_.Body->data());
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.Body->size()));
        }
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_TIMEOUT, GiveUpSeconds);
        set(CURLOPT_NOSIGNAL, 1L);
        // Quitting must not wait for a slow name look-up.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_HEADERFUNCTION, &receive<&Transfer::takeHeader>);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_WRITEFUNCTION, &receive<&Transfer::takeBody>);
        set(CURLOPT_WRITEDATA, this);
        return Handle();
    }

    void Finish(CURLcode result, MainQueue& queue) {
        // Tested first, because libcurl reports a transfer that receive cut short as a mere write
        // error.
        if (isTooLong()) return Fail("The answer is too long", queue);
        if (result != CURLE_OK) return Fail(curl().EasyStrerror(result), queue);
        long status = 0;
        curl().EasyGetinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        response_.Status = static_cast<int>(status);
        deliver(queue);
    }

    void Fail(const char* error, MainQueue& queue) {
        // Replaces the whole response, so headers and body that had already come are dropped and
        // Status is 0 again.
        response_ = {.Error = error};
        deliver(queue);
    }

private:
    void deliver(MainQueue& queue) {
        // The posted work owns the callback and the answer, so the transfer may be erased at once.
        // Both are moved out, so this can run only once for each transfer.
        queue.Post([done = std::move(done_), response = std::move(response_)] { done(response); });
    }

    template <auto Take>
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // Headers and body count together. With 262,000 bytes in and 1,000 more arriving, the sum
        // passes 262,144, and returning 0 makes libcurl abort the transfer.
        self.received_ += count;
        if (self.isTooLong()) return 0;
        (self.*Take)({bytes, count});
        return count;
    }

    // EasySetopt is variadic and converts nothing, so numbers must be passed as long, as in 1L.
    void set(CURLoption option, auto value) { curl().EasySetopt(Handle(), option, value); }
    void addHeader(const std::string& line) {
        headers_.reset(curl().SlistAppend(headers_.release(), line.c_str()));
    }
    bool isTooLong() const { return received_ > MaxHttpAnswerBytes; }

    void takeBody(std::string_view bytes) { response_.Body += bytes; }
    void takeHeader(std::string_view line) {
        // The status line, such as "HTTP/1.1 200 OK", has no colon and is skipped.
        const std::size_t colon = line.find(':');
        if (colon != line.npos)
            response_.Headers.emplace_back(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
    }

    HttpRequest request_;
    Http::Completion done_;
    HttpResponse response_;
    std::size_t received_ = 0;
    std::unique_ptr<curl_slist, FreeWith<&CurlLibrary::SlistFreeAll>> headers_;
    // Declared after headers_ and so destroyed before it: the handle still points to that list.
    std::unique_ptr<CURL, FreeWith<&CurlLibrary::EasyCleanup>> easy_;
};

class CurlHttp final : public Http {
public:
    explicit CurlHttp(MainQueue& queue) : queue_(queue) {}

    ~CurlHttp() override {
        // The stop comes before the wake-up, or the worker could wake, see no stop and go back to
        // sleep.
        thread_.request_stop();
        wake();
    }

    void Send(HttpRequest request, Completion done) override {
        const bool isWeb = isWebAddress(request.Url);
        Transfer transfer(std::move(request), std::move(done));
        if (!isWeb) return transfer.Fail("Not an http or https address", queue_);
        {
            const std::scoped_lock lock(mutex_);
            // Sharing the lock with giveUp means a request is either failed there with the others
            // or refused here, and never left waiting.
            if (unusable_) return transfer.Fail(NoLibrary, queue_);
            waiting_.push_back(std::move(transfer));
        }
        // thread_ itself has no lock, so calls to Send must not overlap.
        if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
        wake();
    }

private:
    void wake() {
        const std::scoped_lock lock(mutex_);
        // Until multi_ is set no wake-up is needed: the worker checks the stop flag and waiting_
        // before its first poll.
        if (multi_) curl().MultiWakeup(multi_.get());
    }

    void run(const std::stop_token& stop) {
        // The slow loading of libcurl happens here, off the main thread.
        if (!curl().IsUsable()) return giveUp();
        CURLM* const multi = curl().MultiInit();
        {
            const std::scoped_lock lock(mutex_);
            multi_.reset(multi);
        }
        while (!stop.stop_requested()) {
            openWaiting();
            int running = 0;
            curl().MultiPerform(multi, &running);
            finishDone();
            curl().MultiPoll(multi, nullptr, 0, IdleWakeMilliseconds, nullptr);
        }
        // Handles must leave the multi handle before they are cleaned up, which happens when
        // active_ is destroyed.
        for (const Transfer& transfer : active_) curl().MultiRemoveHandle(multi, transfer.Handle());
    }

    void giveUp() {
        const std::scoped_lock lock(mutex_);
        unusable_ = true;
        for (Transfer& transfer : std::exchange(waiting_, {})) transfer.Fail(NoLibrary, queue_);
    }

    void openWaiting() {
        const std::scoped_lock lock(mutex_);
        for (Transfer& transfer : waiting_) curl().MultiAddHandle(multi_.get(), transfer.Open());
        // Splicing relinks the list nodes without moving the transfers, so the pointers given to
        // libcurl in Open stay valid.
        active_.splice(active_.end(), waiting_);
    }

    void finishDone() {
        int left = 0;
        while (const CURLMsg* message = curl().MultiInfoRead(multi_.get(), &left)) {
            const auto transfer = std::ranges::find(active_, message->easy_handle, &Transfer::Handle);
            // Finish comes before the removal, which invalidates the message, and before the
            // erasure, which frees the handle whose status it reads.
            transfer->Finish(message->data.result, queue_);
            curl().MultiRemoveHandle(multi_.get(), transfer->Handle());
            active_.erase(transfer);
        }
    }

    MainQueue& queue_;
    std::mutex mutex_;
    std::unique_ptr<CURLM, FreeWith<&CurlLibrary::MultiCleanup>> multi_;
    bool unusable_ = false;
    std::list<Transfer> waiting_;
    std::list<Transfer> active_;  ///< The thread's own.
    std::jthread thread_;         ///< Last, so that it has ended before the rest goes.
};

}  // namespace

std::unique_ptr<Http> MakeCurlHttp(MainQueue& queue) {
    return std::make_unique<CurlHttp>(queue);
}

}  // namespace zorvane
