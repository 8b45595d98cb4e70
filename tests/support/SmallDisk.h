#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace test {

// A tmpfs of a few hundred kilobytes mounted on a fresh folder, where the machine lets a test
// mount one (as root); Mounted() says whether it did, Problem() why not.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t kilobytes) {
        std::string pattern = (std::filesystem::temp_directory_path() / "brasswing-disk-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            m_problem = std::string("cannot make a folder: ") + std::strerror(errno);
            return;
        }
        m_path = pattern;
        const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0700";
        if (::mount("tmpfs", m_path.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            m_problem = std::string("mounting a tmpfs is not allowed here: ") + std::strerror(errno);
            return;
        }
        m_mounted = true;
    }
    ~SmallDisk() {
        std::error_code error;
        if (m_viewMounted) ::umount2(m_view.c_str(), MNT_DETACH);
        if (!m_view.empty()) std::filesystem::remove(m_view, error);
        if (m_mounted) ::umount2(m_path.c_str(), MNT_DETACH);
        if (!m_path.empty()) std::filesystem::remove_all(m_path, error);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return m_mounted; }
    const std::string& Problem() const { return m_problem; }
    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path Filler() const { return m_path / "filler"; }

    // Writes a file until the disk has no room left.
    void FillUp() const {
        std::ofstream out(Filler(), std::ios::binary);
        const std::string block(4096, 'f');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) out.flush();
    }
    void MakeRoom() const { std::filesystem::remove(Filler()); }

    // The same files seen through a read-only bind mount; empty when it cannot be made.
    std::filesystem::path ReadOnlyView() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brasswing-view-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return {};
        m_view = pattern;
        if (::mount(m_path.c_str(), m_view.c_str(), nullptr, MS_BIND, nullptr) != 0) return {};
        m_viewMounted = true;
        if (::mount(nullptr, m_view.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) return {};
        return m_view;
    }

private:
    std::filesystem::path m_path;
    std::string m_problem;
    bool m_mounted = false;
    std::filesystem::path m_view;
    bool m_viewMounted = false;
};

}  // namespace test
