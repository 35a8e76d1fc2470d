/*
 * Registers two extra asset checks, validates a minimal asset folder and compares the complete
 * error list. One check reports an error and the other throws, which must become an error line
 * instead of ending the validation.
 */
#include "platform/scene/AssetValidator.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <stdexcept>

namespace Quillon {
namespace {

TEST(AssetChecks, RunInEveryValidationWithTheAssetRootAndReportWhatTheyFind) {
    Testing::TempDirectory folder;
    Testing::WriteFile(folder.path() / "build.json", R"({"scenes": ["Boot"]})");
    std::filesystem::create_directories(folder.path() / "scenes");
    Testing::WriteFile(folder.path() / "scenes/Boot.json", R"({"objects": []})");
    const std::string root = folder.path().string();
    std::vector<std::string> seen;
    // The check holds a reference to the local list of seen roots, so it must be removed before
    // this test returns.
    AddAssetCheck("sounds", [&](const std::string& assetRoot, std::vector<std::string>& errors) {
        seen.push_back(assetRoot);
        errors.push_back(assetRoot + "/sounds/Boom.wav: not a sound");
    });
    AddAssetCheck("broken", [](const std::string&, std::vector<std::string>&) {
        throw std::runtime_error("disk on fire");
    });
    const auto errors = ValidateAssets(root);
    RemoveAssetCheck("sounds");
    RemoveAssetCheck("broken");
    EXPECT_EQ(seen, std::vector<std::string>{root});
    // The whole list is compared: the errors come in the order the checks were added, and the
    // otherwise empty project adds none.
    EXPECT_EQ(errors, (std::vector<std::string>{root + "/sounds/Boom.wav: not a sound",
                                                root + ": asset check \"broken\" failed: disk on fire"}));
    EXPECT_EQ(ValidateAssets(root), std::vector<std::string>{}) << "removed checks no longer run";
}

} // namespace
} // namespace Quillon
