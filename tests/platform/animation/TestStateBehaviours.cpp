/*
 * Registers the test state behaviours for reflection, so controller JSON can name them and fill
 * their fields, and defines the journal they share.
 */
#include "AnimatorTestSupport.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

using namespace AnimationTests;

QUILLON_REFLECT(JournalState, field("label", &JournalState::label))
QUILLON_REFLECT(FireTriggerOnEnterState, field("triggerName", &FireTriggerOnEnterState::triggerName))

namespace AnimationTests {

std::vector<std::string>& Journal() {
    // Created at the first call and kept for the whole run, so entries carry over between tests
    // until cleared.
    static std::vector<std::string> journal;
    return journal;
}

} // namespace AnimationTests
} // namespace Quillon
