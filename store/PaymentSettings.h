#pragma once

#include <filesystem>
#include <functional>
#include <string>

// Where the payment service is and how the game signs its requests to it: deployment
// settings, never in the code, the assets, the save document or a log line. They come from
// $XDG_CONFIG_HOME/brasswing/payments.json (else ~/.config/brasswing/payments.json), a file
// only its owner may read, and from BRASSWING_PAYMENTS_* variables, which win over the file:
//   { "realUrl": "https://pay.example.com", "testUrl": "https://sandbox.pay.example.com",
//     "isTest": false, "appKey": "<16 letters and digits>", "appSecret": "<32 letters and digits>",
//     "caBundle": "/optional/extra/authorities.pem" }
// Without usable settings payments are unavailable, and problem() says why in words that
// can be shown (never a setting's value).
class PaymentSettings {
public:
    using Environment = std::function<const char*(const char* name)>;

    std::string realUrl;
    std::string testUrl;
    bool isTest = false;
    std::string appKey;
    std::string appSecret;
    // Authorities to trust instead of the system's; empty: the system's.
    std::filesystem::path caBundle;

    static constexpr const char* kFileName = "payments.json";
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    // The settings of this machine: the default folder and the process environment.
    static PaymentSettings Load();
    // Reads folder/payments.json (creating the folder, user-only, when missing) and then
    // the variables that env reports.
    static PaymentSettings Load(const std::filesystem::path& folder, const Environment& env);
    // $XDG_CONFIG_HOME/brasswing, else ~/.config/brasswing.
    static std::filesystem::path DefaultFolder();
    // Writes the settings as folder/payments.json, readable by its owner only. False when
    // the file could not be written.
    static bool Save(const std::filesystem::path& folder, const PaymentSettings& settings);

    // Checks settings filled in by hand (Load checks its own): addresses, key and secret.
    bool Check();
    bool available() const { return m_problem.empty(); }
    const std::string& problem() const { return m_problem; }
    // The base URL that isTest selects.
    const std::string& thisUrl() const { return isTest ? testUrl : realUrl; }

private:
    void ReadFile(const std::filesystem::path& file);
    void ReadEnvironment(const Environment& env);

    std::string m_problem = "payments are not set up here";
    bool m_foundAny = false;
};
