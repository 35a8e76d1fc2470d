/*
 * Writes a small asset tree with three faulty dialog configurations and checks the messages the
 * validator gives for each. Problems are looked up by file path, so a message filed under the
 * wrong configuration fails as well as a missing or extra one.
 */
#include "platform/scene/AssetValidator.h"
#include "support/TempDirectory.h"
#include "support/ValidationProblems.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Quillon {
namespace {

TEST(ModalConfigValidation, ADialogConfigurationWithoutAUsableTemplateIsReported) {
    Testing::TempDirectory folder;
    for (const char* dir : {"scenes", "config", "templates"}) {
        std::filesystem::create_directories(folder.path() / dir);
    }
    Testing::WriteFile(folder.path() / "build.json", R"({"scenes": ["Boot"]})");
    Testing::WriteFile(folder.path() / "scenes/Boot.json", R"({"objects": []})");
    // This template exists but holds nothing except a name. A reference to it therefore resolves,
    // and the complaint is about the root lacking a ModalWindow.
    Testing::WriteFile(folder.path() / "templates/Plain.json", R"({"name": "Plain"})");
    Testing::WriteFile(folder.path() / "config/NoTemplate.json", R"({"type": "ModalConfig"})");
    Testing::WriteFile(folder.path() / "config/WrongTemplate.json",
                       R"({"type": "ModalConfig", "modalWindowTemplate": {"template": "Plain"}})");
    Testing::WriteFile(folder.path() / "config/EmptyInstaller.json", R"({"type": "ModalInstaller"})");
    // The lookup paths are built from the same string that goes to the validator, so both sides
    // name a file alike.
    const std::string root = folder.path().string();
    const std::vector<std::string> errors = ValidateAssets(root);
    EXPECT_EQ(
        Testing::ProblemsIn(errors, root + "/config/NoTemplate.json"),
        std::vector<std::string>{"field \"modalWindowTemplate\" is not set (no dialog could be shown)"});
    EXPECT_EQ(Testing::ProblemsIn(errors, root + "/config/WrongTemplate.json"),
              std::vector<std::string>{
                  "field \"modalWindowTemplate\": the template \"Plain\" has no ModalWindow on its root"});
    EXPECT_EQ(
        Testing::ProblemsIn(errors, root + "/config/EmptyInstaller.json"),
        std::vector<std::string>{"field \"modalConfig\" is not set (start-up would stop at this installer)"});
}

} // namespace
} // namespace Quillon
