#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Quillon {

enum class LogLevel { Debug, Info, Warning, Error };

const char* ToString(LogLevel level);

// The engine's debug log. Lines go to one replaceable sink (stderr by default), the one output of
// the process; tests capture it and put the previous one back.
class Log {
public:
    using Sink = std::function<void(LogLevel level, std::string_view message)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // An empty sink restores the default. Returns the previous sink.
    static Sink SetSink(Sink sink);
    // `sink` (the default when empty) for lines at `minimum` or above only. The level belongs to
    // the sink, so putting the previous sink back puts its level back too.
    static Sink AtLeast(LogLevel minimum, Sink sink = {});

    // Observers see every line whatever the sink is (the developer console shows recent errors
    // while tests swap sinks). They may be called from any thread that logs, and must not log.
    using ObserverId = int;
    static ObserverId AddObserver(Sink observer);
    static void RemoveObserver(ObserverId id);
};

// "what()" of an exception_ptr, or a fixed text for foreign exceptions.
std::string DescribeException(const std::exception_ptr& error);

} // namespace Quillon
