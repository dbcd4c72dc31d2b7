/*
 * Reads and replaces whole files through POSIX descriptors, and finds the data and asset folders.
 * Failures become a FileError built from errno, so errno must be taken before another call can
 * change it. ReplaceFile writes a draft beside the target and renames it into place. DataFolder
 * works only after SetDataFolder, while AssetPath works out its folder from the executable.
 */
#include "engine/core/files.h"

#include "engine/core/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

namespace fs = std::filesystem;

Path dataFolder;

class OpenFile {
public:
    // Child processes do not inherit the descriptor after exec. The mode counts only when the file
    // is created, and then lets only its owner read and write.
    OpenFile(const Path& path, int flags) : _descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen()) ::close(_descriptor);
    }

    bool IsOpen() const { return _descriptor >= 0; }
    bool Sync() const { return IsOpen() && ::fsync(_descriptor) == 0; }

    bool ReadAll(std::string& content) const {
        std::array<char, 16384> buffer;
        while (true) {
            const ssize_t count = ::read(_descriptor, buffer.data(), buffer.size());
            if (count == 0) return true;
            // A read interrupted by a signal is tried again, not taken as a failure.
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) content.append(buffer.data(), static_cast<std::size_t>(count));
        }
    }

    bool WriteAll(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t count = ::write(_descriptor, content.data(), content.size());
            if (count < 0 && errno != EINTR) return false;
            // A write may take only part of the content; the loop goes on with the rest.
            if (count > 0) content.remove_prefix(static_cast<std::size_t>(count));
        }
        return true;
    }

private:
    int _descriptor;
};

[[noreturn]] void Fail(std::string_view verb, const Path& path, int error) {
    throw FileError(fmt::format("Cannot {} {}: {}", verb, path.string(), std::strerror(error)));
}

}  // namespace

std::optional<std::string> ReadFile(const Path& path) {
    const OpenFile file(path, O_RDONLY);
    // ENOTDIR means that a parent in the path is a plain file, so this file cannot exist either.
    // Other errors, such as denied access, throw below.
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    std::string content;
    if (!file.IsOpen() || !file.ReadAll(content)) Fail("read", path, errno);
    return content;
}

void ReplaceFile(const Path& path, std::string_view content) {
    const Path folder = path.has_parent_path() ? path.parent_path() : Path(".");
    std::error_code ignored;
    // An error here needs no handling: without the folder, opening the draft fails and is
    // reported.
    fs::create_directories(folder, ignored);

    // In the same folder, and so normally on the same file system, which rename needs to swap the
    // file in one step.
    const Path draft = Path(path) += ".tmp";
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    // The order matters: the content must reach the disk before the rename, or a power cut could
    // leave the new name on an incomplete file.
    if (!file.IsOpen() || !file.WriteAll(content) || !file.Sync() || ::rename(draft.c_str(), path.c_str()) != 0) {
        // Saved first, since unlink may overwrite errno.
        const int error = errno;
        ::unlink(draft.c_str());
        Fail("write", path, error);
    }
    // The content is safe either way; this only makes the new name last through a power cut.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void SetAside(const Path& path, std::string_view reason) {
    std::error_code error;
    Path aside = Path(path) += ".unreadable";
    // With "a.unreadable" taken, the next tries are "a.unreadable2" and "a.unreadable3", so
    // earlier copies are not overwritten. If exists itself fails it gives false, which ends the
    // search.
    for (int number = 2; fs::exists(aside, error); ++number) aside = Path(path) += fmt::format(".unreadable{}", number);
    fs::rename(path, aside, error);
    if (error)
        Log::Error("{} is unreadable ({}) and cannot be moved: {}", path.string(), reason, error.message());
    else
        Log::Warning("{} is unreadable ({}); kept as {}", path.string(), reason, aside.filename().string());
}

const Path& DataFolder() {
    if (dataFolder.empty()) throw std::logic_error("The data folder has not been set");
    return dataFolder;
}

void SetDataFolder(Path folder) {
    dataFolder = std::move(folder);
}

Path AssetPath(std::string_view name) {
    // Worked out once, on first use: an executable at /opt/game/bin/app gives a folder under
    // /opt/game/share.
    static const Path assets = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/tallyball";
    return assets / name;
}

std::string ReadAsset(std::string_view name) {
    const Path path = AssetPath(name);
    auto content = ReadFile(path);
    // Only absence gets here; an asset that exists but cannot be read has already thrown in
    // ReadFile.
    if (!content) throw FileError("Missing asset " + path.string());
    return std::move(*content);
}

}  // namespace engine
