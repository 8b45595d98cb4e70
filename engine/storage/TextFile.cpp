/*
 * Loads a whole regular file into a string under a byte cap. The path is opened once, and type and
 * size are then checked on the descriptor, so they describe the very file the loop reads even if
 * the path is replaced meanwhile. Failed system calls and refused files leave as an AssetError
 * carrying the file's name, and unwinding closes the descriptor.
 */
#include "engine/storage/TextFile.h"

#include "engine/storage/AssetError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// Closes the descriptor on every way out of Read.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    // A copy would close the same descriptor number twice, perhaps after another open had reused
    // it.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISFIFO(mode)) return "is a pipe, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
    if (S_ISSOCK(mode)) return "is a socket, not a regular file";
    return "is not a regular file";
}

}  // namespace

std::string TextFile::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    const std::string name = file.string();
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait forever.
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.Get() < 0) {
        if (errno == ENOENT) throw AssetError(name, "", "file not found");
        throw AssetError(name, "", std::string("cannot be opened for reading: ") + std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0)
        throw AssetError(name, "", std::string("cannot be read: ") + std::strerror(errno));
    if (!S_ISREG(info.st_mode)) throw AssetError(name, "", KindOf(info.st_mode));
    const auto tooLarge = [&] {
        return AssetError(name, "", "larger than the " + std::to_string(maxBytes) + " bytes allowed");
    };
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) throw tooLarge();

    // The size can change while reading; read up to one byte past the cap to tell.
    std::string text(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t length = 0;
    for (;;) {
        // The spare byte lets an unchanged file reach its end without growing the buffer. For a
        // file that grows, with a cap of 100 and a reported size of 10, the buffer goes 11, 22,
        // 44, 88, 101; filling all 101 ends the loop and is refused below.
        if (length == text.size()) {
            if (text.size() > maxBytes) break;
            text.resize(std::min(maxBytes + 1, text.size() * 2));
        }
        const ssize_t got = ::read(fd.Get(), text.data() + length, text.size() - length);
        // A signal arrived before any byte was read; length is unchanged, so the same read is
        // repeated.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw AssetError(name, "", std::string("read error: ") + std::strerror(errno));
        if (got == 0) break;
        length += static_cast<std::size_t>(got);
    }
    if (length > maxBytes) throw tooLarge();
    text.resize(length);
    return text;
}

}  // namespace engine
