#pragma once

namespace zorvane {

class Audio;
class Clock;
class Device;
class Display;
class Files;
class Input;
class Leaderboards;
class MainQueue;
class Notifications;
class Preferences;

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
};

}  // namespace zorvane
