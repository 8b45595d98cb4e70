#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace engine {

// Records every log line written while it is alive, at every level, whatever the console
// level. Tests use it to check what was logged; captures may nest.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return m_lines; }
    // True when some line at this level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    bool Contains(std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { m_lines.clear(); }

private:
    friend class Log;
    std::vector<Line> m_lines;
};

}  // namespace engine
