// The payment client's protocol pieces: what a request carries, in which order, and its
// signature, pinned with values worked out independently of this code.
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/ManualClock.h"
#include "engine/platform/PlatformServices.h"
#include "engine/storage/Prefs.h"
#include "store/PaymentAnswer.h"
#include "store/PaymentCtrl.h"
#include "tests/support/HeadlessTest.h"

#include <chrono>
#include <set>

namespace {

using namespace std::chrono_literals;

// The signatures pinned below were worked out with this key and secret; changing either one means
// working them out again.
constexpr const char* kAppKey = "Bw8XhsuEqq4771ww";
constexpr const char* kAppSecret = "Secr3tSigningValue0123456789abcd";

// Gives each test empty in-memory prefs, a clock that moves only when told to and its own platform
// services, so player ids and timestamps come out as fixed numbers.
class PaymentCtrlTest : public test::HeadlessTest {
protected:
    void SetUp() override {
        test::HeadlessTest::SetUp();
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        // Starts at 1797990000.4 s; the extra 400 ms show that the stored player id is in whole
        // seconds, 1797990000.
        clock = std::make_shared<engine::ManualClock>(engine::Clock::sys_milliseconds{1'797'990'000'400ms});
        platform.emplace(engine::DeviceFacts{}, clock);
        platform->MakeCurrent();
    }
    void TearDown() override {
        platform.reset();
        test::HeadlessTest::TearDown();
    }
    // Sets the key and secret directly, which is enough for building and signing requests without
    // a base URL. Adding the component already stores the player id: the first test reads it
    // without running a frame.
    PaymentCtrl* MakeCtrl() {
        auto* made = engine::GameObject::Create("Store")->AddComponent<PaymentCtrl>();
        made->appKey = kAppKey;
        made->appSecret = kAppSecret;
        return made;
    }

    std::shared_ptr<engine::ManualClock> clock;
    std::optional<engine::PlatformServices> platform;
};

TEST_F(PaymentCtrlTest, ThePlayerIdIsStoredOnceAtFirstCreation) {
    MakeCtrl();
    EXPECT_EQ(engine::Prefs::Shared().GetInt(PaymentCtrl::kPlayerLocalIdKey), 1'797'990'000);
    // An id made anew by the second controller would be 1797990100, so the unchanged value shows
    // that the stored one was kept.
    clock->Advance(100s);
    MakeCtrl();
    EXPECT_EQ(engine::Prefs::Shared().GetInt(PaymentCtrl::kPlayerLocalIdKey), 1'797'990'000) << "never replaced";
    EXPECT_NE(PaymentCtrl::instance(), nullptr);
}

TEST_F(PaymentCtrlTest, StartingPicksTheBaseUrlBySetting) {
    const struct {
        bool isTest;
        const char* expected;
        bool logsNotTest;
    } cases[] = {{true, "https://sandbox.example.com", false}, {false, "https://pay.example.com", true}};
    for (const auto& c : cases) {
        // A new capture for each case, so a "not test" line logged in one case cannot be counted
        // in another.
        engine::LogCapture log;
        PaymentSettings settings;
        settings.realUrl = "https://pay.example.com";
        settings.testUrl = "https://sandbox.example.com";
        settings.isTest = c.isTest;
        settings.appKey = kAppKey;
        settings.appSecret = kAppSecret;
        ASSERT_TRUE(settings.Check());
        PaymentCtrl* ctrl = MakeCtrl();
        ctrl->ApplySettings(settings);
        // The frame lets the component start with its settings in place before its URL is read.
        RunFrames(1);
        EXPECT_TRUE(ctrl->available());
        EXPECT_EQ(ctrl->GetThisUrl(), c.expected);
        EXPECT_EQ(log.Contains("not test"), c.logsNotTest);
    }
}

TEST_F(PaymentCtrlTest, BaseFieldsComeFirstInTheirOrder) {
    PaymentCtrl* ctrl = MakeCtrl();
    // The clock moves on after creation so that the two time values can be told apart: the
    // timestamp comes from 1798000000.5 s, while app_user_id keeps the 1797990000 stored earlier.
    clock->Set(engine::Clock::sys_milliseconds{1'798'000'000'500ms});
    const engine::Json base = ctrl->BaseJsonData();
    std::vector<std::string> keys;
    for (const auto& [key, value] : base.items()) {
        keys.push_back(key);
        EXPECT_TRUE(value.is_string()) << key << " is sent as a JSON string";
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"timestamp", "nonce", "app_key", "app_user_id"}));
    EXPECT_EQ(base["timestamp"], "1798000001") << "half a second rounds up";
    EXPECT_EQ(base["app_key"], kAppKey);
    EXPECT_EQ(base["app_user_id"], "1797990000");
}

TEST_F(PaymentCtrlTest, SignatureIsTheMd5OfSortedBase64PairsAndTheSecret) {
    PaymentCtrl* ctrl = MakeCtrl();
    engine::Json query = engine::Json::object();
    query["timestamp"] = "1798000000";
    query["nonce"] = "k3x9a0q";
    query["app_key"] = kAppKey;
    query["app_user_id"] = "1797990000";
    query["order_no"] = "PO1001";
    ctrl->AddSignature(query);
    EXPECT_EQ(query["signature"], "1dba6ac2f10b3d16a9b7f87e767ec48f");
    // Sorting is only for computing the signature. The object must keep its insertion order,
    // because the service checks the order of the fields it receives.
    EXPECT_EQ(query.items().begin().key(), "timestamp") << "signing keeps the field order";
    EXPECT_EQ(PaymentCtrl::QueryString(query),
              "timestamp=1798000000&nonce=k3x9a0q&app_key=Bw8XhsuEqq4771ww&app_user_id=1797990000&order_no=PO1001"
              "&signature=1dba6ac2f10b3d16a9b7f87e767ec48f");

    // Signs an object that already has a signature. The same digest comes out only if the old one
    // is left out of the input and then replaced.
    ctrl->AddSignature(query);
    EXPECT_EQ(query["signature"], "1dba6ac2f10b3d16a9b7f87e767ec48f") << "an old signature is not signed over";
}

TEST_F(PaymentCtrlTest, AnEmptyValueSignsItsKeyAloneAndTextIsSignedAsUtf8) {
    PaymentCtrl* ctrl = MakeCtrl();
    engine::Json request = engine::Json::object();
    request["timestamp"] = "1798000000";
    request["cvc"] = "";
    // The bytes C3 AB are one accented letter in UTF-8. Re-encoding or escaping them before
    // signing would change the digest, as would dropping the empty cvc field.
    request["first_name"] = "Zo\xc3\xab";
    ctrl->AddSignature(request);
    EXPECT_EQ(request["signature"], "aea9c9a8a1e8ffa6589f64ee4c615985");
}

TEST_F(PaymentCtrlTest, NoncesAreFreshShortLowercaseWords) {
    std::set<std::string> seen;
    std::set<std::size_t> lengths;
    // Lengths 7 to 19 make 13 values, so 400 draws average about 31 for each, enough for every
    // length to be expected at least once.
    for (int i = 0; i < 400; ++i) {
        const std::string nonce = PaymentCtrl::GetNonce();
        ASSERT_GE(nonce.size(), 7u);
        ASSERT_LE(nonce.size(), 19u);
        for (char c : nonce) ASSERT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')) << nonce;
        seen.insert(nonce);
        lengths.insert(nonce.size());
    }
    EXPECT_EQ(seen.size(), 400u) << "two requests in the same second differ in their nonce";
    EXPECT_EQ(lengths.size(), 13u) << "every length from 7 to 19 turns up";
}

TEST_F(PaymentCtrlTest, TwoRequestsInTheSameSecondAreSignedDifferently) {
    PaymentCtrl* ctrl = MakeCtrl();
    engine::Json first = ctrl->BaseJsonData();
    engine::Json second = ctrl->BaseJsonData();
    // Guards the premise: the clock stands still, so with equal timestamps only the nonce can make
    // the two signatures differ.
    ASSERT_EQ(first["timestamp"], second["timestamp"]);
    ctrl->AddSignature(first);
    ctrl->AddSignature(second);
    EXPECT_NE(first["signature"], second["signature"]);
}

TEST_F(PaymentCtrlTest, WebOrderIdsAreTheMillisecondsPlusARandomInt) {
    PaymentCtrl* ctrl = MakeCtrl();
    // With the clock fixed, the ids differ only by their random part, which lies from 0 up to but
    // not including 2147483647.
    clock->Set(engine::Clock::sys_milliseconds{1'798'000'000'123ms});
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) {
        const long long id = std::stoll(ctrl->OrderId());
        EXPECT_GE(id, 1'798'000'000'123LL);
        EXPECT_LT(id, 1'798'000'000'123LL + 2'147'483'647LL);
        ids.insert(std::to_string(id));
    }
    // Random parts may repeat by chance, so a few equal ids among the 50 are allowed.
    EXPECT_GT(ids.size(), 45u);
}

TEST(PaymentAnswerTest, ReadsFieldsAsText) {
    // Strings and whole numbers give the same text, so 1 and "1" can be compared alike. Fractions
    // such as 1.0, booleans, null and arrays give empty text, as does a path that leads through
    // something other than an object. The largest unsigned 64-bit value must keep all its digits,
    // which a signed integer or a double would lose.
    const struct {
        const char* answer;
        const char* path;
        const char* text;
    } cases[] = {
        {R"({"status":1})", "status", "1"},
        {R"({"status":"1"})", "status", "1"},
        {R"({"status":1.0})", "status", ""},
        {R"({"status":true})", "status", ""},
        {R"({"status":null})", "status", ""},
        {R"({"data":{"status":3}})", "data.status", "3"},
        {R"({"data":{"status":"3"}})", "data.status", "3"},
        {R"({"data":"webview"})", "data.step", ""},
        {R"({"data":{"step":["webview"]}})", "data.step", ""},
        {R"({"data":{"order_no":18446744073709551615}})", "data.order_no", "18446744073709551615"},
        {R"({})", "data.status", ""},
    };
    for (const auto& c : cases) {
        PaymentAnswer answer;
        ASSERT_TRUE(answer.Parse(c.answer)) << c.answer;
        EXPECT_EQ(answer.Text(c.path), c.text) << c.answer;
    }
}

TEST(PaymentAnswerTest, RefusesWhatIsNotAnObjectOrTooDeep) {
    std::string deep;
    // Every brace opened here is closed again below, so the text is valid JSON and only its depth
    // of 40 can get it refused.
    for (int i = 0; i < 40; ++i) deep += "{\"a\":";
    deep += "1";
    for (int i = 0; i < 40; ++i) deep += "}";
    for (const std::string& text :
         {std::string("<html>"), std::string("[1]"), std::string("\"1\""), std::string(""), deep}) {
        PaymentAnswer answer;
        EXPECT_FALSE(answer.Parse(text)) << text.substr(0, 20);
        // After a failed Parse a lookup gives empty text, the same as for a missing field.
        EXPECT_EQ(answer.Text("status"), "");
    }
}

TEST(PaymentAnswerTest, IntegersAreWholeNumbersOnly) {
    PaymentAnswer answer;
    // A string counts only when all of it is the number: "3" and "-1" are read, while "3x" fails
    // on its tail and " 3" on its leading space. A JSON number is read as well, and a missing
    // field is refused.
    ASSERT_TRUE(answer.Parse(R"({"a":"3","b":"3x","c":"-1","d":" 3","e":3})"));
    long long value = 0;
    EXPECT_TRUE(answer.Integer("a", value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(answer.Integer("b", value));
    EXPECT_TRUE(answer.Integer("c", value));
    EXPECT_EQ(value, -1);
    EXPECT_FALSE(answer.Integer("d", value));
    EXPECT_TRUE(answer.Integer("e", value));
    EXPECT_FALSE(answer.Integer("missing", value));
}

}  // namespace
