#pragma once

#include "storage/ComUnit.h"

#include <filesystem>

namespace vorsinta::testkit {

// Points DataFolder at a folder while it lives, and back at what it was when it ends.
class TDataFolderAt {
public:
    explicit TDataFolderAt(const std::filesystem::path& folder) : FSaved(DataFolder)
    {
        DataFolder = folder;
    }
    ~TDataFolderAt() { DataFolder = FSaved; }
    TDataFolderAt(const TDataFolderAt&) = delete;
    TDataFolderAt& operator=(const TDataFolderAt&) = delete;

private:
    std::filesystem::path FSaved;
};

} // namespace vorsinta::testkit
