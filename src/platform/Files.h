#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace zorvane {

/// An asset is missing or makes no sense. The game cannot start without it; the message says which it is.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The bytes of an asset, for as long as this lives: read into memory, or seen straight in the system's
/// cache of the file.
class AssetBytes {
public:
    /// Does something with some of the bytes.
    using Handler = void (*)(std::span<const char>);

    explicit AssetBytes(std::string bytes) : owned_(std::move(bytes)), bytes_(owned_) {}
    /// `release` is called with the bytes when they are no longer needed, and `forget` with any part of them
    /// that will not be read for a while, whose memory it may take back until the part is read again.
    AssetBytes(std::span<const char> bytes, Handler release, Handler forget = nullptr)
        : bytes_(bytes), release_(release), forget_(forget) {}
    AssetBytes(AssetBytes&& other) noexcept
        : owned_(std::move(other.owned_)),
          bytes_(other.release_ ? other.bytes_ : std::span<const char>(owned_)),
          release_(std::exchange(other.release_, nullptr)),
          forget_(other.forget_) {}
    AssetBytes& operator=(AssetBytes&&) = delete;
    ~AssetBytes() {
        if (release_) release_(bytes_);
    }

    std::span<const char> Bytes() const { return bytes_; }
    /// Tells that `part` of the bytes will not be read for a while.
    void Forget(std::span<const char> part) const {
        if (forget_) forget_(part);
    }

private:
    std::string owned_;
    std::span<const char> bytes_;
    Handler release_ = nullptr;
    Handler forget_ = nullptr;
};

/// The assets that ship with the program, and the folder that holds the player's data.
class Files {
public:
    virtual ~Files() = default;

    /// Throws `AssetError` when it cannot be read.
    virtual std::string ReadAsset(std::string_view name) const = 0;
    /// The same without a copy, for large assets that are wanted only for a moment.
    virtual AssetBytes ViewAsset(std::string_view name) const { return AssetBytes(ReadAsset(name)); }
    /// Throws `AssetError` when there is no such asset.
    virtual std::string AssetPath(std::string_view name) const = 0;

    virtual std::string DataPath(std::string_view name) const = 0;
    virtual bool Exists(std::string_view name) const = 0;
    /// Nothing when the file is missing or cannot be read.
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    /// All or nothing: a failure is logged and leaves the old file as it was. Safe from any thread.
    virtual bool Write(std::string_view name, std::string_view bytes) = 0;
    virtual bool Append(std::string_view name, std::string_view bytes) = 0;
    virtual bool Rename(std::string_view from, std::string_view to) = 0;

    /// Writes a file that the system may clean away, and answers with its path.
    virtual std::optional<std::string> WriteTemporary(std::string_view name, std::string_view bytes) = 0;
};

}  // namespace zorvane
