#pragma once

#include "game/Features/Resources/ResourceType.h"

#include <map>
#include <string>

namespace Quillon {

class Behaviour;
class ITextLabel;
class MetaContext;

namespace ResourceWidgets {

// The label on the widget's own object; throws naming the widget when there is none.
ITextLabel& RequireLabel(const Behaviour& widget);

// An amount of a map, 0 when the type is not in it.
int AmountOf(const std::map<ResourceType, int>& values, ResourceType type);
// Banked (StoredResources) and round (RoundResources) amounts, 0 when the component is missing.
int StoredAmount(MetaContext& meta, ResourceType type);
int RoundAmount(MetaContext& meta, ResourceType type);

// `format` with every "{0}" replaced by `amount`.
std::string FillFormat(const std::string& format, int amount);

} // namespace ResourceWidgets
} // namespace Quillon
