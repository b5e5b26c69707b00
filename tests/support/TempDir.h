#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace zorvane {

/// A new, empty folder that is removed with all it holds when the test is over.
class TempDir {
public:
    TempDir() {
        if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string Path(std::string_view name) const { return std::filesystem::path(path_) / name; }

private:
    std::string path_ = std::filesystem::temp_directory_path() / "zorvane-XXXXXX";
};

}  // namespace zorvane
