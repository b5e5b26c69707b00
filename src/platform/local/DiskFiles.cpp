/*
 * Reads assets from a folder next to the program's own and keeps data files under a data folder,
 * using POSIX descriptors. OpenFile remembers its first error, so a function can open, lock, write
 * and sync in a row and ask for the outcome once. A write replaces the whole file through a draft
 * and a rename, while an append extends it in place under a lock; both wait for the disk only when
 * `sync_` is set. Asset trouble is thrown as AssetError, whereas data trouble goes through
 * `report`, which logs it and yields a bool.
 */
#include "platform/local/DiskFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>

#include "engine/base/Log.h"

namespace zorvane {
namespace {

namespace fs = std::filesystem;

// Must be called right after the failing call, before another one overwrites errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// An open file or folder. The first step that fails is remembered, and the steps after it do nothing.
class OpenFile {
public:
    // O_CLOEXEC keeps the descriptor out of programs started by this process. After a failed open
    // the descriptor stays negative and `error_` is set, which makes `transfer` skip its calls.
    OpenFile(const fs::path& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (descriptor_ < 0) error_ = lastError();
    }
    ~OpenFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // After a failure this returns the bytes read so far, so callers must check Error() before
    // using them.
    std::string ReadAll() {
        // Straight into a buffer of the file's size: an atlas page grown chunk by chunk is copied over and
        // over, and for a while held twice.
        struct stat status {};
        std::string bytes(fstat(descriptor_, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0,
                          '\0');
        std::size_t filled = 0;
        while (filled < bytes.size()) {
            const auto count =
                transfer([&] { return read(descriptor_, bytes.data() + filled, bytes.size() - filled); });
            // Zero means that the file has shrunk since it was measured or that a read failed; the
            // unfilled tail is cut off below.
            if (count == 0) break;
            filled += count;
        }
        bytes.resize(filled);
        // Whatever was added since it was measured.
        char chunk[1 << 16];
        // If 10 bytes were measured and the file has grown to 15, the loop above fills 10 and this
        // one appends 5. It ends at the end of the file or on an error, as `transfer` returns 0
        // for both.
        while (const auto count = transfer([&] { return read(descriptor_, chunk, sizeof chunk); })) {
            bytes.append(chunk, count);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes, bool sync) {
        while (!bytes.empty() && !error_) {
            // One write may take fewer bytes than offered: of 10 it may take 6, and the next round
            // offers the other 4. On failure nothing is removed, and `error_` ends the loop.
            bytes.remove_prefix(transfer([&] { return write(descriptor_, bytes.data(), bytes.size()); }));
        }
        if (sync) Sync();
    }

    void Sync() {
        transfer([&] { return fsync(descriptor_); });
    }

    /// Waits until no other thread or process has the lock, and holds it until the file is closed.
    void Lock() {
        transfer([&] { return flock(descriptor_, LOCK_EX); });
    }

    std::error_code Error() const { return error_; }
    int Descriptor() const { return descriptor_; }

private:
    // Repeats a system call while signals interrupt it, and returns its count. Any other failure
    // is stored in `error_` and gives 0, so only `error_` tells a failure from the end of a file.
    // Once it is set no further call is made, and the first error is the one kept.
    template <class Call>
    std::size_t transfer(Call call) {
        while (!error_) {
            if (const auto count = call(); count >= 0) return static_cast<std::size_t>(count);
            if (errno != EINTR) error_ = lastError();
        }
        return 0;
    }

    int descriptor_;
    std::error_code error_;
};

std::error_code makeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return error;
}

// Readers find either the old content or the new, as the rename swaps them in one step. With
// `sync` the draft reaches the disk before the rename and the folder after it, so that a power cut
// neither exposes unfinished content nor undoes a finished write.
std::error_code replaceFile(const fs::path& path, std::string_view bytes, bool sync) {
    if (const auto error = makeFolder(path.parent_path())) return error;

    // The draft has a fixed name, so that kills leave no litter; writers therefore take turns.
    OpenFile folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
    // Taken before the draft is opened, because O_TRUNC would empty a draft that another writer is
    // still filling. It is held until `folder` is closed on return.
    folder.Lock();

    const fs::path draftPath = path.native() + ".new";
    OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    draft.WriteAll(bytes, sync);

    std::error_code error = draft.Error();
    // Reached only when opening, writing and any sync of the draft succeeded, so an incomplete
    // draft never replaces the file.
    if (!error) fs::rename(draftPath, path, error);
    if (error) {
        unlink(draftPath.c_str());
    } else if (sync) {
        folder.Sync();
    }
    return error;
}

// There is no draft here, so the lock is on the file itself and a failed write has to be undone by
// hand.
std::error_code extendFile(const fs::path& path, std::string_view bytes, bool sync) {
    if (const auto error = makeFolder(path.parent_path())) return error;

    OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    file.Lock();
    if (file.Error()) return file.Error();

    std::error_code error;
    // Measured under the lock, so that the size includes what an earlier appender has finished
    // writing.
    const auto oldSize = fs::file_size(path, error);
    if (error) return error;

    file.WriteAll(bytes, sync);
    // If the disk fills up after 25 of 40 bytes added to a file of 100, the file is cut back to
    // 100 and no partial entry remains. The caller gets the error of the write, not that of the
    // cut.
    if (file.Error()) fs::resize_file(path, oldSize, error);
    return file.Error();
}

void unmap(std::span<const char> bytes) {
    munmap(const_cast<char*>(bytes.data()), bytes.size());
}

/// The whole pages within `part` of a file mapped for reading leave the process's memory. The system's cache
/// of the file keeps them, and reading them again maps them back.
void forgetMapped(std::span<const char> part) {
    static const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto pastPage = [](const char* place) {
        return reinterpret_cast<std::uintptr_t>(place) % pageSize;
    };
    // The edges are rounded inwards, since the outer pages may also hold neighbouring data. With
    // pages of 4096, a part from 5000 to 15000 gives up only 8192 to 12288. A part inside one page
    // gives up nothing, because `end` falls before `first`.
    const std::size_t toPage = pastPage(part.data()) ? pageSize - pastPage(part.data()) : 0;
    const char* first = part.data() + std::min(toPage, part.size());
    const char* end = part.data() + part.size();
    end -= pastPage(end);
    if (end > first) madvise(const_cast<char*>(first), static_cast<std::size_t>(end - first), MADV_DONTNEED);
}

// A program at /opt/game/bin/app gets /opt/game/assets. If the link cannot be read, the result is
// "assets" relative to the working folder.
fs::path findAssets() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "assets";
}

// An absolute `path` replaces the working folder in the join and comes out unchanged. A relative
// one is fixed now, so a later change of working folder does not move the data.
fs::path absolutePath(const fs::path& path) {
    std::error_code ignored;
    return fs::current_path(ignored) / path;
}

}  // namespace

DiskFiles::DiskFiles(const std::string& dataDir, Durability durability)
    : assetDir_(findAssets()),
      dataDir_(absolutePath(dataDir)),
      sync_(durability == Durability::SurvivesPowerCut) {
    // A failure here is only logged; each write tries to create its folder again.
    report("create the data folder", dataDir_, makeFolder(dataDir_));
}

std::string DiskFiles::ReadAsset(std::string_view name) const {
    const std::string path = AssetPath(name);
    OpenFile file(path, O_RDONLY);
    std::string bytes = file.ReadAll();
    if (file.Error())
        throw AssetError(fmt::format("Cannot read the asset {}: {}", path, file.Error().message()));
    return bytes;
}

AssetBytes DiskFiles::ViewAsset(std::string_view name) const {
    const std::string path = AssetPath(name);
    OpenFile file(path, O_RDONLY);
    struct stat status {};
    // A mapping cannot have length zero, so an empty file takes the reading path below. So does
    // one that failed to open, and there ReadAsset throws with the reason.
    if (!file.Error() && fstat(file.Descriptor(), &status) == 0 && status.st_size > 0) {
        const auto size = static_cast<std::size_t>(status.st_size);
        void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.Descriptor(), 0);
        if (mapped != MAP_FAILED) {
            // The mapping stays valid after `file` closes its descriptor; `unmap` is what ends it.
            return AssetBytes({static_cast<const char*>(mapped), size}, unmap, forgetMapped);
        }
    }
    // A file that cannot be mapped may still be read.
    return AssetBytes(ReadAsset(name));
}

std::string DiskFiles::AssetPath(std::string_view name) const {
    std::string path = fs::path(assetDir_) / name;
    if (access(path.c_str(), F_OK) != 0) throw AssetError(fmt::format("The asset {} is missing", path));
    return path;
}

std::string DiskFiles::DataPath(std::string_view name) const {
    return fs::path(dataDir_) / name;
}

bool DiskFiles::Exists(std::string_view name) const {
    return access(DataPath(name).c_str(), F_OK) == 0;
}

std::optional<std::string> DiskFiles::Read(std::string_view name) const {
    // A file that does not exist is an ordinary answer and is not logged, unlike one that exists
    // but cannot be read.
    if (!Exists(name)) return std::nullopt;
    const std::string path = DataPath(name);
    OpenFile file(path, O_RDONLY);
    std::string bytes = file.ReadAll();
    if (!report("read", path, file.Error())) return std::nullopt;
    return bytes;
}

bool DiskFiles::Write(std::string_view name, std::string_view bytes) {
    const std::string path = DataPath(name);
    return report("write", path, replaceFile(path, bytes, sync_));
}

bool DiskFiles::Append(std::string_view name, std::string_view bytes) {
    const std::string path = DataPath(name);
    return report("append to", path, extendFile(path, bytes, sync_));
}

bool DiskFiles::Rename(std::string_view from, std::string_view to) {
    const std::string path = DataPath(from);
    std::error_code error;
    // A file already called `to` is replaced.
    fs::rename(path, DataPath(to), error);
    return report("rename", path, error);
}

std::optional<std::string> DiskFiles::WriteTemporary(std::string_view name, std::string_view bytes) {
    std::string path = fs::path(dataDir_) / "cache" / name;
    // Never waits for the disk, whatever the durability. The "cache" folder is created on demand
    // by replaceFile.
    if (!report("write", path, replaceFile(path, bytes, /*sync*/ false))) return std::nullopt;
    return path;
}

// `failing_` holds the actions whose latest attempt failed. If writing one file fails three times,
// the first is logged and the other two are silent; a success removes the entry, so the next
// failure is logged again. The error is not part of the key, so a new reason for the same failing
// action stays silent too.
bool DiskFiles::report(std::string_view action, const std::string& path, std::error_code error) const {
    const std::string attempt = fmt::format("{} {}", action, path);
    const std::scoped_lock lock(mutex_);
    if (!error) {
        failing_.erase(attempt);
    } else if (failing_.insert(attempt).second) {
        Log::Error("Cannot {}: {}", attempt, error.message());
    }
    return !error;
}

}  // namespace zorvane
