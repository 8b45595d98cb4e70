/*
 * Gathers the payment settings from a private JSON file and the environment, checks them, and can
 * write them back. Load runs ReadFile, ReadEnvironment and Check in that order, and the first one
 * to set m_problem ends the chain, so the reason shown is the earliest one. An empty m_problem is
 * what makes the settings available.
 */
#include "store/PaymentSettings.h"

#include "engine/storage/CheckedJson.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

namespace {

// The cast matters: std::isalnum is undefined for a negative char, which a non-ASCII byte can be.
bool AllLettersAndDigits(const std::string& text, std::size_t length) {
    return text.size() == length &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// An HTTPS origin: nothing after the host and port but an optional path, no spaces, no
// query; a trailing slash is dropped so paths can be appended.
bool NormaliseBaseUrl(std::string& url) {
    if (!url.starts_with("https://") || url.size() <= 8) return false;
    if (std::any_of(url.begin(), url.end(), [](char c) {
            return std::isspace(static_cast<unsigned char>(c)) || c == '?' || c == '#' || c == '@' ||
                   static_cast<unsigned char>(c) < 0x20;
        }))
        return false;
    while (url.ends_with('/')) url.pop_back();
    return url.size() > 8;
}

bool ParseBool(std::string_view text, bool& out) {
    if (text == "1" || text == "true") {
        out = true;
        return true;
    }
    if (text == "0" || text == "false") {
        out = false;
        return true;
    }
    return false;
}

}  // namespace

PaymentSettings PaymentSettings::Load() {
    return Load(DefaultFolder(), [](const char* name) -> const char* { return std::getenv(name); });
}

PaymentSettings PaymentSettings::Load(const std::filesystem::path& folder, const Environment& env) {
    PaymentSettings settings;
    // A new object starts with a "not set up" problem; it has to be cleared, or the steps below
    // would be skipped.
    settings.m_problem.clear();
    std::error_code error;
    // A failure to create the folder is not reported here, since the variables alone can still
    // supply every setting.
    if (!std::filesystem::exists(folder, error)) {
        std::filesystem::create_directories(folder, error);
        if (!error) std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    settings.ReadFile(folder / kFileName);
    // Variables win over the file's values but do not rescue a refused file: its problem stays and
    // they are not read.
    if (settings.m_problem.empty()) settings.ReadEnvironment(env);
    if (settings.m_problem.empty() && !settings.m_foundAny) {
        settings.m_problem = fmt::format("payments are not set up here (no {} and no BRASSWING_PAYMENTS_ variables)",
                                         (folder / kFileName).string());
    }
    if (settings.m_problem.empty()) settings.Check();
    return settings;
}

std::filesystem::path PaymentSettings::DefaultFolder() {
    // Only an absolute XDG_CONFIG_HOME counts; a relative one is passed over in favour of HOME.
    // With neither, the folder is relative to the working directory.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/') {
        return std::filesystem::path(config) / "brasswing";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".config" / "brasswing";
    }
    return std::filesystem::path(".config") / "brasswing";
}

bool PaymentSettings::Save(const std::filesystem::path& folder, const PaymentSettings& settings) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // This call overwrites the error of the creation above, but it fails too when the folder does
    // not exist, so one test covers both.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    if (error) return false;
    engine::Json document = engine::Json::object();
    document["realUrl"] = settings.realUrl;
    document["testUrl"] = settings.testUrl;
    document["isTest"] = settings.isTest;
    document["appKey"] = settings.appKey;
    document["appSecret"] = settings.appSecret;
    if (!settings.caBundle.empty()) document["caBundle"] = settings.caBundle.string();
    const std::string text = document.dump(2) + "\n";

    const std::filesystem::path file = folder / kFileName;
    const std::filesystem::path part = folder / (std::string(kFileName) + ".part");
    ::unlink(part.c_str());
    // With O_EXCL the open succeeds only for a file it creates itself, so mode 0600 applies from
    // the start; an existing file would keep its old mode.
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    // The rename swaps the complete file in as one step, so a reader finds either the old settings
    // or the new ones. The data is synced before it, so that the final name does not come to stand
    // for unwritten content after a crash.
    if (!written || ::rename(part.c_str(), file.c_str()) != 0) {
        ::unlink(part.c_str());
        return false;
    }
    return true;
}

void PaymentSettings::ReadFile(const std::filesystem::path& file) {
    // Opened without following a link and checked on the open file itself, so the file
    // read is the file checked.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A missing file is no problem: m_foundAny stays false and the variables may still provide
        // the settings.
        if (errno != ENOENT) m_problem = fmt::format("{} cannot be opened", file.string());
        return;
    }
    struct stat facts {};
    std::string text;
    if (::fstat(fd, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        m_problem = fmt::format("{} is not a regular file", file.string());
    } else if (facts.st_uid != ::geteuid()) {
        m_problem = fmt::format("{} belongs to another user; payments stay off", file.string());
    } else if ((facts.st_mode & 077) != 0) {
        m_problem =
            fmt::format("{} can be read by other users; make it private (chmod 600) and start again", file.string());
    } else if (static_cast<std::size_t>(facts.st_size) > kMaxFileBytes) {
        m_problem = fmt::format("{} is too large", file.string());
    } else {
        text.resize(static_cast<std::size_t>(facts.st_size));
        const ssize_t got = ::read(fd, text.data(), text.size());
        if (got != static_cast<ssize_t>(text.size())) m_problem = fmt::format("{} cannot be read", file.string());
    }
    ::close(fd);
    if (!m_problem.empty()) return;

    engine::Json document;
    engine::JsonIssue issue;
    if (!engine::CheckedJson::Parse(text, {kMaxFileBytes, 4}, document, issue) || !document.is_object()) {
        m_problem = fmt::format("{} is not a JSON object", file.string());
        return;
    }
    // Even an empty object counts as found, so Load goes on to Check, which names the missing
    // address.
    m_foundAny = true;
    for (const auto& [key, value] : document.items()) {
        std::string* textField = key == "realUrl"     ? &realUrl
                                 : key == "testUrl"   ? &testUrl
                                 : key == "appKey"    ? &appKey
                                 : key == "appSecret" ? &appSecret
                                                      : nullptr;
        if (textField != nullptr && value.is_string()) {
            *textField = value.get<std::string>();
        } else if (key == "isTest" && value.is_boolean()) {
            isTest = value.get<bool>();
        } else if (key == "caBundle" && value.is_string()) {
            caBundle = value.get<std::string>();
        } else {
            // An unknown key or a wrong type, such as "isTest": "true" as a string, refuses the
            // whole file. The message names the key and leaves out the value.
            m_problem = fmt::format("{}: \"{}\" is not a known setting of the right type", file.string(), key);
            return;
        }
    }
}

void PaymentSettings::ReadEnvironment(const Environment& env) {
    const auto take = [&](const char* name, std::string& field) {
        const char* value = env ? env(name) : nullptr;
        // An empty variable counts as unset, so it cannot blank a value from the file.
        if (value == nullptr || value[0] == '\0') return;
        field = value;
        m_foundAny = true;
    };
    take("BRASSWING_PAYMENTS_REAL_URL", realUrl);
    take("BRASSWING_PAYMENTS_TEST_URL", testUrl);
    take("BRASSWING_PAYMENTS_APP_KEY", appKey);
    take("BRASSWING_PAYMENTS_APP_SECRET", appSecret);
    std::string bundle;
    take("BRASSWING_PAYMENTS_CA_BUNDLE", bundle);
    if (!bundle.empty()) caBundle = bundle;
    std::string test;
    take("BRASSWING_PAYMENTS_IS_TEST", test);
    // ParseBool is case-sensitive: "1" and "true" pass, "TRUE" becomes a problem. On failure
    // isTest keeps its earlier value.
    if (!test.empty() && !ParseBool(test, isTest)) m_problem = "BRASSWING_PAYMENTS_IS_TEST is not true or false";
}

bool PaymentSettings::Check() {
    m_problem.clear();
    // A reference, because NormaliseBaseUrl trims the stored address itself. The address isTest
    // selects is required; the other may be empty but must be valid if given.
    std::string& selected = isTest ? testUrl : realUrl;
    if (!NormaliseBaseUrl(selected)) {
        m_problem =
            fmt::format("the {} payment address is missing or not an https:// address", isTest ? "test" : "production");
    } else if (std::string& other = isTest ? realUrl : testUrl; !other.empty() && !NormaliseBaseUrl(other)) {
        m_problem = "a payment address is not an https:// address";
    } else if (!AllLettersAndDigits(appKey, 16)) {
        m_problem = "the payment app key is missing or is not 16 letters and digits";
    } else if (!AllLettersAndDigits(appSecret, 32)) {
        m_problem = "the payment signing secret is missing or is not 32 letters and digits";
    }
    return m_problem.empty();
}
