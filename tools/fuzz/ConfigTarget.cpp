#include "FuzzTargets.h"
#include "OpsProcess.h"
#include "ops/config/AppConfigs.h"

namespace zorvane::Fuzz {
namespace {

/// Reads a setting in every way there is; a reading that does not fit is the one error allowed.
void readEveryWay(const ConfigValue& value) {
    for (const auto read :
         {+[](const ConfigValue& v) { v.BooleanValue(); }, +[](const ConfigValue& v) { v.DoubleValue(); },
          +[](const ConfigValue& v) { v.LongValue(); }, +[](const ConfigValue& v) { v.IntValue(); },
          +[](const ConfigValue& v) { v.ListValue(); }}) {
        try {
            read(value);
        } catch (const ConfigError&) {
        }
    }
}

/// Some settings of each kind, and one that no file has.
void readSettings(const AppConfigs& configs) {
    static constexpr std::pair<std::string_view, std::string_view> settings[] = {
        {"General", "enable_fps_counter"},
        {"General", "fps_update_interval"},
        {"Ad", "test_devices"},
        {"RemoteConfigs", "api_endpoint"},
        {"VGS", "max_retry_count"},
        {"VGS", "vgs_password"},
        {"Analytics", "duration_session_timeout"},
        {"", ""},
    };
    for (const auto& [section, key] : settings) {
        configs.GetOptionalText(key, section);
        try {
            readEveryWay(configs.GetValue(key, section));
        } catch (const ConfigError&) {
        }
    }
}

}  // namespace

void ReadConfig(std::string_view bytes) {
    try {
        AppConfigs configs;
        configs.Load(bytes);
        readSettings(configs);
    } catch (const ConfigError&) {
    }
    // Whether the text loads or not, and whatever it lacks or garbles, the library must say so and carry on.
    OpsProcess().Boot(bytes, 8);
}

}  // namespace zorvane::Fuzz
