/*
 * Starts a group of routines on the AsyncHelper in the scene and joins them through one shared,
 * counted state.
 */
#include "game/Common/Utilities/AsyncHelper.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AsyncHelper)

AsyncHelper& AsyncHelper::Host() {
    AsyncHelper* host = Instance();
    if (!host) {
        throw std::logic_error("AsyncHelper: there is no AsyncHelper in the loaded scenes");
    }
    return *host;
}

void AsyncHelper::Series(const std::vector<AsyncFunction>& functions, std::function<void(bool)> callback) {
    struct State {
        std::size_t pending;
        bool finished = false;
        std::function<void(bool)> callback;
    };
    auto state = std::make_shared<State>(State{functions.size(), false, std::move(callback)});
    // Each routine gets a copy of this callback, and the copies keep the state alive. With three
    // functions, pending goes 3, 2, 1, 0 and the last success calls callback(true). A failure
    // finishes at once without counting down; the other routines keep running.
    auto done = [state](bool success) {
        if (state->finished) {
            return;
        }
        if (!success || --state->pending == 0) {
            // Set before the callback runs, so a completion arriving from inside it is ignored.
            state->finished = true;
            if (state->callback) {
                state->callback(success);
            }
        }
    };
    // Handled before Host(), so an empty list needs no AsyncHelper in the scene.
    if (functions.empty()) {
        state->finished = true;
        if (state->callback) {
            state->callback(true);
        }
        return;
    }
    AsyncHelper& host = Host();
    for (const AsyncFunction& function : functions) {
        host.StartRoutine(function(done));
    }
}

} // namespace Quillon
