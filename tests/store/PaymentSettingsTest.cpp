/*
 * Runs PaymentSettings through loading, saving and checking against a real folder on disk. A test
 * writes a document with chosen permission bits, fills env when it needs variables, then calls
 * Load(), which passes the folder and a lookup over env to PaymentSettings::Load(). A refusal
 * shows as available() being false with a reason in problem(), so the checks print that reason
 * when they fail. The temporary folder and env start afresh for each test.
 */
#include "store/PaymentSettings.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <map>

namespace {

constexpr const char* kKey = "Bw7TestKey0123ab";
// The secret with symbols in the bad cases has the same 32 characters in length, so its symbols
// and not its length get it refused.
constexpr const char* kSecret = "Secr3tSigningValue0123456789abcd";

class PaymentSettingsTest : public ::testing::Test {
protected:
    std::filesystem::path Folder() const { return temp / "config" / "brasswing"; }
    // chmod comes after the write because a new file's mode depends on the umask, and rewriting an
    // existing file keeps its old mode.
    void WriteFile(const std::string& text, mode_t mode) {
        std::filesystem::create_directories(Folder());
        const auto file = Folder() / PaymentSettings::kFileName;
        std::ofstream(file) << text;
        ::chmod(file.c_str(), mode);
    }
    PaymentSettings Load() const {
        // nullptr stands for an unset variable. The pointer returned for a set one leads into the
        // map's string, so it holds only while that entry is unchanged.
        return PaymentSettings::Load(Folder(), [this](const char* name) -> const char* {
            const auto found = env.find(name);
            return found == env.end() ? nullptr : found->second.c_str();
        });
    }
    // extra lands between the secret's closing quote and the final brace, so it must bring its own
    // leading comma.
    static std::string Document(const std::string& extra = "") {
        return std::string(
                   R"({"realUrl":"https://pay.example.com/","testUrl":"https://sandbox.example.com","isTest":false,)") +
               R"("appKey":")" + kKey + R"(","appSecret":")" + kSecret + "\"" + extra + "}";
    }

    test::TempFolder temp;
    std::map<std::string, std::string> env;
};

TEST_F(PaymentSettingsTest, APrivateFileGivesUsableSettings) {
    WriteFile(Document(), 0600);
    const PaymentSettings settings = Load();
    ASSERT_TRUE(settings.available()) << settings.problem();
    EXPECT_EQ(settings.thisUrl(), "https://pay.example.com") << "the trailing slash is dropped";
    EXPECT_EQ(settings.appKey, kKey);
    EXPECT_EQ(settings.appSecret, kSecret);
}

TEST_F(PaymentSettingsTest, AFileOthersCanReadIsRefused) {
    // 0640 opens the file to the group alone and 0604 to others alone, so either read bit by
    // itself must be enough for a refusal.
    for (const mode_t mode : {0644, 0640, 0604}) {
        WriteFile(Document(), mode);
        const PaymentSettings settings = Load();
        EXPECT_FALSE(settings.available()) << std::oct << mode;
        EXPECT_NE(settings.problem().find("chmod 600"), std::string::npos) << settings.problem();
        EXPECT_TRUE(settings.appSecret.empty()) << "nothing of a refused file is kept";
    }
}

TEST_F(PaymentSettingsTest, ALinkInsteadOfTheFileIsRefused) {
    WriteFile(Document(), 0600);
    const auto file = Folder() / PaymentSettings::kFileName;
    // The rename keeps the content and mode 0600, so the link is the only difference from an
    // accepted file.
    std::filesystem::rename(file, temp / "elsewhere.json");
    std::filesystem::create_symlink(temp / "elsewhere.json", file);
    EXPECT_FALSE(Load().available());
}

TEST_F(PaymentSettingsTest, NoSettingsAtAllMeansUnavailableAndTheFolderIsMadePrivate) {
    const PaymentSettings settings = Load();
    EXPECT_FALSE(settings.available());
    EXPECT_NE(settings.problem().find("not set up"), std::string::npos);
    struct stat facts {};
    // Nothing created the folder before Load(), so a successful stat shows that Load() made it.
    ASSERT_EQ(::stat(Folder().c_str(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 0777, 0700u);
}

TEST_F(PaymentSettingsTest, TheEnvironmentAloneOrOverTheFileWorks) {
    env = {{"BRASSWING_PAYMENTS_TEST_URL", "https://env.example.com"},
           {"BRASSWING_PAYMENTS_IS_TEST", "true"},
           {"BRASSWING_PAYMENTS_APP_KEY", kKey},
           {"BRASSWING_PAYMENTS_APP_SECRET", kSecret}};
    PaymentSettings settings = Load();
    ASSERT_TRUE(settings.available()) << settings.problem();
    EXPECT_EQ(settings.thisUrl(), "https://env.example.com");

    // The file says isTest is false while the variable says true, which shows the source that
    // wins. No variable gives realUrl, so it comes from the file.
    WriteFile(Document(), 0600);
    settings = Load();
    ASSERT_TRUE(settings.available()) << settings.problem();
    EXPECT_TRUE(settings.isTest) << "a variable wins over the file";
    EXPECT_EQ(settings.realUrl, "https://pay.example.com");
}

TEST_F(PaymentSettingsTest, BadValuesAreRefusedWithoutShowingThem) {
    const struct {
        const char* name;
        std::string document;
    } cases[] = {
        {"plain http", R"({"realUrl":"http://pay.example.com","appKey":"Bw7TestKey0123ab","appSecret":")" +
                           std::string(kSecret) + "\"}"},
        {"short key",
         R"({"realUrl":"https://pay.example.com","appKey":"short","appSecret":")" + std::string(kSecret) + "\"}"},
        {"secret with symbols",
         R"({"realUrl":"https://pay.example.com","appKey":"Bw7TestKey0123ab","appSecret":"Secr3t-Signing!Value0123456789ab"})"},
        {"unknown member", Document(R"(,"appSecrte":"x")")},
        {"wrong type", R"({"isTest":"yes"})"},
        {"not an object", "[1,2]"},
        {"not JSON", "realUrl=https://pay.example.com"},
    };
    for (const auto& c : cases) {
        WriteFile(c.document, 0600);
        const PaymentSettings settings = Load();
        EXPECT_FALSE(settings.available()) << c.name;
        // Searches for the secret's first six characters, so a message quoting just its beginning
        // fails too.
        EXPECT_EQ(settings.problem().find("Secr3t"), std::string::npos) << c.name << ": " << settings.problem();
    }
}

TEST_F(PaymentSettingsTest, SavedSettingsAreOwnerOnlyAndReadBack) {
    PaymentSettings settings;
    settings.testUrl = "https://sandbox.example.com";
    settings.isTest = true;
    settings.appKey = kKey;
    settings.appSecret = kSecret;
    // Neither the folder nor the file exists yet, so both modes checked below come from Save().
    ASSERT_TRUE(PaymentSettings::Save(Folder(), settings));
    struct stat facts {};
    ASSERT_EQ(::stat((Folder() / PaymentSettings::kFileName).c_str(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(Folder().c_str(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 0777, 0700u);
    const PaymentSettings loaded = Load();
    ASSERT_TRUE(loaded.available()) << loaded.problem();
    EXPECT_EQ(loaded.thisUrl(), "https://sandbox.example.com");
}

TEST_F(PaymentSettingsTest, HandFilledSettingsAreUnavailableUntilChecked) {
    PaymentSettings settings;
    EXPECT_FALSE(settings.available());
    settings.realUrl = "https://pay.example.com";
    settings.appKey = kKey;
    settings.appSecret = kSecret;
    // Check() judges the fields as they stand: emptying the secret turns true into false, so it
    // must be repeated after a change.
    EXPECT_TRUE(settings.Check());
    settings.appSecret = "";
    EXPECT_FALSE(settings.Check());
}

}  // namespace
