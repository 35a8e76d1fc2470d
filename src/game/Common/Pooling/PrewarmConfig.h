#pragma once

#include "platform/reflect/ConfigAsset.h"
#include "platform/scene/TemplateRef.h"

#include <vector>

namespace Quillon {

// One template to make ahead of time, and how many.
struct Prewarm {
    TemplateRef templateObject; // designer field "template"
    int count = 0;
    bool changeParentOnDisable = true; // kept for the designer data; nothing reads it
};

class PrewarmConfig : public ConfigAsset {
public:
    // Out of line: anchors the type here, so using it links this file and its registration.
    ~PrewarmConfig() override;

    std::vector<Prewarm> list;
};

} // namespace Quillon
