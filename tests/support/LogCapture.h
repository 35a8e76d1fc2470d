/*
 * Swaps the log's sink for one that stores lines in memory, and puts the former sink back on
 * destruction. Captures that overlap must therefore end in reverse order of their creation.
 */
#pragma once

#include "platform/async/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quillon::Testing {

// Collects every log line while it lives (and keeps them off stderr).
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture() {
        _previous = Log::SetSink([this](LogLevel level, std::string_view text) {
            // The view is copied into a string because the line must outlive the call.
            _lines.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { Log::SetSink(std::move(_previous)); }
    // The installed sink holds this object's address, so a copy would receive no lines yet still
    // reset the sink when destroyed.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return _lines; }
    std::vector<std::string> Texts(LogLevel level) const {
        std::vector<std::string> out;
        for (const Line& line : _lines) {
            if (line.level == level) {
                out.push_back(line.text);
            }
        }
        return out;
    }
    std::vector<std::string> errors() const { return Texts(LogLevel::Error); }
    bool Contains(std::string_view text) const {
        for (const Line& line : _lines) {
            if (line.text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    Log::Sink _previous;
};

} // namespace Quillon::Testing
