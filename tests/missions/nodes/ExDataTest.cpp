/*
 * Tests how a node component's settings travel as text: entries of field name, type tag and value
 * text, gathered in dataList. RegisterValue and RegisterListValue write entries one at a time and
 * a node's GetExData writes its own set; SetExData takes such a list and stores each readable
 * value in the registered field of that name. Settings offers fields of the supported kinds, and
 * the fixture hangs it on an object called "Gate". Failures show up as log lines, so tests that
 * expect an exact set of lines must clear the log after any step that has already written to it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "missions/nodes/CompleteOneMission.h"
#include "missions/nodes/EasyTemplateExData.h"
#include "missions/nodes/MissionNode.h"
#include "support/EngineTest.h"

namespace {

// A node component with a field of every kind the extra data can set.
class Settings : public EasyTemplateExData {
    ENGINE_COMPONENT(Settings)
public:
    // The defaults differ from the values that the cases below store successfully, so an entry
    // that was silently dropped can't pass as a success. The lists start non-empty for the same
    // reason: an empty value text must visibly clear counts from {1} to {}.
    bool flag = false;
    std::int32_t count = 7;
    float speed = 1.5f;
    std::string label = "start";
    std::vector<bool> flags{true};
    std::vector<std::int32_t> counts{1};
    std::vector<float> speeds{0.5f};
};

} // namespace

// SetExData finds members through these names, not through the C++ declarations. A field that
// isn't registered here would be reported as missing, and the spelling counts: "Flag" doesn't find
// "flag".
ENGINE_CLASS(Settings, EasyTemplateExData, "Settings") {
    c.field("flag", &Settings::flag);
    c.field("count", &Settings::count);
    c.field("speed", &Settings::speed);
    c.field("label", &Settings::label);
    c.field("flags", &Settings::flags);
    c.field("counts", &Settings::counts);
    c.field("speeds", &Settings::speeds);
}

namespace {

using engine::FieldValue;
using engine::LogLevel;

class ExDataTest : public testing_support::EngineTest {
protected:
    // The object's name is part of the expected log lines, so renaming "Gate" means changing
    // error_line and the "didn't have a field" texts as well.
    Settings* make() { return engine::GameObject::create("Gate")->add_component<Settings>(); }
    // Reads through the registration, so one comparison of FieldValue serves fields of all kinds.
    // The result of find_field is used unchecked: the name must be a registered one.
    static FieldValue read(const Settings& s, const std::string& field) {
        return s.class_info().find_field(field)->get(s);
    }
};

struct Case {
    std::string name, tag, value;
    std::optional<FieldValue> stored;  // none: the field keeps its value
    std::string line;                  // the one log line expected, "" for none
};

std::string error_line(const std::string& name, const std::string& tag, const std::string& value) {
    return "Gate -> Field Name " + name + " Set Value Error  -> type " + tag + " ->value  " + value;
}

TEST_F(ExDataTest, EachTagReadsItsValueTextIntoAFieldOfItsOwnTypeOnly) {
    // Spaces around booleans, numbers and list items are accepted, while a string keeps its own: "
    // 5 " gives 5, " Stop, please " stays as it is. 99999999999 fails because it exceeds the
    // 32-bit maximum of 2147483647. An empty text is a valid empty list, but the empty item inside
    // "1,,2" is an error.
    const std::vector<Case> cases = {
        {"flag", "System.Boolean", "True", true, ""},
        {"flag", "System.Boolean", " true ", true, ""},
        {"flag", "System.Boolean", "yes", std::nullopt, error_line("flag", "System.Boolean", "yes")},
        {"flag", "System.Boolean", "1", std::nullopt, error_line("flag", "System.Boolean", "1")},
        {"count", "System.Int32", "-12", std::int32_t{-12}, ""},
        {"count", "System.Int32", " 5 ", std::int32_t{5}, ""},
        {"count", "System.Int32", "5.5", std::nullopt, error_line("count", "System.Int32", "5.5")},
        {"count", "System.Int32", "99999999999", std::nullopt, error_line("count", "System.Int32", "99999999999")},
        {"speed", "System.Single", "-2.25", -2.25f, ""},
        {"speed", "System.Single", "1E-05", 1e-5f, ""},
        {"speed", "System.Single", "fast", std::nullopt, error_line("speed", "System.Single", "fast")},
        {"label", "System.String", " Stop, please ", std::string(" Stop, please "), ""},
        {"counts", "List.System.Int32", " 1, 2 ,3", std::vector<std::int32_t>{1, 2, 3}, ""},
        {"counts", "List.System.Int32", "", std::vector<std::int32_t>{}, ""},
        {"counts", "List.System.Int32", "1,,2", std::nullopt, error_line("counts", "List.System.Int32", "1,,2")},
        {"flags", "List.System.Boolean", "False,TRUE", std::vector<bool>{false, true}, ""},
        {"speeds", "List.System.Single", "0.25,2", std::vector<float>{0.25f, 2.0f}, ""},
        // No conversion between kinds: the tag must match the field.
        {"count", "System.Single", "2", std::nullopt, error_line("count", "System.Single", "2")},
        {"speed", "System.Int32", "2", std::nullopt, error_line("speed", "System.Int32", "2")},
        {"flag", "System.String", "True", std::nullopt, error_line("flag", "System.String", "True")},
        {"counts", "List.System.Single", "1,2", std::nullopt, error_line("counts", "List.System.Single", "1,2")},
        // Tags without reading branch are ignored silently.
        {"label", "List.System.String", "a,b", std::nullopt, ""},
        {"speed", "System.Double", "2", std::nullopt, ""},
        // Names match exactly.
        {"Flag", "System.Boolean", "True", std::nullopt, "Gate didn't have a field :(Flag)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + c.tag + " '" + c.value + "'");
        // A new component for each case: the value kept on failure is then the default and not
        // something an earlier case stored.
        Settings* fresh = make();
        // "Flag" is not registered, so read can't look it up. Reading "flag" instead also shows
        // that a name differing in case leaves the real field alone.
        const FieldValue before = read(*fresh, c.name == "Flag" ? "flag" : c.name);
        engine().log().clear();
        fresh->SetExData({{c.name, c.tag, c.value}});
        const FieldValue after = read(*fresh, c.name == "Flag" ? "flag" : c.name);
        // With no stored value expected, the field must equal what it held before the entry was
        // applied.
        EXPECT_EQ(after, c.stored ? *c.stored : before);
        const auto& entries = log().entries();
        if (c.line.empty()) {
            EXPECT_TRUE(entries.empty());
        } else {
            // Must be an ASSERT, since the checks below index the first entry.
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_EQ(entries[0].text, c.line);
            const bool missing = c.line.find("didn't have a field") != std::string::npos;
            // An unknown field name is reported as Info; a known field that can't take the tag or
            // the text is an Error.
            EXPECT_EQ(entries[0].level, missing ? LogLevel::Info : LogLevel::Error);
            EXPECT_EQ(entries[0].context, "Gate");
        }
    }
}

TEST_F(ExDataTest, EntriesApplyInOrderAndAFailedEntryStopsNothing) {
    Settings* s = make();
    // Traced: count becomes 3, "x" is refused and leaves 3, "missing" finds no field, label is
    // set, and the last entry makes count 4. Ending at 4 shows that a later duplicate wins.
    s->SetExData({{"count", "System.Int32", "3"},
                  {"count", "System.Int32", "x"},
                  {"missing", "System.Int32", "1"},
                  {"label", "System.String", "after"},
                  {"count", "System.Int32", "4"}});
    EXPECT_EQ(s->count, 4);
    EXPECT_EQ(s->label, "after");
    // One and not two: the entry for "missing" is logged as Info.
    EXPECT_EQ(log().count(LogLevel::Error), 1);
    EXPECT_TRUE(log().has(LogLevel::Info, "Gate didn't have a field :(missing)"));
}

TEST_F(ExDataTest, RegisteredValuesHaveTheirTagsAndTextsAndReadBackUnchanged) {
    Settings* s = make();
    // Each call appends one entry, and the tag follows from the argument's type, not from the
    // named field. That is why the integers are spelled std::int32_t, and why the string literal
    // needs care: a const char* also converts to bool, yet must be tagged System.String.
    s->RegisterValue(true, "flag");
    s->RegisterValue(std::int32_t{-40}, "count");
    s->RegisterValue(1.0f / 3.0f, "speed");
    s->RegisterValue("Stop 3", "label");
    s->RegisterListValue(std::vector<bool>{true, false}, "flags");
    s->RegisterListValue(std::vector<std::int32_t>{4, -5}, "counts");
    s->RegisterListValue(std::vector<float>{}, "speeds");
    const std::vector<EasyTemplatesStringData> expected = {
        {"flag", "System.Boolean", "True"},          {"count", "System.Int32", "-40"},
        {"speed", "System.Single", "0.3333333"},     {"label", "System.String", "Stop 3"},
        {"flags", "List.System.Boolean", "True,False"}, {"counts", "List.System.Int32", "4,-5"},
        {"speeds", "List.System.Single", ""},
    };
    EXPECT_EQ(s->dataList, expected);
    // The text form has no space after the first comma but one after the second.
    EXPECT_EQ(expected[2].ToString(), "(speed,System.Single, 0.3333333)");

    // A second component still holds its defaults, so the values checked below can have come from
    // the entries alone.
    Settings* copy = make();
    copy->SetExData(s->dataList);
    EXPECT_TRUE(copy->flag);
    EXPECT_EQ(copy->count, -40);
    // One third was cut to seven digits when written, so the value read back is the float nearest
    // 0.3333333, not necessarily the original.
    EXPECT_FLOAT_EQ(copy->speed, 0.3333333f);
    EXPECT_EQ(copy->label, "Stop 3");
    EXPECT_EQ(copy->flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(copy->counts, (std::vector<std::int32_t>{4, -5}));
    EXPECT_TRUE(copy->speeds.empty());
    EXPECT_TRUE(log().entries().empty());

    // GetExData starts the list afresh, and Settings adds nothing of its own to it, so the entries
    // registered by hand are gone. They had to be used before this call.
    s->GetExData();
    EXPECT_TRUE(s->dataList.empty());
}

TEST_F(ExDataTest, FloatTextsKeepSevenSignificantDigits) {
    // 1234567 fits in seven digits and stays plain; 12345678 has eight, so it is rounded and
    // switches to an exponent of at least two digits. Negative zero loses its sign.
    const std::vector<std::pair<float, std::string>> cases = {
        {5.0f, "5"}, {0.5f, "0.5"}, {-2.25f, "-2.25"}, {0.1f, "0.1"}, {1e-5f, "1E-05"},
        {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"}, {-0.0f, "0"},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(exdata::ToText(v), text) << v;
    EXPECT_EQ(EasyTemplateExData::ListToString(std::vector<float>{0.5f, 3.0f}), "0.5,3");
}

TEST_F(ExDataTest, StringToListFailsAsAWholeOnOneBadItem) {
    EasyTemplateExData::ParseMethod<std::int32_t> parse = [](std::string_view t, std::int32_t& v) {
        return exdata::Parse(t, v);
    };
    // The 9 is a sentinel: "1,x,3" has a readable first item, yet the output must stay untouched
    // when a later one fails.
    std::vector<std::int32_t> out{9};
    EXPECT_FALSE(EasyTemplateExData::StringToList<std::int32_t>("1,x,3", parse, out));
    EXPECT_EQ(out, std::vector<std::int32_t>{9});
    // A trailing comma makes an empty last item, which fails like any other unreadable one.
    EXPECT_FALSE(EasyTemplateExData::StringToList<std::int32_t>("1,", parse, out));
    EXPECT_TRUE(EasyTemplateExData::StringToList<std::int32_t>("7 ,8", parse, out));
    // The result replaces the old content: the sentinel 9 is gone.
    EXPECT_EQ(out, (std::vector<std::int32_t>{7, 8}));
}

TEST_F(ExDataTest, EnumerationsAreWrittenByMemberNameAndReadByTheNodeOnly) {
    EXPECT_EQ(EasyTemplateExData::GetEnumValue<MissionNode::JumpType>("JUMP"), MissionNode::JumpType::JUMP);
    // An unknown name falls back to NEXT here and logs a parse error. SetExData on a node behaves
    // differently, as shown below.
    EXPECT_EQ(EasyTemplateExData::GetEnumValue<MissionNode::JumpType>("jump"), MissionNode::JumpType::NEXT);
    EXPECT_TRUE(log().contains("Parse Error:"));

    auto* node = engine::GameObject::create("Gate")->add_component<MissionNode>();
    node->jumpType = MissionNode::JumpType::JUMP;
    // Drops the parse error logged above, which would break the check for an empty log.
    engine().log().clear();
    node->SetExData({{"jumpType", "MissionNode+JumpType", "BACK"}});
    EXPECT_EQ(node->jumpType, MissionNode::JumpType::BACK);
    EXPECT_TRUE(log().entries().empty());
    // Member names are matched exactly; anything else keeps the jump type.
    node->SetExData({{"jumpType", "MissionNode+JumpType", "next"}});
    // Still BACK: an unreadable name does not reset the type to NEXT, and nothing is logged.
    EXPECT_EQ(node->jumpType, MissionNode::JumpType::BACK);
    EXPECT_TRUE(log().entries().empty());
    // Under another tag the field table refuses it, and the node still reads it.
    node->SetExData({{"jumpType", "System.String", "JUMP"}});
    // Two readers see the entry in turn. The refusal by the field table is logged as an error, but
    // it doesn't keep the node from applying the name.
    EXPECT_EQ(node->jumpType, MissionNode::JumpType::JUMP);
    EXPECT_TRUE(log().has(LogLevel::Error, error_line("jumpType", "System.String", "JUMP")));
}

TEST_F(ExDataTest, NodesBakeTheirSettingsInAFixedOrderWithTheirObjectName) {
    auto* go = engine::GameObject::create("PickUp");
    auto* node = go->add_component<CompleteOneMission>();
    node->jumpType = MissionNode::JumpType::JUMP;
    node->JumpTo = 3;
    node->isParent = true;
    node->isCompleteParent = true;
    node->missionIndex = 1;
    // Set to something other than the object's name, to show that GetExData overwrites it in the
    // node as well as in the entry.
    node->nodeName = "old";
    node->GetExData();
    // The comparison covers the order too: the settings common to nodes come first, and
    // missionIndex, which belongs to CompleteOneMission, comes last.
    const std::vector<EasyTemplatesStringData> expected = {
        {"jumpType", "MissionNode+JumpType", "JUMP"}, {"JumpTo", "System.Int32", "3"},
        {"isParent", "System.Boolean", "True"},        {"isParallel", "System.Boolean", "False"},
        {"isAutoComplete", "System.Boolean", "False"}, {"isCompleteParent", "System.Boolean", "True"},
        {"nodeName", "System.String", "PickUp"},       {"missionIndex", "System.Int32", "1"},
    };
    EXPECT_EQ(node->dataList, expected);
    EXPECT_EQ(node->nodeName, "PickUp");

    auto* other = engine::GameObject::create("Other")->add_component<CompleteOneMission>();
    other->SetExData(node->dataList);
    EXPECT_EQ(other->jumpType, MissionNode::JumpType::JUMP);
    EXPECT_EQ(other->JumpTo, 3);
    EXPECT_TRUE(other->isParent);
    EXPECT_TRUE(other->isCompleteParent);
    // The name comes from the entries, so it stays "PickUp" although this object is called
    // "Other".
    EXPECT_EQ(other->nodeName, "PickUp");
    EXPECT_EQ(other->missionIndex, 1);
    EXPECT_EQ(log().count(LogLevel::Error), 0);
}

} // namespace
