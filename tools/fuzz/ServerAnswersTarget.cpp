#include "FuzzTargets.h"
#include "OpsProcess.h"

namespace zorvane::Fuzz {
namespace {

/// Answers every request with the same response, as a frame begins.
class OneAnswer final : public Http {
public:
    OneAnswer(MainQueue& queue, HttpResponse answer) : queue_(queue), answer_(std::move(answer)) {}

    void Send(HttpRequest, Completion done) override {
        queue_.Post([done = std::move(done), answer = answer_] { done(answer); });
    }

private:
    MainQueue& queue_;
    HttpResponse answer_;
};

/// The first byte picks how the server answers; the rest is the body.
HttpResponse answerOf(std::string_view bytes) {
    static constexpr int statuses[] = {200, 200, 200, 200, 201, 400, 401, 429, 500, 0};
    const int status =
        bytes.empty() ? 200 : statuses[static_cast<unsigned char>(bytes[0]) % std::size(statuses)];
    if (!bytes.empty()) bytes.remove_prefix(1);
    return {.Status = status, .Error = status ? "" : "could not connect", .Body = std::string(bytes)};
}

/// The shipped settings with every service given an address.
std::string configWithAddresses(Files& files) {
    std::string config = files.ReadAsset("app_configs.ini");
    const std::pair<std::string_view, std::string_view> settings[] = {
        {"[RemoteConfigs]", "api_endpoint"}, {"[VGS]", "lumora_project_id"}, {"[VGS]", "vgs_root_api"},
        {"[VGS]", "vgs_user_name"},          {"[VGS]", "vgs_password"},      {"[Feedback]", "api_endpoint"},
    };
    for (const auto& [section, key] : settings) {
        const std::size_t line = config.find("\n" + std::string(key) + " =", config.find(section)) + 1;
        config.replace(line, config.find('\n', line) - line,
                       std::string(key) + " = http://answers.test/" + std::string(key));
    }
    return config;
}

}  // namespace

void TakeServerAnswer(std::string_view bytes) {
    const HttpResponse answer = answerOf(bytes);
    OpsProcess process([&answer](MainQueue& queue) { return std::make_unique<OneAnswer>(queue, answer); });
    Platform& host = process.platform.Get();
    // Feedback that was not answered yet goes out again at start.
    host.preferences.SetString("PENDING_FEEDBACK", R"({"email":"a@b.cd","feedback":"hello"})");
    process.Boot(configWithAddresses(host.files), 40);
}

}  // namespace zorvane::Fuzz
