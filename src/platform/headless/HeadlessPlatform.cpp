#include "platform/headless/HeadlessPlatform.h"

namespace zorvane {
namespace {

class NoHttp final : public Http {
public:
    explicit NoHttp(MainQueue& queue) : queue_(queue) {}

    void Send(HttpRequest, Completion done) override {
        queue_.Post([done = std::move(done)] { done({.Error = "This platform has no HTTP client"}); });
    }

private:
    MainQueue& queue_;
};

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

HeadlessPlatform::HeadlessPlatform(const Options& options)
    : display(options.Size, options.Graphics),
      clock(options.Start),
      files(options.DataDir, DiskFiles::Durability::SurvivesKill),
      device(outbox, options.DeviceSays),
      http(options.MakeHttp ? options.MakeHttp(mainQueue) : std::make_unique<NoHttp>(mainQueue)),
      platform_{display,      input,         audio,  clock,
                files,        preferences,   device, mainQueue,
                leaderboards, notifications, *http,  substituted(providers.All(), options.Instead)} {
    fillOutbox();
}

void HeadlessPlatform::fillOutbox() {
    const std::pair<ProviderRecord&, OutboxKind> sources[] = {
        {providers.ads.OnRecord, OutboxKind::Ad},
        {providers.analyticsJournal.OnRecord, OutboxKind::Analytics},
        {providers.attributionJournal.OnRecord, OutboxKind::Attribution},
    };
    for (const auto& source : sources) {
        subscriptions_.Add(source.first,
                           [this, kind = source.second](std::string_view name, const Parameters& parameters) {
                               outbox.Add(kind, name, parameters);
                           });
    }
}

}  // namespace zorvane
