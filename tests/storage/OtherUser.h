#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace vorsinta::testkit {

// The user and group that permission tests run as: "nobody", who owns no file of the tests.
inline constexpr unsigned OtherUserId = 65534;

// What a check run as the other user gave: what it found wrong, or why it could not run.
struct TOtherUserRun {
    std::string SkipReason; // not empty when the check did not run
    std::string Problems;   // empty when the check found nothing wrong
};

// Runs check in a child process as the other user (the tests run as root, who may write any
// file, so a refusal by permissions can only be seen by another user); a test that does not
// run as root runs it as itself. check returns what it found wrong, empty for nothing.
TOtherUserRun RunAsOtherUser(const std::function<std::string()>& check);

// Gives the path to the other user, so that the child may work in it; a test not run as
// root owns its files already.
void GiveToOtherUser(const std::filesystem::path& path);

} // namespace vorsinta::testkit
