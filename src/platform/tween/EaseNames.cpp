// Designer fields name their easing curve: routes, interface animations.
#include "platform/reflect/Reflect.h"
#include "platform/tween/Ease.h"

namespace Quillon {

QUILLON_REFLECT_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                     InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo,
                     OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic,
                     InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce)

} // namespace Quillon
