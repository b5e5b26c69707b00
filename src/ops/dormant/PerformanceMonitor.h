#pragma once

#include <string_view>

/// Performance traces, for a platform that has a service to take them. Here they do nothing.
namespace zorvane::PerformanceMonitor {

inline constexpr std::string_view TRACE_LOAD_INTERSTITIAL_NAME = "load_interstitial";
inline constexpr std::string_view TRACE_LOAD_REWARDED_AD_NAME = "load_rewarded_ad";
inline constexpr std::string_view RESULT_TRACE_LOAD_AD_FAILED = "failed";
inline constexpr std::string_view RESULT_TRACE_LOAD_AD_SUCCESS = "success";

constexpr void StartPMTrace(std::string_view /*name*/) {}
constexpr void StopPMTrace(std::string_view /*name*/) {}
constexpr void SetPMTraceAttribute(std::string_view /*name*/, std::string_view /*attribute*/,
                                   std::string_view /*value*/) {}
constexpr void IncrementPMTraceMetric(std::string_view /*name*/, std::string_view /*metric*/, int /*value*/) {
}

}  // namespace zorvane::PerformanceMonitor
