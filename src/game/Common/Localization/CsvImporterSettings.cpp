/*
 * Registers the importer's two enums, its entry struct and the settings asset with the reflection
 * system, each field tied by name to a member pointer. Short aliases stand in for the nested type
 * names passed to the macros. The one piece of logic decides whether an export file belongs to an
 * entry, and it looks only at the file name.
 */
#include "game/Common/Localization/CsvImporterSettings.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

using CsvTargetType = CsvImporterSettings::TargetType;
using CsvPropertyType = CsvImporterSettings::ConfigPropertyType;
QUILLON_REFLECT_ENUM(CsvTargetType, One, Many, CreateAssets)
QUILLON_REFLECT_ENUM(CsvPropertyType, VerticalList, HorizontalList, VerticalProperty, HorizontalProperty,
                     HorizontalPropertyToAsset, CreateObjectsListFromHorizontalList,
                     CreateAssetsFromHorizontalList)
using CsvImporterEntry = CsvImporterSettings::Entry;
QUILLON_REFLECT_STRUCT(CsvImporterEntry, field("xlsFileName", &CsvImporterSettings::Entry::xlsFileName),
                       field("sheetName", &CsvImporterSettings::Entry::sheetName),
                       field("propertyType", &CsvImporterSettings::Entry::propertyType),
                       field("propertyName", &CsvImporterSettings::Entry::propertyName),
                       field("propertyRelative", &CsvImporterSettings::Entry::propertyRelative),
                       field("ignoreMissingProperties", &CsvImporterSettings::Entry::ignoreMissingProperties))
QUILLON_REFLECT(CsvImporterSettings, field("targetType", &CsvImporterSettings::targetType),
                field("target", &CsvImporterSettings::target),
                field("targetsPath", &CsvImporterSettings::targetsPath),
                field("idColumnName", &CsvImporterSettings::idColumnName),
                field("scriptableObjectType", &CsvImporterSettings::scriptableObjectType),
                field("createdAssetsName", &CsvImporterSettings::createdAssetsName),
                field("entries", &CsvImporterSettings::entries))

CsvImporterSettings::~CsvImporterSettings() = default;

// Cuts the path after its last slash of either kind, then compares the rest exactly, including
// letter case. With xlsFileName "Texts", both "out/export_Texts.csv" and "out\export_Texts.csv"
// match, while "export_texts.csv" does not. The sheet name plays no part, so entries that share an
// xlsFileName match the same file.
bool CsvImporterSettings::Entry::Matches(std::string_view path) const {
    const std::size_t slash = path.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return name == "export_" + xlsFileName + ".csv";
}

} // namespace Quillon
