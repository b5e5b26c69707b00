/*
 * Builds the local service providers together with the journals they depend on, and hands them out
 * as one set. The analytics and crash providers share one journal, and the two attribution
 * providers share the other.
 */
#pragma once

#include "platform/Platform.h"
#include "platform/local/LocalAds.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalAttribution.h"
#include "platform/local/LocalRemoteValues.h"

namespace zorvane {

/// A provider for each service of the operations library, none of which needs an account anywhere.
struct LocalProviders {
    LocalProviders(Files& files, const Display& display, const Clock& clock, Http& http)
        : analyticsJournal(files, clock, "analytics.jsonl"),
          attributionJournal(files, clock, "attribution.jsonl"),
          ads(display),
          remoteValues(files, clock, http) {}

    // Providers is filled by position, so this order must match the one it expects.
    Providers All() {
        return {ads,         analytics,         secondaryAnalytics, crashReporter,
                attribution, secondAttribution, remoteValues};
    }

    // Members are built in the order of declaration and destroyed in reverse, so the journals must
    // stay above the providers that are constructed from them.
    Journal analyticsJournal;
    Journal attributionJournal;
    LocalAds ads;
    LocalAnalytics analytics{analyticsJournal};
    LocalSecondaryAnalytics secondaryAnalytics{analyticsJournal};
    LocalCrashReporter crashReporter{analyticsJournal};
    LocalAttribution attribution{attributionJournal};
    LocalSecondAttribution secondAttribution{attributionJournal};
    LocalRemoteValues remoteValues;
};

}  // namespace zorvane
