#pragma once

#include <exception>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quillon {

class SceneObject;

// Where a log line goes: the engine's log at one level. The context object is the scene object the
// line is about (the engine's text log has no link to objects, so it is handed on but not shown).
using LogWriter = void (*)(std::string_view entry, const SceneObject* context);

// The engine log's three levels as writers.
struct EngineLogWriters {
    static void Log(std::string_view entry, const SceneObject* context);
    static void Warning(std::string_view entry, const SceneObject* context);
    static void Error(std::string_view entry, const SceneObject* context);
};

namespace internal {
template <class T>
concept LogText = std::is_convertible_v<const T&, std::string_view>;
// An "object" argument: anything with a text form (operator<<) that is not text or a context.
template <class T>
concept LogObject = !LogText<T> && !std::is_convertible_v<const T&, const SceneObject*> &&
                    requires(std::ostream & out, const T& value) {
    out << value;
};
} // namespace internal

// The framework's static logger: formats a line with the time, the frame number and an optional
// tag, writes it to the engine's log and, with file logging on (LoggerParameters), keeps a copy for
// FlushLogs. A debug facility: game code calls it through the QLN_LOG macros below, which vanish
// (arguments and all) unless the build defines DEBUG_LOG.
class QlnLogger {
public:
    static constexpr std::string_view DEFAULT_LOG_FORMAT = "[{3}]{0:000.00}: {1}{2}";

    // Without a tag these forms do nothing.
    static void Log(std::string_view message) {}
    static void Log(std::string_view tag, std::string_view message);
    static void Log(std::string_view message, const SceneObject* context);
    static void Log(std::string_view tag, std::string_view message, const SceneObject* context);
    template <internal::LogObject T>
    static void Log(const T& obj) {}
    template <internal::LogObject T>
    static void Log(std::string_view tag, const T& obj) {
        Log(tag, std::string_view(TextOf(obj)));
    }
    template <internal::LogObject T>
    static void Log(const T& obj, const SceneObject* context) {
        Log(std::string_view(TextOf(obj)), context);
    }
    template <internal::LogObject T>
    static void Log(std::string_view tag, const T& obj, const SceneObject* context) {
        Log(tag, std::string_view(TextOf(obj)), context);
    }

    static void LogWarning(std::string_view message);
    static void LogWarning(std::string_view tag, std::string_view message);
    static void LogWarning(std::string_view message, const SceneObject* context);
    static void LogWarning(std::string_view tag, std::string_view message, const SceneObject* context);

    static void LogError(std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);
    static void LogError(std::string_view message, const SceneObject* context);

    static void LogException(const std::exception& exception) {}
    static void LogException(std::string_view tag, const std::exception& exception);
    static void LogException(const std::exception& exception, const SceneObject* context);

    // "Exception caught:" + the message + a line break + the stack trace (C++ exceptions carry
    // none, so nothing follows the line break).
    static std::string FormatException(const std::exception& exception);
    // The line: LoggerParameters' format, or DEFAULT_LOG_FORMAT, with {0} the seconds since the
    // application started, {1} "[tag]" (nothing for an empty tag), {2} the message, {3} the frame.
    static std::string Format(std::string_view tag, std::string_view message);
    static void DoLog(std::string_view tag, std::string_view message, LogWriter writer);
    static void DoLog(std::string_view tag, std::string_view message, const SceneObject* context,
                      LogWriter writer);
    static void BufferLog(const std::string& entry, std::string_view level);
    // "Log  :", "Warn :" or "Error:" for the engine's writers, nothing for any other.
    static std::string_view LoggerToStrging(LogWriter writer);

    // Appends the buffered lines, each ending in a line feed, to `fileName` in the persistent data
    // folder, then empties the buffer; nothing when the buffer is empty. The name must be a plain
    // file name: one with a path separator or "..", or an empty one, throws std::invalid_argument,
    // and so does a missing folder (std::logic_error). A failing write throws std::runtime_error.
    static void FlushLogs(const std::string& fileName);

    // The application's persistent data folder; the application sets it at start.
    static void PersistentDataPath(std::filesystem::path folder);
    static const std::filesystem::path& PersistentDataPath();

    static const std::vector<std::string>& logBuffer();
    static void ClearBuffer();

private:
    template <class T>
    static std::string TextOf(const T& obj) {
        std::ostringstream text;
        text << obj;
        return text.str();
    }
};

} // namespace Quillon

// The calls game code makes: compiled only into builds that define DEBUG_LOG.
#ifdef DEBUG_LOG
#define QLN_LOG(...) ::Quillon::QlnLogger::Log(__VA_ARGS__)
#define QLN_LOG_WARNING(...) ::Quillon::QlnLogger::LogWarning(__VA_ARGS__)
#define QLN_LOG_ERROR(...) ::Quillon::QlnLogger::LogError(__VA_ARGS__)
#define QLN_LOG_EXCEPTION(...) ::Quillon::QlnLogger::LogException(__VA_ARGS__)
#else
#define QLN_LOG(...) ((void)0)
#define QLN_LOG_WARNING(...) ((void)0)
#define QLN_LOG_ERROR(...) ((void)0)
#define QLN_LOG_EXCEPTION(...) ((void)0)
#endif
