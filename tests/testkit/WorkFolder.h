#pragma once

#include "storage/ComUnit.h"
#include "testkit/TestKit.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vorsinta::testkit {

// A fresh temporary folder made the current directory, with DataFolder and
// CurrentProblemPath pointing into it as start-up would set them and no current problem
// open. The former current directory comes back at the end.
class TWorkFolder {
public:
    TWorkFolder() : FFormer(std::filesystem::current_path())
    {
        std::filesystem::current_path(FFolder.Path());
        SetStartFolder(FFolder.Path());
        CurrentProblem.reset();
    }
    ~TWorkFolder()
    {
        CurrentProblem.reset();
        std::filesystem::current_path(FFormer);
    }
    TWorkFolder(const TWorkFolder&) = delete;
    TWorkFolder& operator=(const TWorkFolder&) = delete;

    const std::filesystem::path& Path() const { return FFolder.Path(); }
    std::filesystem::path operator/(std::string_view name) const { return FFolder / name; }

    // Creates the data folder with these files, each holding content.
    void Put(const std::vector<std::string>& fileNames, std::string_view content = {}) const
    {
        std::filesystem::create_directories(DataFolder);
        for (const std::string& name : fileNames) {
            WriteBytes(DataFolder / name, content);
        }
    }
    static bool Has(std::string_view fileName)
    {
        return std::filesystem::exists(DataFolder / fileName);
    }

private:
    std::filesystem::path FFormer;
    TTempFolder FFolder;
};

} // namespace vorsinta::testkit
