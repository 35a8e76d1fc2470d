/*
 * Answers the logger's questions about its settings from the scene's LoggerParameters instance,
 * and can write the log buffer out at intervals. The static getters look the instance up on each
 * call, so they work before it exists and follow later changes to its fields.
 */
#include "game/Common/Logging/LoggerParameters.h"

#include "platform/async/Awaitables.h"
#include "platform/reflect/Reflect.h"

#include <algorithm>

namespace Quillon {

QUILLON_REFLECT(LoggerParameters, field("_tagFilter", &LoggerParameters::_tagFilter),
                field("_logToFile", &LoggerParameters::_logToFile),
                field("_logFormat", &LoggerParameters::_logFormat),
                field("_flushInterval", &LoggerParameters::_flushInterval),
                field("_logFileName", &LoggerParameters::_logFileName))

bool LoggerParameters::IsTagEnabled(std::string_view tag) {
    const LoggerParameters* parameters = Instance();
    if (!parameters) {
        return true;
    }
    const std::vector<std::string>& filter = parameters->_tagFilter;
    // The filter lists muted tags, and a tag must match an entry exactly, including case. An empty
    // entry mutes lines without a tag.
    return std::find(filter.begin(), filter.end(), tag) == filter.end();
}

bool LoggerParameters::IsFileLoggingEnabled() {
    const LoggerParameters* parameters = Instance();
    return parameters && parameters->_logToFile;
}

std::string LoggerParameters::LogFormat() {
    const LoggerParameters* parameters = Instance();
    return parameters ? parameters->_logFormat : std::string(QlnLogger::DEFAULT_LOG_FORMAT);
}

Quillon::Task<> LoggerParameters::FlushRoutine() {
    // The state is tested before each wait, not between the wait and the flush. An exception from
    // FlushLogs leaves the loop and ends the routine.
    while (enabled()) {
        co_await Seconds(_flushInterval, Clock::Scaled);
        QlnLogger::FlushLogs(_logFileName);
    }
}

} // namespace Quillon
