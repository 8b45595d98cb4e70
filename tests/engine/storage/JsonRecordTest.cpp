/*
 * Tests turning structs into JSON text and back, driven by the member list each struct gives to
 * ENGINE_JSON_RECORD. Write emits members in the order of that list. Read parses the text first,
 * then fills the members it finds, keeps the others, and returns a list of issues instead of
 * throwing; an empty list means success. By default unknown and absent members are accepted, and
 * JsonReadOptions makes both errors. Machine has a member of each supported sort used here, so
 * most tests share it.
 */
#include "engine/storage/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

enum class Tint { Red, Green, Blue };

struct Part {
    // The default is not zero, so a list element that was never read can be told from one that was
    // zeroed.
    int level = 1;
    std::string name;
    ENGINE_JSON_RECORD(level, name)
};

struct Machine {
    int count = 0;
    float rate = 0.3f;
    double precise = 0;
    bool on = false;
    std::string label = "x";
    Tint tint = Tint::Red;
    Part main;
    std::vector<Part> parts;
    std::vector<int> numbers;
    // Listed like the others but written as an empty array, even with a listener attached.
    engine::Event<> OnChanged;
    ENGINE_JSON_RECORD(count, rate, precise, on, label, tint, main, parts, numbers, OnChanged)
};

struct Base {
    bool isUnlocked = false;
    ENGINE_JSON_RECORD(isUnlocked)
};

struct Derived : Base {
    std::string stat;
    // The list names the inherited member as well, and first, which puts it ahead of `stat` in the
    // output.
    ENGINE_JSON_RECORD(isUnlocked, stat)
};

}  // namespace

// A specialization has to be declared in a namespace enclosing the template, so the unnamed
// namespace is closed before it and opened again after. It must also come before the first use
// with Tint. Three names make 0 to 2 the accepted values; the enum is written as its number, not
// its name.
template <>
struct engine::EnumNames<Tint> {
    static constexpr std::array names{"Red", "Green", "Blue"};
};

namespace {

TEST(JsonRecordTest, WritesCompactObjectInDeclarationOrder) {
    Machine machine;
    machine.count = 3;
    machine.tint = Tint::Blue;
    machine.parts = {{2, "a"}, {5, "b"}};
    machine.numbers = {1, -2};
    machine.OnChanged.AddListener([] {});
    EXPECT_EQ(engine::JsonRecord::Write(machine),
              R"({"count":3,"rate":0.3,"precise":0.0,"on":false,"label":"x","tint":2,"main":{"level":1,"name":""},)"
              R"("parts":[{"level":2,"name":"a"},{"level":5,"name":"b"}],"numbers":[1,-2],"OnChanged":[]})");
}

TEST(JsonRecordTest, DerivedRecordWritesBaseMembersFirst) {
    Derived item;
    item.isUnlocked = true;
    // A string that happens to hold JSON stays a string: its quotes are escaped, not nested as an
    // object.
    item.stat = R"({"level":2})";
    EXPECT_EQ(engine::JsonRecord::Write(item), R"({"isUnlocked":true,"stat":"{\"level\":2}"})");
}

TEST(JsonRecordTest, EveryFloatRoundTripsExactly) {
    // Includes the ends of the range: the smallest subnormal, the smallest normal and the largest
    // finite float, as well as negative zero. 16777217 has no float of its own and is stored as
    // 16777216.
    const float samples[] = {0.3f,          0.1f,  1.0f / 3.0f,     0.05f,       16777217.0f, 1e-45f,
                             3.4028235e38f, -0.0f, 1.17549435e-38f, 123456.789f, 2.5f};
    for (const float sample : samples) {
        Machine written;
        written.rate = sample;
        Machine read;
        // Differs from the default and from the samples, so a member that was not read cannot
        // pass.
        read.rate = 42;
        EXPECT_TRUE(engine::JsonRecord::Read(engine::JsonRecord::Write(written), read).empty());
        // Compares bytes because == treats -0.0 and 0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&read.rate, &sample, sizeof sample), 0) << "float " << sample;
    }
    // A sweep across bit patterns catches any double-rounding case of the short form.
    for (std::uint32_t bits = 0x3f800000u; bits < 0x3f800000u + 200000u; bits += 7u) {
        float value;
        std::memcpy(&value, &bits, sizeof value);
        engine::Json json = engine::JsonFloatValue(value);
        // Reads the text as a double and then narrows it, so the value is rounded twice, and still
        // has to come back to the same float.
        ASSERT_EQ(static_cast<float>(engine::Json::parse(json.dump()).get<double>()), value) << bits;
    }
}

TEST(JsonRecordTest, FloatsUseShortestText) {
    // Widened to a double, 0.3f would print as 0.30000001192092896.
    EXPECT_EQ(engine::JsonFloatValue(0.3f).dump(), "0.3");
    EXPECT_EQ(engine::JsonFloatValue(0.55f).dump(), "0.55");
    // JSON has no way to write NaN, so it becomes null.
    EXPECT_TRUE(engine::JsonFloatValue(std::numeric_limits<float>::quiet_NaN()).is_null());
}

TEST(JsonRecordTest, DoublesAndLargeIntegersRoundTrip) {
    Machine written;
    // The sum is 0.30000000000000004, which is lost unless all 17 digits are written.
    written.precise = 0.1 + 0.2;
    written.count = std::numeric_limits<int>::min();
    Machine read;
    EXPECT_TRUE(engine::JsonRecord::Read(engine::JsonRecord::Write(written), read).empty());
    EXPECT_EQ(read.precise, written.precise);
    EXPECT_EQ(read.count, written.count);
}

TEST(JsonRecordTest, ReadingOverwritesPresentMembersAndKeepsTheOthers) {
    Machine machine;
    machine.count = 9;
    machine.label = "kept";
    machine.main = {4, "kept"};
    // "extra" matches no member and is ignored without an issue.
    EXPECT_TRUE(engine::JsonRecord::Read(R"({"on":true,"main":{"name":"new"},"extra":5})", machine).empty());
    EXPECT_TRUE(machine.on);
    EXPECT_EQ(machine.count, 9);
    EXPECT_EQ(machine.label, "kept");
    EXPECT_EQ(machine.main.level, 4) << "a nested record is overwritten member by member";
    EXPECT_EQ(machine.main.name, "new");
}

TEST(JsonRecordTest, ListsAreReplacedWhole) {
    // Three elements before and one in the document: the old ones must go, not be merged with the
    // new.
    Machine machine;
    machine.parts = {{1, "a"}, {2, "b"}, {3, "c"}};
    EXPECT_TRUE(engine::JsonRecord::Read(R"({"parts":[{"name":"z"}]})", machine).empty());
    ASSERT_EQ(machine.parts.size(), 1u);
    EXPECT_EQ(machine.parts[0].level, 1) << "new elements start from their defaults";
    EXPECT_EQ(machine.parts[0].name, "z");
}

struct WrongTypeCase {
    const char* document;
    const char* issue;
};

class JsonRecordWrongTypeTest : public testing::TestWithParam<WrongTypeCase> {};

TEST_P(JsonRecordWrongTypeTest, IsReportedWithItsPathAndLeavesTheMember) {
    Machine machine;
    // Not the default, so the last check can tell a member left alone from one that was reset.
    machine.count = 7;
    machine.parts = {{1, "a"}};
    const auto issues = engine::JsonRecord::Read(GetParam().document, machine);
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].Text(), GetParam().issue);
    EXPECT_EQ(machine.count, 7);
}

// Conversions are strict: 2.5 is not cut to an integer, 1 is not a boolean and true is not a
// number. Ranges come from the member's type, so 3000000000 is refused for an int, and 1e300 for a
// float although it fits a double.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonRecordWrongTypeTest,
    testing::Values(
        WrongTypeCase{R"({"count":"3"})", "count: expected integer, got string"},
        WrongTypeCase{R"({"count":2.5})", "count: expected integer, got number 2.5"},
        WrongTypeCase{R"({"count":3000000000})", "count: value 3000000000 out of range [-2147483648, 2147483647]"},
        WrongTypeCase{R"({"rate":true})", "rate: expected number, got boolean"},
        WrongTypeCase{R"({"rate":1e300})", "rate: value 1e+300 out of range for a float"},
        WrongTypeCase{R"({"rate":-3.5e38})", "rate: value -3.5e+38 out of range for a float"},
        WrongTypeCase{R"({"on":1})", "on: expected boolean, got integer"},
        WrongTypeCase{R"({"label":null})", "label: expected string, got null"},
        WrongTypeCase{R"({"tint":3})", "tint: value 3 out of range [0, 2]"},
        WrongTypeCase{R"({"main":[]})", "main: expected object, got array"},
        WrongTypeCase{R"({"parts":{}})", "parts: expected array, got object"},
        WrongTypeCase{R"({"parts":[{"level":1},{"level":"x"}]})", "parts[1].level: expected integer, got string"},
        WrongTypeCase{R"({"numbers":[1,"2"]})", "numbers[1]: expected integer, got string"},
        WrongTypeCase{R"([1,2])", "(root): expected object, got array"}));

TEST(JsonRecordTest, BadElementKeepsItsIndexAndTheRestIsRead) {
    Machine machine;
    const auto issues =
        engine::JsonRecord::Read(R"({"count":1,"parts":[{"level":2},5,{"level":4}],"on":"yes","label":"ok"})", machine);
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].Text(), "on: expected boolean, got string") << "issues come in declaration order";
    EXPECT_EQ(issues[1].Text(), "parts[1]: expected object, got integer");
    ASSERT_EQ(machine.parts.size(), 3u);
    EXPECT_EQ(machine.parts[1].level, 1);
    EXPECT_EQ(machine.parts[2].level, 4);
    EXPECT_EQ(machine.count, 1);
    EXPECT_EQ(machine.label, "ok");
}

TEST(JsonRecordTest, InvalidJsonGivesLineAndColumnAndLeavesTheRecord) {
    Machine machine;
    machine.count = 5;
    // "count" comes before the error but must not be applied: the text has to parse as a whole
    // before the record is touched.
    const auto issues = engine::JsonRecord::Read("{\n  \"count\": 1,\n  oops\n}", machine);
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_NE(issues[0].problem.find("invalid JSON at line 3, column"), std::string::npos) << issues[0].problem;
    EXPECT_EQ(machine.count, 5);
    EXPECT_FALSE(engine::JsonRecord::Read("", machine).empty());
}

TEST(JsonRecordTest, StrictOptionsReportMissingAndUnknownMembers) {
    Part part;
    engine::JsonReadOptions strict;
    strict.requireAllMembers = true;
    strict.rejectUnknownMembers = true;
    // The misspelt member counts twice, as an unknown name and as the absence of "level"; "name"
    // is absent too, giving 3. Missing members are listed before unknown ones.
    auto issues = engine::JsonRecord::Read(R"({"levle":2})", part, strict);
    ASSERT_EQ(issues.size(), 3u);
    EXPECT_EQ(issues[0].Text(), "level: missing field");
    EXPECT_EQ(issues[1].Text(), "name: missing field");
    EXPECT_EQ(issues[2].Text(), "levle: unknown field");
    // Takes "name" out of the required set, so the document below is complete with "level" alone.
    strict.optionalMembers = {"name"};
    EXPECT_TRUE(engine::JsonRecord::Read(R"({"level":2})", part, strict).empty());
}

TEST(JsonRecordTest, InvalidUtf8IsWrittenNotThrown) {
    Part part;
    // The byte 0xff cannot occur in valid UTF-8, and a strict JSON writer would throw on it.
    part.name = "bad\xff";
    EXPECT_NO_THROW(engine::JsonRecord::Write(part));
}

TEST(JsonRecordTest, SplitsMemberNames) {
    // Spaces and line breaks around a name are dropped, so a member list may be spread over
    // several lines.
    EXPECT_EQ(engine::SplitMemberNames(" a,b ,\n c"), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
