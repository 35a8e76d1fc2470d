#pragma once

#include "game/Common/Utilities/Manager.h"
#include "platform/async/Task.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Quillon {

// Runs groups of asynchronous steps side by side as routines of the one AsyncHelper behaviour,
// and calls back once when they are all done.
class AsyncHelper : public Manager<AsyncHelper> {
public:
    // A routine that reports success through its completion callback.
    using AsyncFunction = std::function<Quillon::Task<>(std::function<void(bool success)> done)>;
    // A routine taking one argument that reports a result through its completion callback.
    template <class T, class R>
    using AsyncFunctionOf = std::function<Quillon::Task<>(T argument, std::function<void(R result)> done)>;

    // Starts every function at once; callback(true) when the last has completed, or callback(false)
    // once, at the first failure (later completions are ignored). Nothing to run: callback(true) at once.
    static void Series(const std::vector<AsyncFunction>& functions, std::function<void(bool)> callback);

    // Starts every function at once (each with a default argument) and hands over the results in
    // the order they completed, when the last has.
    template <class T, class R>
    static void Series(const std::vector<AsyncFunctionOf<T, R>>& functions,
                       std::function<void(std::vector<R>)> callback) {
        auto collector = std::make_shared<Results<R>>(functions.size(), std::move(callback));
        if (functions.empty()) {
            collector->Finish();
            return;
        }
        AsyncHelper& host = Host();
        for (const AsyncFunctionOf<T, R>& function : functions) {
            host.StartRoutine(function(T{}, [collector](R result) { collector->Add(std::move(result)); }));
        }
    }

    // Runs `function` once per argument, all at once; results in completion order, when the last is in.
    template <class T, class R>
    static void ForEach(const std::vector<T>& args, AsyncFunctionOf<T, R> function,
                        std::function<void(std::vector<R>)> callback) {
        auto collector = std::make_shared<Results<R>>(args.size(), std::move(callback));
        if (args.empty()) {
            collector->Finish();
            return;
        }
        AsyncHelper& host = Host();
        for (const T& argument : args) {
            host.StartRoutine(
                function(argument, [collector](R result) { collector->Add(std::move(result)); }));
        }
    }

private:
    template <class R>
    struct Results {
        Results(std::size_t expected, std::function<void(std::vector<R>)> done)
            : pending(expected), callback(std::move(done)) {
            results.reserve(expected);
        }
        void Add(R result) {
            results.push_back(std::move(result));
            if (--pending == 0) {
                Finish();
            }
        }
        void Finish() {
            if (callback) {
                callback(std::move(results));
            }
        }

        std::size_t pending;
        std::vector<R> results;
        std::function<void(std::vector<R>)> callback;
    };

    static AsyncHelper& Host();
};

} // namespace Quillon
