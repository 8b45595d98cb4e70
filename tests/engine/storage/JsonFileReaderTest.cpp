/*
 * Writes small JSON files and checks the message a loader gives for each. A reader opens and
 * parses the file, Root gives the top node, and indexing, Items and the As functions walk down
 * while remembering the path, so that an error can say where it happened. Errors arrive as an
 * AssetError, which ErrorOf turns into text for comparison.
 */
#include "engine/storage/JsonFileReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

struct Gun {
    int level = 0;
    float damage = 0;
    // None of the test files sets this; ReadGuns lists it as optional, otherwise every gun would
    // be reported as incomplete.
    int maxLevel = 10;
    ENGINE_JSON_RECORD(level, damage, maxLevel)
};

class JsonFileReaderTest : public testing::Test {
protected:
    void SetUp() override {
        // The test's own name is part of the folder name, so tests running side by side do not
        // overwrite each other's file.
        m_dir = std::filesystem::temp_directory_path() /
                ("brasswing-reader-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path Write(const std::string& text) {
        const auto file = m_dir / "guns.json";
        // The temporary stream is flushed and closed when this statement ends, before a reader
        // opens the file.
        std::ofstream(file) << text;
        return file;
    }

    // The message the loader would print for this file content.
    std::string ErrorOf(const std::string& text, void (*check)(const engine::JsonNode&)) {
        const auto file = Write(text);
        try {
            engine::JsonFileReader reader(file);
            check(reader.Root());
        } catch (const engine::AssetError& error) {
            // The message begins with the file path, which differs between tests. Cutting it off
            // by length leaves text starting with ": ".
            return std::string(error.what()).substr(file.string().size());
        }
        return "no error";
    }

    std::filesystem::path m_dir;
};

void ReadGuns(const engine::JsonNode& root) {
    for (const engine::JsonNode& node : root["guns"].Items()) {
        Gun gun;
        // Checks types, missing members and unknown members for the whole record at once, which is
        // why two wrong types give one message with "and 1 more problems". The record itself is
        // not used.
        node.ReadRecord(gun, {"maxLevel"});
        // Called only for the range check; the values are dropped. Types are already known to be
        // right here, because ReadRecord has thrown otherwise.
        node["damage"].AsFloat(0, 1000);
        node["level"].AsInt(0, 50);
    }
}

TEST_F(JsonFileReaderTest, NamesFilePathAndProblem) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {R"({"guns":[{"level":1,"damage":2}]})", "no error"},
        {R"({"guns":[{"level":1,"damage":2},{"level":"2","damage":3}]})",
         ": guns[1].level: expected integer, got string"},
        {R"({"guns":[{"level":1}]})", ": guns[0].damage: missing field"},
        {R"({"guns":[{"level":1,"damage":2,"dmage":3}]})", ": guns[0].dmage: unknown field"},
        {R"({"guns":[{"level":1,"damage":-2}]})", ": guns[0].damage: value -2 out of range [0, 1000]"},
        {R"({"guns":[{"level":99,"damage":2}]})", ": guns[0].level: value 99 out of range [0, 50]"},
        {R"({"gun":[]})", ": guns: missing field"},
        {R"({"guns":{}})", ": guns: expected array, got object"},
        {R"({"guns":[{"level":"a","damage":"b"}]})",
         ": guns[0].level: expected integer, got string (and 1 more problems)"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.text, ReadGuns), c.message) << c.text;
}

TEST_F(JsonFileReaderTest, InvalidJsonNamesLineAndColumn) {
    const std::string message = ErrorOf("{\n\"guns\": [,]\n}", ReadGuns);
    // Column 10 of the second line is the comma where a value should begin. The parser's own
    // wording after the position is not compared.
    EXPECT_EQ(message.rfind(": invalid JSON at line 2, column 10", 0), 0u) << message;
}

TEST_F(JsonFileReaderTest, MissingFileIsNamed) {
    try {
        // The constructor is what throws: Root is not called.
        engine::JsonFileReader reader(m_dir / "nothere.json");
        FAIL() << "a missing file must be reported";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.File(), (m_dir / "nothere.json").string());
        EXPECT_EQ(error.Problem(), "file not found");
    }
}

TEST_F(JsonFileReaderTest, CheckAndFailUseTheNodePath) {
    const std::string message = ErrorOf(R"({"bonus":{"min":5,"max":3}})", [](const engine::JsonNode& root) {
        const engine::JsonNode bonus = root["bonus"];
        // 3 is not above 5, so the check fails and the message carries the path of the node it was
        // called on, "bonus", not of either number.
        bonus.Check(bonus["max"].AsInt() > bonus["min"].AsInt(), "max must be above min");
    });
    EXPECT_EQ(message, ": bonus: max must be above min");
}

}  // namespace
