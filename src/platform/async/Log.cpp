/*
 * Sends each log line to one replaceable sink and then to any number of observers. The mutex
 * guards the observer list only; the sink is read and swapped without it, so SetSink() must not
 * overlap a Write() on another thread. The sink is kept callable at all times, with stderr
 * standing in for an empty one.
 */
#include "platform/async/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

namespace Quillon {
namespace {

void WriteToStderr(LogLevel level, std::string_view message) {
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = WriteToStderr;
    return sink;
}

struct Observers {
    std::mutex mutex;
    std::vector<std::pair<Log::ObserverId, Log::Sink>> list;
    Log::ObserverId nextId = 1;
    std::atomic<bool> any{false}; // lets lines skip the lock while nobody observes
};

Observers& TheObservers() {
    static Observers observers;
    return observers;
}

} // namespace

const char* ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    CurrentSink()(level, message);
    Observers& observers = TheObservers();
    if (observers.any.load(std::memory_order_acquire)) {
        // Observers run with this non-recursive mutex held, so they must not log, add or remove
        // observers themselves.
        std::lock_guard lock(observers.mutex);
        for (auto& [id, observer] : observers.list) {
            observer(level, message);
        }
    }
}

Log::ObserverId Log::AddObserver(Sink observer) {
    Observers& observers = TheObservers();
    std::lock_guard lock(observers.mutex);
    const ObserverId id = observers.nextId++;
    // An empty observer still gets an id but is not stored; removing that id later simply finds
    // nothing.
    if (observer) {
        observers.list.emplace_back(id, std::move(observer));
        observers.any.store(true, std::memory_order_release);
    }
    return id;
}

void Log::RemoveObserver(ObserverId id) {
    Observers& observers = TheObservers();
    std::lock_guard lock(observers.mutex);
    std::erase_if(observers.list, [id](const auto& entry) { return entry.first == id; });
    // Set under the same lock as the list, so the flag drops only when the last observer has gone.
    observers.any.store(!observers.list.empty(), std::memory_order_release);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = sink ? std::move(sink) : Sink(WriteToStderr);
    return previous;
}

Log::Sink Log::AtLeast(LogLevel minimum, Sink sink) {
    return [minimum, next = sink ? std::move(sink) : Sink(WriteToStderr)](LogLevel level,
                                                                          std::string_view message) {
        // This compares enum values, so the filter relies on the order in which LogLevel declares
        // its levels.
        if (level >= minimum) {
            next(level, message);
        }
    };
}

std::string DescribeException(const std::exception_ptr& error) {
    // Rethrowing a null exception_ptr is undefined, so that case is answered first; rethrowing is
    // how the stored exception's type is found.
    if (!error) {
        return "no exception";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

} // namespace Quillon
