#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "ops/VeltraApp.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/GameEvents.h"
#include "shell/Global.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

namespace zorvane {

/// The operations library alone in a scene, with the shipped settings and the real web.
class OpsTest : public testing::Test {
protected:
    struct Process {
        explicit Process(const HeadlessPlatform::Options& options) : platform(options) {
            global.GameE = &events;
        }

        HeadlessPlatform platform;
        Global global;
        GameEvents events;
        Scene scene{platform.Get(), 1};
    };

    LogCapture log;
    TempDir dataDir;
    DiskFiles files{dataDir.Path(), DiskFiles::Durability::SurvivesKill};
    std::string config = files.ReadAsset("app_configs.ini");
    HeadlessPlatform::Options options{.DataDir = dataDir.Path(), .MakeHttp = MakeCurlHttp};
    std::unique_ptr<Process> process;

    /// Changes a setting for the next boot; with no value, takes it out.
    void Set(const std::string& section, const std::string& key, const std::optional<std::string>& value) {
        const std::size_t line = config.find('\n' + key + " =", config.find('[' + section + ']')) + 1;
        config.replace(line, config.find('\n', line) - line, value ? key + " = " + *value : "");
    }

    /// Quits, if the library is running, and boots it again on what it stored. No frame runs.
    void Boot(std::chrono::seconds later = {}, const std::function<void(Preferences&)>& prepare = {}) {
        if (process) {
            process->scene.Quit();
            options.Start = Host().clock.Now() + later;
        }
        process.reset();
        log.Clear();
        files.Write("config.ini", config);
        process = std::make_unique<Process>(options);
        if (prepare) prepare(Prefs());
        process->scene.Root().AddChild("VeltraApp").Add<VeltraApp>(dataDir.Path("config.ini"));
    }

    void Step(int frames = 1, float seconds = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) {
            Host().clock.Advance(seconds);
            process->scene.Frame(seconds);
        }
    }
    void Wait(int seconds) { Step(seconds * 4, 0.25f); }

    /// Runs frames in which no time passes, so that a slow machine sees no time-out.
    bool Until(const std::function<bool()>& done) {
        return PollUntil(done, [this] { Step(1, 0); });
    }
    bool UntilLogged(std::string_view text, int times = 1) {
        return Until([&] { return log.Count(text) >= times; });
    }

    void LeaveFor(double seconds) {
        process->scene.SetFocused(false);
        process->scene.SetPaused(true);
        Host().clock.Shift(seconds);
        process->scene.SetPaused(false);
        process->scene.SetFocused(true);
    }

    /// What has gone out since the last call, a line each: the name, and each parameter as " key=value".
    std::vector<std::string> Sent(OutboxKind kind) {
        std::vector<std::string> lines;
        for (const OutboxItem& item : Host().outbox.Take()) {
            if (item.Kind != kind) continue;
            std::string& line = lines.emplace_back(item.Name);
            for (const auto& [key, value] : TextsOf(item.Params)) {
                if (key != "app_token") line += ' ' + key + '=' + value;
            }
        }
        return lines;
    }

    HeadlessPlatform& Host() const { return process->platform; }
    Preferences& Prefs() const { return Host().preferences; }
    static VeltraApp& Root() { return *VeltraApp::Instance; }
};

}  // namespace zorvane
