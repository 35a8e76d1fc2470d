#pragma once

#include "platform/reflect/ConfigAsset.h"
#include "platform/scene/ConfigRef.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

// Settings of the offline tool that fills configuration assets (the localization table, ...) from
// spreadsheet exports. The game only carries them; it imports nothing.
class CsvImporterSettings : public ConfigAsset {
public:
    enum class TargetType { One = 0, Many = 1, CreateAssets = 2 };
    enum class ConfigPropertyType {
        VerticalList = 0,
        HorizontalList = 1,
        VerticalProperty = 2,
        HorizontalProperty = 3,
        HorizontalPropertyToAsset = 4,
        CreateObjectsListFromHorizontalList = 5,
        CreateAssetsFromHorizontalList = 6
    };
    struct Entry {
        std::string xlsFileName;
        std::string sheetName;
        ConfigPropertyType propertyType = ConfigPropertyType::VerticalList;
        std::string propertyName;
        std::string propertyRelative;
        bool ignoreMissingProperties = false;

        // Whether an export file (any folders before its name) is this entry's:
        // "export_" + xlsFileName + ".csv".
        bool Matches(std::string_view path) const;
    };

    ~CsvImporterSettings() override;

    TargetType targetType = TargetType::One;
    ConfigRef<ConfigAsset> target;
    std::string targetsPath;
    std::string idColumnName;
    std::string scriptableObjectType;
    std::string createdAssetsName;
    std::vector<Entry> entries;
};

} // namespace Quillon
