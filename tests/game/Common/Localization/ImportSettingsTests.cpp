/*
 * Loads localization import settings and a reference resolver from JSON text and checks the two
 * choices they make: whether an export file belongs to an entry, and which strategy looks up a
 * given type.
 */
#include "game/Common/Localization/CsvImporterSettings.h"
#include "game/Common/Localization/ReferenceDeserializer.h"
#include "platform/scene/AssetDatabase.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

namespace Quillon {
namespace {

TEST(CsvImporterSettings, LoadsAsDataAndMatchesItsExportFilesByName) {
    Testing::SceneTestWorld world;
    world.AddConfig("Texts", R"({"type": "LocalizationStorage"})");
    world.AddConfig("Import",
                    R"({"type": "CsvImporterSettings", "targetType": "Many", "target": {"config": "Texts"},
        "idColumnName": "code", "entries": [{"xlsFileName": "Localization", "sheetName": "Texts",
        "propertyType": "HorizontalList", "propertyName": "localizations", "ignoreMissingProperties": true}]})");
    auto settings = std::dynamic_pointer_cast<CsvImporterSettings>(world.assets().GetConfig("Import"));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->targetType, CsvImporterSettings::TargetType::Many);
    ASSERT_TRUE(settings->target);
    EXPECT_EQ(settings->target->assetName(), "Texts");
    ASSERT_EQ(settings->entries.size(), 1u);
    const auto& entry = settings->entries[0];
    EXPECT_EQ(entry.propertyType, CsvImporterSettings::ConfigPropertyType::HorizontalList);
    // The expected file name is export_, then xlsFileName, then .csv, here
    // export_Localization.csv. Folders before it are ignored with either kind of slash, while an
    // extra ending or a missing prefix is refused.
    EXPECT_TRUE(entry.Matches("export_Localization.csv"));
    EXPECT_TRUE(entry.Matches("/downloads/sheets/export_Localization.csv"));
    EXPECT_TRUE(entry.Matches("C:\\sheets\\export_Localization.csv"));
    EXPECT_FALSE(entry.Matches("export_Localization.csv.bak"));
    EXPECT_FALSE(entry.Matches("Localization.csv"));
}

TEST(ReferenceDeserializer, UsesTheFirstStrategyNamingTheTypeOtherwiseTheDefault) {
    Testing::SceneTestWorld world;
    world.AddConfig("ByName", R"({"type": "ReferenceStrategy"})");
    world.AddConfig("Other", R"({"type": "ReferenceStrategy"})");
    world.AddConfig("Texts", R"({"type": "LocalizationStorage"})");
    // Sprite is listed twice with different strategies to show that the first, Other, wins. Sound
    // is not listed and so gets the default, ByName.
    world.AddConfig("Refs", R"({"type": "ReferenceDeserializer", "defaultStrategy": {"config": "ByName"},
        "typeStrategies": [{"typeName": "Sprite", "strategy": {"config": "Other"}},
                           {"typeName": "Sprite", "strategy": {"config": "ByName"}}]})");
    auto refs = std::dynamic_pointer_cast<ReferenceDeserializer>(world.assets().GetConfig("Refs"));
    ASSERT_NE(refs, nullptr);
    EXPECT_EQ(refs->StrategyFor("Sprite")->assetName(), "Other");
    EXPECT_EQ(refs->StrategyFor("Sound")->assetName(), "ByName");
    // LocalizationStorage has no strategy of its own, so this goes through the default. An unknown
    // name gives null rather than an exception, so a caller has to check the result.
    const auto found = refs->GetReference(world.assets(), "LocalizationStorage", "Texts");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->assetName(), "Texts");
    EXPECT_EQ(refs->GetReference(world.assets(), "LocalizationStorage", "Missing"), nullptr);
}

} // namespace
} // namespace Quillon
