/*
 * Formats log lines, sends them to the engine's log and optionally keeps them for a file. The
 * public calls funnel into DoLog, which filters by tag, formats, writes and then buffers.
 * FlushLogs later appends the buffered lines to a file in the persistent data folder, which must
 * have been set by then. The buffer and the folder are static state shared by all callers.
 */
#include "game/Common/Logging/QlnLogger.h"

#include "game/Common/Logging/CompositeFormat.h"
#include "game/Common/Logging/LoggerParameters.h"
#include "platform/async/ActiveLoop.h"
#include "platform/async/CoroutineScheduler.h"
#include "platform/async/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace Quillon {

namespace {

// A function-local static is built on first use, so logging works even during the start-up of
// other static objects. The buffer grows until FlushLogs succeeds or ClearBuffer is called.
std::vector<std::string>& Buffer() {
    static std::vector<std::string> buffer;
    return buffer;
}

std::filesystem::path& DataFolder() {
    static std::filesystem::path folder;
    return folder;
}

// The log file stays inside the persistent data folder: a bare file name only.
void RequirePlainFileName(const std::string& fileName) {
    const bool empty = fileName.empty();
    const bool separator = fileName.find_first_of("/\\") != std::string::npos;
    // Refuses ".." anywhere in the name, so "a..b" is rejected as well.
    const bool parent = fileName.find("..") != std::string::npos;
    // A NUL would end the name early once it is passed to open as a C string, so the name checked
    // and the name opened would differ.
    const bool nul = fileName.find('\0') != std::string::npos;
    if (empty || separator || parent || nul || fileName == ".") {
        throw std::invalid_argument(
            "QlnLogger::FlushLogs: log file name \"" + fileName +
            "\" is refused: it must be a plain file name (no path separator, no \"..\") "
            "inside the persistent data folder");
    }
}

} // namespace

void EngineLogWriters::Log(std::string_view entry, const SceneObject*) {
    Quillon::Log::Info(entry);
}
void EngineLogWriters::Warning(std::string_view entry, const SceneObject*) {
    Quillon::Log::Warning(entry);
}
void EngineLogWriters::Error(std::string_view entry, const SceneObject*) {
    Quillon::Log::Error(entry);
}

void QlnLogger::Log(std::string_view tag, std::string_view message) {
    DoLog(tag, message, &EngineLogWriters::Log);
}
void QlnLogger::Log(std::string_view message, const SceneObject* context) {
    // The empty tag still passes through the tag filter, and Format leaves out the brackets for
    // it.
    DoLog("", message, context, &EngineLogWriters::Log);
}
void QlnLogger::Log(std::string_view tag, std::string_view message, const SceneObject* context) {
    DoLog(tag, message, context, &EngineLogWriters::Log);
}

void QlnLogger::LogWarning(std::string_view message) {
    DoLog("", message, &EngineLogWriters::Warning);
}
void QlnLogger::LogWarning(std::string_view tag, std::string_view message) {
    DoLog(tag, message, &EngineLogWriters::Warning);
}
void QlnLogger::LogWarning(std::string_view message, const SceneObject* context) {
    DoLog("", message, context, &EngineLogWriters::Warning);
}
void QlnLogger::LogWarning(std::string_view tag, std::string_view message, const SceneObject* context) {
    DoLog(tag, message, context, &EngineLogWriters::Warning);
}

void QlnLogger::LogError(std::string_view message) {
    DoLog("", message, &EngineLogWriters::Error);
}
void QlnLogger::LogError(std::string_view tag, std::string_view message) {
    DoLog(tag, message, &EngineLogWriters::Error);
}
void QlnLogger::LogError(std::string_view message, const SceneObject* context) {
    DoLog("", message, context, &EngineLogWriters::Error);
}

void QlnLogger::LogException(std::string_view tag, const std::exception& exception) {
    // Exceptions are logged at error level. The text ends in a line break of its own, so with the
    // default format a blank line follows it in the log file.
    DoLog(tag, FormatException(exception), &EngineLogWriters::Error);
}
void QlnLogger::LogException(const std::exception& exception, const SceneObject* context) {
    DoLog("", FormatException(exception), context, &EngineLogWriters::Error);
}

std::string QlnLogger::FormatException(const std::exception& exception) {
    return std::string("Exception caught:") + exception.what() + "\n";
}

std::string QlnLogger::Format(std::string_view tag, std::string_view message) {
    // A static logger: the active loop's clock, or 0 before any loop runs.
    const CoroutineScheduler* loop = ActiveLoop::scheduler();
    // With no active loop, time and frame are both 0, so logging works during start-up too.
    const double time = loop ? loop->Now(Clock::Real) : 0.0;
    const long long frame = loop ? loop->frameCount() : 0;
    // The brackets belong to the argument, not to the format, so an untagged line shows no empty
    // pair. With the default format, frame 12, 3.5 seconds, tag "UI" and message "hello" give
    // "[12]003.50: [UI]hello". It is a named local because the argument only views the text, which
    // must outlive Apply.
    const std::string tagPart = tag.empty() ? std::string() : "[" + std::string(tag) + "]";
    // The order fixes what {0} to {3} mean in every configured format, so new arguments belong at
    // the end.
    const CompositeFormat::Argument arguments[] = {
        CompositeFormat::Argument::Float(static_cast<float>(time)),
        CompositeFormat::Argument::Text(tagPart),
        CompositeFormat::Argument::Text(message),
        CompositeFormat::Argument::Int(frame),
    };
    const std::string format = LoggerParameters::LogFormat();
    try {
        return CompositeFormat::Apply(format, arguments);
    } catch (const std::invalid_argument& error) {
        // Rethrown with the field's name, so that whoever edits the format can see which setting
        // is wrong. The exception reaches the code that made the log call.
        throw std::invalid_argument(std::string("LoggerParameters: field \"_logFormat\": ") + error.what());
    }
}

void QlnLogger::DoLog(std::string_view tag, std::string_view message, LogWriter writer) {
    DoLog(tag, message, nullptr, writer);
}

void QlnLogger::DoLog(std::string_view tag, std::string_view message, const SceneObject* context,
                      LogWriter writer) {
    // Checked before formatting, so a muted tag costs no formatting and reaches neither the
    // engine's log nor the buffer.
    if (!LoggerParameters::IsTagEnabled(tag)) {
        return;
    }
    const std::string entry = Format(tag, message);
    writer(entry, context);
    // The level is worked out from the writer itself, so it needs no separate parameter that could
    // disagree with it.
    BufferLog(entry, LoggerToStrging(writer));
}

void QlnLogger::BufferLog(const std::string& entry, std::string_view level) {
    if (LoggerParameters::IsFileLoggingEnabled()) {
        // The level prefix exists only in the buffered copy; the engine's log receives the entry
        // without it.
        Buffer().push_back(std::string(level) + entry);
    }
}

std::string_view QlnLogger::LoggerToStrging(LogWriter writer) {
    // Compares function addresses, so a wrapper around one of these writers counts as a different
    // writer and gets no prefix. The three prefixes are equally long, which keeps the entries
    // aligned in the file.
    if (writer == &EngineLogWriters::Log) {
        return "Log  :";
    }
    if (writer == &EngineLogWriters::Warning) {
        return "Warn :";
    }
    if (writer == &EngineLogWriters::Error) {
        return "Error:";
    }
    return "";
}

void QlnLogger::FlushLogs(const std::string& fileName) {
    // The name and the folder are checked before the buffer, so a bad setting is reported even
    // when there is nothing to write.
    RequirePlainFileName(fileName);
    if (DataFolder().empty()) {
        throw std::logic_error("QlnLogger::FlushLogs: the persistent data folder has not been set");
    }
    std::vector<std::string>& buffer = Buffer();
    if (buffer.empty()) {
        // Returns before the open, so an empty buffer does not create a file.
        return;
    }
    std::string text;
    for (const std::string& line : buffer) {
        text += line;
        text += '\n';
    }
    const std::filesystem::path path = DataFolder() / fileName;
    // Never through a symlink: one planted at the log's name would redirect the append anywhere.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    // errno is saved at once, since later calls may overwrite it.
    int error = fd < 0 ? errno : 0;
    std::string_view rest = text;
    // One write may take only part of the text, so the loop goes on with the remainder. A call
    // interrupted by a signal (EINTR) matches neither branch and is simply repeated.
    while (error == 0 && !rest.empty()) {
        ssize_t written = ::write(fd, rest.data(), rest.size());
        if (written < 0 && errno != EINTR) {
            error = errno;
        } else if (written > 0) {
            rest.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    // The descriptor is closed after a failed write too, and an error from close is kept only if
    // there was none before, so the first cause is the one reported.
    if (fd >= 0 && ::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        // ELOOP is what open reports when O_NOFOLLOW meets a symbolic link, and its standard text
        // would not make that clear.
        const std::string reason = error == ELOOP ? "it is a symbolic link" : std::strerror(error);
        throw std::runtime_error("QlnLogger::FlushLogs: cannot append to \"" + path.string() +
                                 "\": " + reason);
    }
    // Reached only after the write and the close have succeeded; a failure throws above and leaves
    // the lines buffered for another try.
    buffer.clear();
}

void QlnLogger::PersistentDataPath(std::filesystem::path folder) {
    DataFolder() = std::move(folder);
}

const std::filesystem::path& QlnLogger::PersistentDataPath() {
    return DataFolder();
}

const std::vector<std::string>& QlnLogger::logBuffer() {
    // Refers to the live buffer, not a copy: later log calls, FlushLogs and ClearBuffer change
    // what the caller sees and can invalidate its iterators.
    return Buffer();
}

void QlnLogger::ClearBuffer() {
    // Discards the lines without writing them.
    Buffer().clear();
}

} // namespace Quillon
