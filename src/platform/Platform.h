#pragma once

namespace zorvane {

class Ads;
class Analytics;
class Attribution;
class Audio;
class Clock;
class CrashReporter;
class Device;
class Display;
class Files;
class Http;
class Input;
class Leaderboards;
class MainQueue;
class Notifications;
class Preferences;
class RemoteValues;
class SecondaryAnalytics;
class SecondAttribution;

/// The outside services that the operations library is built on.
struct Providers {
    Ads& ads;
    Analytics& analytics;
    SecondaryAnalytics& secondaryAnalytics;
    CrashReporter& crashReporter;
    Attribution& attribution;
    SecondAttribution& secondAttribution;
    RemoteValues& remoteValues;
};

/// Everything outside the program, as the engine and the game see it. A port fills this in.
struct Platform {
    Display& display;
    Input& input;
    Audio& audio;
    Clock& clock;
    Files& files;
    Preferences& preferences;
    Device& device;
    MainQueue& mainQueue;
    Leaderboards& leaderboards;
    Notifications& notifications;
    Http& http;
    Providers providers;
};

}  // namespace zorvane
