#include "app/balance/LevelResult.h"

#include <cstdio>
#include <sstream>
#include <string_view>

namespace balance {

namespace {

// "level won after 3 waves in 29.3 s; 7 enemies killed, 50 coins earned, 20 spent, shield 83%; ..."
// "level lost at wave 2/3 in 20.0 s; 1 enemy killed, 8 coins earned, 0 spent, shield 0%; coins 3"
// Read with sscanf rather than std::regex: GCC 12's regex headers trip -Wmaybe-uninitialized
// in the sanitizer build, which builds with warnings as errors.
std::optional<LevelResult> ReadEndLine(const std::string& line) {
    LevelResult result;
    const char* text = nullptr;
    int consumed = 0;
    if (const std::size_t won = line.find("level won after "); won != std::string::npos) {
        result.won = true;
        text = line.c_str() + won;
        if (std::sscanf(text, "level won after %*u waves in %lf s; %d enem%n", &result.seconds, &result.enemiesKilled,
                        &consumed) != 2)
            return std::nullopt;
    } else if (const std::size_t lost = line.find("level lost at wave "); lost != std::string::npos) {
        text = line.c_str() + lost;
        if (std::sscanf(text, "level lost at wave %*u/%*u in %lf s; %d enem%n", &result.seconds, &result.enemiesKilled,
                        &consumed) != 2)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (consumed <= 0) return std::nullopt;
    std::string_view rest(text + consumed);
    for (std::string_view kill : {"y killed, ", "ies killed, "}) {
        if (rest.substr(0, kill.size()) != kill) continue;
        rest.remove_prefix(kill.size());
        const std::string tail(rest);
        if (std::sscanf(tail.c_str(), "%d coins earned, %d spent, shield %d%%", &result.coinsEarned, &result.coinsSpent,
                        &result.shieldPercent) != 3)
            return std::nullopt;
        const bool counts = result.seconds >= 0.0 && result.enemiesKilled >= 0 && result.coinsEarned >= 0 &&
                            result.coinsSpent >= 0 && result.shieldPercent >= 0;
        return counts ? std::optional<LevelResult>(result) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<LevelResult> LevelResult::FromOutput(const std::string& output) {
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line))
        if (std::optional<LevelResult> result = ReadEndLine(line)) return result;
    return std::nullopt;
}

}  // namespace balance
