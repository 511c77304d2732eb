// Saving onto a disk that is really full: a small memory file system, mounted in a mount
// namespace of the test's own so that nothing outside it sees the mount, is filled to the
// last byte.
#include "WritingOperations.h"

#include "storage/IniDocument.h"

#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace vorsinta {
namespace {

using testkit::ReadBytes;
using testkit::RunWritingStep;
using testkit::TTempFolder;

// Mounts a 256 KiB memory file system on folder; the reason when it cannot.
std::string MountSmallDisk(const std::filesystem::path& folder)
{
    if (::geteuid() != 0) {
        return "not running as root";
    }
    if (::unshare(CLONE_NEWNS) != 0) {
        return std::string("no mount namespace of its own: ") + std::strerror(errno);
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return std::string("mounts cannot be made private: ") + std::strerror(errno);
    }
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0) {
        return std::string("tmpfs cannot be mounted: ") + std::strerror(errno);
    }
    return {};
}

// Unmounts what MountSmallDisk mounted, before the folder is removed.
class TUnmountAtEnd {
public:
    explicit TUnmountAtEnd(const std::filesystem::path& folder) : FFolder(folder) {}
    ~TUnmountAtEnd() { ::umount2(FFolder.c_str(), MNT_DETACH); }
    TUnmountAtEnd(const TUnmountAtEnd&) = delete;
    TUnmountAtEnd& operator=(const TUnmountAtEnd&) = delete;

private:
    std::filesystem::path FFolder;
};

// Writes a file until the disk refuses another byte.
void FillTheDisk(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, block.data(), 1) > 0) {
    }
    EXPECT_EQ(errno, ENOSPC);
    ::close(fd);
}

TEST(FullDisk, SavingFailsWithTheErrorAndTheFileKeepsItsContent)
{
    TTempFolder folder;
    const std::string reason = MountSmallDisk(folder.Path());
    if (!reason.empty()) {
        GTEST_SKIP() << "a real full disk needs a small tmpfs, and " << reason;
    }
    const TUnmountAtEnd unmount(folder.Path());
    const auto path = folder / "Задача.vrz";
    {
        TIniDocument doc(path);
        for (int step = 0; step < 4; ++step) {
            RunWritingStep(doc, step);
        }
    }
    const std::string before = ReadBytes(path);
    FillTheDisk(folder / "filler");

    std::string succeeded;
    for (int step = 4; step < 8; ++step) {
        TIniDocument doc(path);
        try {
            RunWritingStep(doc, step);
            succeeded += " " + std::to_string(step);
        } catch (const EIniWriteError& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to write to " + path.string());
        }
        EXPECT_TRUE(ReadBytes(path) == before) << "step " << step << " changed the file";
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"filler", "Задача.vrz"}));
    }
    // Step 6 rebuilds the judgements for the counts that steps 4 and 5 failed to change: it has
    // nothing to write, and so needs no room.
    EXPECT_EQ(succeeded, " 6") << "steps that succeeded on a full disk";

    // With room again, the next save goes through.
    std::filesystem::remove(folder / "filler");
    TIniDocument doc(path);
    RunWritingStep(doc, 4);
    EXPECT_TRUE(ReadBytes(path) != before);
}

} // namespace
} // namespace vorsinta
