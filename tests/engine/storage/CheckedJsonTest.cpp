/*
 * Tests the JSON parser that enforces a size cap and a nesting limit, given together as {bytes,
 * levels}. Parse returns false on a problem, fills the issue with a path and a message, and leaves
 * the output value as it was; on success the output holds the document. ReadFile applies the same
 * checks to a file and throws an AssetError that also names the file. Accepted and refused inputs
 * sit right on either side of each limit.
 */
#include "engine/storage/CheckedJson.h"

#include "engine/storage/AssetError.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

namespace {

// "[[[...1...]]]" with the given number of brackets.
std::string NestedArrays(std::size_t depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }

// {"a":{"a":...{"a":1}...}} with the given number of objects.
std::string NestedObjects(std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += "{\"a\":";
    return text + "1" + std::string(depth, '}');
}

std::string Repeat(const std::string& part, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += part;
    return text;
}

// `name` becomes part of the test's name, so it has to be unique and made of letters and digits.
// `path` is empty for text that is not valid JSON, while a number too large for a double is blamed
// on its member or element.
struct RefusedCase {
    const char* name;
    std::string text;
    std::string path;
    // The start of the problem reported.
    std::string problem;
};

// The depth paths lead to the first container over the limit. With 65 nested arrays that is the
// innermost, reached by 64 steps of [0]. In the case with a member after the arrays, the outer
// object is level 1, so the 64th array is level 65 and its path is "a" plus 63 steps.
class CheckedJsonRefusedTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(CheckedJsonRefusedTest, NamesThePathAndTheProblemAndLeavesTheOutputAlone) {
    const RefusedCase& c = GetParam();
    // A value no case could produce, so that any write to the output shows.
    engine::Json out = "untouched";
    engine::JsonIssue issue;
    EXPECT_FALSE(engine::CheckedJson::Parse(c.text, engine::CheckedJson::kStoredDocument, out, issue));
    EXPECT_EQ(issue.path, c.path);
    // Compares only the beginning, which lets a case leave out the detail that follows the
    // position.
    EXPECT_EQ(issue.problem.rfind(c.problem, 0), 0u) << issue.problem;
    EXPECT_EQ(out, "untouched");
}

// The deep cases are what overflowed the stack when the parsed value was copied or freed;
// 100 000 levels is what a 200 KB document can hold, and well past what the recursion
// survives in a sanitizer build.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckedJsonRefusedTest,
    testing::Values(RefusedCase{"NumberPastADouble", R"({"coin":1e999,"curLevelId":6})", "coin",
                                "invalid JSON at line 1, column 13: number overflow parsing '1e999'"},
                    RefusedCase{"NegativeNumberPastADoubleInAList", "{\"gunStats\":[1,\n2,-1e400]}", "gunStats[2]",
                                "invalid JSON at line 2, column 8: number overflow"},
                    RefusedCase{"ArraysOneLevelTooDeep", NestedArrays(65), Repeat("[0]", 64),
                                "nested deeper than 64 levels"},
                    RefusedCase{"ObjectsOneLevelTooDeep", NestedObjects(65), "a" + Repeat(".a", 63),
                                "nested deeper than 64 levels"},
                    RefusedCase{"HundredThousandLevelsThenAMember", "{\"a\":" + NestedArrays(100000) + ",\"coin\":5}",
                                "a" + Repeat("[0]", 63), "nested deeper than 64 levels"},
                    RefusedCase{"HundredThousandOpenBrackets", std::string(100000, '['), Repeat("[0]", 64),
                                "nested deeper than 64 levels"},
                    RefusedCase{"InvalidUtf8", "{\"name\":\"\xff\"}", "", "invalid JSON at line 1, column 10"},
                    RefusedCase{"Truncated", "{\"coin\":5,", "", "invalid JSON at line 1, column 10"},
                    RefusedCase{"Empty", "", "", "invalid JSON at line 1, column 0"}),
    [](const testing::TestParamInfo<RefusedCase>& param) { return std::string(param.param.name); });

TEST(CheckedJsonTest, DepthPathLeadsToTheContainerRefused) {
    engine::Json out;
    engine::JsonIssue issue;
    // The root object, the "levels" array, its element and the "waves" array use up 4 of the 8
    // levels. Four more arrays fit inside "waves", and the fifth, level 9, is the one refused;
    // hence five indices after "waves".
    ASSERT_FALSE(engine::CheckedJson::Parse("{\"levels\":[{\"waves\":[[[" + NestedArrays(70) + "]]]}]}",
                                            {1024 * 1024, 8}, out, issue));
    EXPECT_EQ(issue.path, "levels[0].waves[0][0][0][0][0]");
    EXPECT_EQ(issue.problem, "nested deeper than 8 levels");
}

TEST(CheckedJsonTest, AcceptsUpToTheLimits) {
    // Each row touches a limit without crossing it. "[1,[2,[3]]]" is exactly 11 bytes and 3
    // levels, and the last row holds the largest finite double and the largest unsigned 64 bit
    // integer.
    const std::pair<std::string, engine::JsonLimits> accepted[] = {
        {NestedArrays(64), engine::CheckedJson::kStoredDocument},
        {NestedObjects(64), engine::CheckedJson::kStoredDocument},
        {"[1,[2,[3]]]", {11, 3}},
        {R"({"coin":1.7976931348623157e308,"big":18446744073709551615})", engine::CheckedJson::kStoredDocument},
    };
    for (const auto& [text, limits] : accepted) {
        engine::Json out;
        engine::JsonIssue issue;
        EXPECT_TRUE(engine::CheckedJson::Parse(text, limits, out, issue)) << text.substr(0, 40) << ": " << issue.Text();
    }
}

TEST(CheckedJsonTest, KeepsMemberOrderAndValues) {
    engine::Json out;
    engine::JsonIssue issue;
    ASSERT_TRUE(engine::CheckedJson::Parse(R"({"z":1,"a":[true,null,"x"],"m":{"k":2.5}})",
                                           engine::CheckedJson::kStoredDocument, out, issue));
    // Comparing the text shows the order as well: sorted members would come out as a, m, z.
    EXPECT_EQ(out.dump(), R"({"z":1,"a":[true,null,"x"],"m":{"k":2.5}})");
}

TEST(CheckedJsonTest, TextOverTheCapIsRefusedUnparsed) {
    engine::Json out;
    engine::JsonIssue issue;
    EXPECT_TRUE(engine::CheckedJson::Parse("[1,2,3,4]", {9, 64}, out, issue));
    // One byte more than the 9 that just passed. The same `out` is used again, so the check below
    // sees whether the earlier value survived.
    EXPECT_FALSE(engine::CheckedJson::Parse("[1,2,3,45]", {9, 64}, out, issue));
    EXPECT_EQ(issue.problem, "the text is 10 bytes, more than the 9 allowed");
    EXPECT_EQ(out.dump(), "[1,2,3,4]");
}

class CheckedJsonFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "brasswing-checked-XXXXXX").string();
        // Fills in the X's of the pattern, giving each test a directory of its own that TearDown
        // removes.
        m_dir = ::mkdtemp(pattern.data());
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path Write(const std::string& text) {
        const auto file = m_dir / "economy.json";
        // Binary mode keeps the byte count equal to the text's length, which the size cap depends
        // on. The temporary stream closes at the end of the statement, so the file is complete
        // when the path is returned.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    std::filesystem::path m_dir;
};

TEST_F(CheckedJsonFileTest, AnAssetProblemNamesFilePathAndProblem) {
    // Column 23 is the last digit of the number: two spaces, 14 characters of quoted name, a
    // colon, a space and then 5 characters.
    const auto file = Write("{\n  \"startingCoin\": 1e999\n}");
    try {
        engine::CheckedJson::ReadFile(file);
        FAIL() << "1e999 must be refused";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.File(), file.string());
        EXPECT_EQ(error.Path(), "startingCoin");
        EXPECT_EQ(error.Problem(), "invalid JSON at line 2, column 23: number overflow parsing '1e999'");
    }
}

TEST_F(CheckedJsonFileTest, AFileOverItsCapIsRefusedBeforeParsing) {
    // Forty open brackets are not valid JSON either, so getting the size message proves that the
    // size is checked first.
    const auto file = Write(std::string(40, '['));
    try {
        engine::CheckedJson::ReadFile(file, {39, 64});
        FAIL() << "a file over its cap must be refused";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.Problem(), "larger than the 39 bytes allowed");
    }
}

}  // namespace
