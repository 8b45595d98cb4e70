#include "app/balance/LevelResult.h"

#include <regex>
#include <sstream>

namespace balance {

namespace {

// "level won after 3 waves in 29.3 s; 7 enemies killed, 50 coins earned, 20 spent, shield 83%; ..."
// "level lost at wave 2/3 in 20.0 s; 1 enemy killed, 8 coins earned, 0 spent, shield 0%; coins 3"
const std::regex& EndLine() {
    static const std::regex line(
        R"(level (won after \d+ waves|lost at wave \d+/\d+) in ([0-9.]+) s; (\d+) enem(?:y|ies) killed, )"
        R"((\d+) coins earned, (\d+) spent, shield (\d+)%)");
    return line;
}

}  // namespace

std::optional<LevelResult> LevelResult::FromOutput(const std::string& output) {
    std::istringstream lines(output);
    std::string line;
    std::smatch match;
    while (std::getline(lines, line)) {
        if (!std::regex_search(line, match, EndLine())) continue;
        LevelResult result;
        result.won = match[1].str().rfind("won", 0) == 0;
        result.seconds = std::stod(match[2].str());
        result.enemiesKilled = std::stoi(match[3].str());
        result.coinsEarned = std::stoi(match[4].str());
        result.coinsSpent = std::stoi(match[5].str());
        result.shieldPercent = std::stoi(match[6].str());
        return result;
    }
    return std::nullopt;
}

}  // namespace balance
