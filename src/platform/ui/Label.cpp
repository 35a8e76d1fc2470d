#include "platform/ui/Label.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT_ENUM(TextAlignment, Left, Center, Right)
QUILLON_REFLECT_ENUM(VerticalAlignment, Top, Middle, Bottom)
QUILLON_REFLECT(Label, field("text", &Label::_text), field("fontSize", &Label::_fontSize),
                field("alignment", &Label::_alignment), field("color", &Label::_color),
                field("raycastTarget", &Label::_raycastTarget),
                field("verticalAlignment", &Label::_verticalAlignment), field("wrap", &Label::_wrap),
                field("lineSpacing", &Label::_lineSpacing))

} // namespace Quillon
