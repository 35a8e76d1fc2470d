#pragma once

#include "game/Common/Logging/QlnLogger.h"
#include "game/Common/Utilities/Manager.h"
#include "platform/async/Task.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

// The one optional scene object that tunes QlnLogger. Without it the logger uses the default
// format, logs every tag and keeps no file buffer.
class LoggerParameters : public Manager<LoggerParameters> {
public:
    // Designer fields.
    std::vector<std::string> _tagFilter; // tags not logged; empty logs every tag
    bool _logToFile = false;
    std::string _logFormat = std::string(QlnLogger::DEFAULT_LOG_FORMAT);
    float _flushInterval = 1;
    std::string _logFileName; // a plain file name in the persistent data folder

    static bool IsTagEnabled(std::string_view tag);
    static bool IsFileLoggingEnabled();
    static std::string LogFormat();

    // Repeats while the behaviour is enabled: waits _flushInterval seconds of game time, then
    // flushes the buffer to _logFileName. Nothing starts it; run it with StartRoutine.
    Quillon::Task<> FlushRoutine();
};

} // namespace Quillon
