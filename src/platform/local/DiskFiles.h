#pragma once

#include <mutex>
#include <set>
#include <system_error>

#include "platform/Files.h"

namespace zorvane {

/// Files on the machine's own disk. The assets lie in `../assets`, seen from the program's folder.
/// Trouble with the data folder is logged, once for as long as it lasts, and never stops the game.
class DiskFiles final : public Files {
public:
    enum class Durability {
        SurvivesPowerCut,  ///< Every write waits for the disk.
        SurvivesKill,      ///< Much quicker; for runs whose data nobody would miss.
    };

    explicit DiskFiles(const std::string& dataDir, Durability durability = Durability::SurvivesPowerCut);

    std::string ReadAsset(std::string_view name) const override;
    /// Maps the file.
    AssetBytes ViewAsset(std::string_view name) const override;
    std::string AssetPath(std::string_view name) const override;

    std::string DataPath(std::string_view name) const override;
    bool Exists(std::string_view name) const override;
    std::optional<std::string> Read(std::string_view name) const override;
    bool Write(std::string_view name, std::string_view bytes) override;
    bool Append(std::string_view name, std::string_view bytes) override;
    bool Rename(std::string_view from, std::string_view to) override;
    std::optional<std::string> WriteTemporary(std::string_view name, std::string_view bytes) override;

private:
    /// Logs `error` unless it is the same action failing again. True when there is no error.
    bool report(std::string_view action, const std::string& path, std::error_code error) const;

    std::string assetDir_;
    std::string dataDir_;
    bool sync_;
    mutable std::mutex mutex_;
    mutable std::set<std::string> failing_;
};

}  // namespace zorvane
