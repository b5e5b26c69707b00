/*
 * Assembles one platform from headless and local parts and gathers what they do in a single
 * outbox. HTTP requests pass through a recorder, which notes the request, hands it to the inner
 * client and notes the answer before the caller's completion runs. The local ad service and the
 * two journals report through events instead, and the constructor subscribes to those once all
 * members exist.
 */
#include "platform/headless/HeadlessPlatform.h"

namespace zorvane {
namespace {

class NoHttp final : public Http {
public:
    explicit NoHttp(MainQueue& queue) : queue_(queue) {}

    void Send(HttpRequest, Completion done) override {
        // The failure goes through the main queue, so a caller hears of it in the same way as of a
        // real answer and not from inside Send.
        queue_.Post([done = std::move(done)] { done({.Error = "This platform has no HTTP client"}); });
    }

private:
    MainQueue& queue_;
};

/// Writes each request and its answer in the outbox; the headers stay out, as they may carry credentials.
class RecordedHttp final : public Http {
public:
    RecordedHttp(std::unique_ptr<Http> web, Outbox& outbox) : web_(std::move(web)), outbox_(outbox) {}

    void Send(HttpRequest request, Completion done) override {
        std::vector<OutboxItem::Param> params{{"url", request.Url}};
        // The presence of a body alone decides between "post" and "get", in the item's name as
        // well as here.
        if (request.Body) params.emplace_back("body", *request.Body);
        outbox_.Add(OutboxKind::Http, request.Body ? "post" : "get", std::move(params));
        // The url is copied because the request is moved away below. The outbox is captured by
        // reference and not through `this`, so an answer needs only the outbox to be alive.
        auto answered = [&outbox = outbox_, url = request.Url,
                         done = std::move(done)](HttpResponse response) {
            // Noted before `done` runs, since the response is moved into it and whatever `done`
            // adds to the outbox should follow the answer.
            outbox.Add(OutboxKind::Http, "answer",
                       {{"url", url}, {"status", std::int64_t{response.Status}}, {"error", response.Error}});
            done(std::move(response));
        };
        web_->Send(std::move(request), std::move(answered));
    }

private:
    std::unique_ptr<Http> web_;
    Outbox& outbox_;
};

// A null substitute keeps the local provider. Secondary analytics, crash reports and remote values
// have no substitute.
Providers substituted(Providers local, const HeadlessPlatform::Substitutes& instead) {
    return {instead.ads ? *instead.ads : local.ads,
            instead.analytics ? *instead.analytics : local.analytics,
            local.secondaryAnalytics,
            local.crashReporter,
            instead.attribution ? *instead.attribution : local.attribution,
            instead.secondAttribution ? *instead.secondAttribution : local.secondAttribution,
            local.remoteValues};
}

}  // namespace

// Members are built in the order the class declares them, not the order written here: the outbox
// comes first, and `http` exists before `providers` and `platform_` bind to it.
HeadlessPlatform::HeadlessPlatform(const Options& options)
    : display(options.Size, options.Graphics),
      clock(options.Start),
      files(options.DataDir, DiskFiles::Durability::SurvivesKill),
      device(outbox, options.DeviceSays),
      http(std::make_unique<RecordedHttp>(
          options.MakeHttp ? options.MakeHttp(mainQueue) : std::make_unique<NoHttp>(mainQueue), outbox)),
      platform_{display,      input,         audio,  clock,
                files,        preferences,   device, mainQueue,
                leaderboards, notifications, *http,  substituted(providers.All(), options.Instead)} {
    fillOutbox();
}

void HeadlessPlatform::fillOutbox() {
    // These are the events of the local providers, so calls that go to a substitute raise nothing
    // here.
    const std::pair<ProviderRecord&, OutboxKind> sources[] = {
        {providers.ads.OnRecord, OutboxKind::Ad},
        {providers.analyticsJournal.OnRecord, OutboxKind::Analytics},
        {providers.attributionJournal.OnRecord, OutboxKind::Attribution},
    };
    for (const auto& source : sources) {
        // `subscriptions_` is the last member and so is destroyed first, while the events and the
        // outbox still exist.
        subscriptions_.Add(source.first,
                           [this, kind = source.second](std::string_view name, const Parameters& parameters) {
                               outbox.Add(kind, name, parameters);
                           });
    }
}

}  // namespace zorvane
