#include "foundation/json/JsonHelper.h"

#include <gtest/gtest.h>

namespace Games::Scripts {
namespace {

enum class Aim { Closest, Random };

constexpr auto MembersOf(Aim)
{
    return std::to_array<EnumMember<Aim>>({{"Closest", Aim::Closest}, {"Random", Aim::Random}});
}

struct Gun {
    std::string name;
    int shots = 1;
    float range = 8;
    Aim aim = Aim::Closest;

    void Read(JsonObject& json)
    {
        json.Require("name", name);
        json.Read("shots", shots, AtLeast(0));
        json.Read("range", range);
        json.Read("aim", aim);
    }

    void Write(JsonWriter& json) const
    {
        json.Write("name", name);
        json.Write("shots", shots);
    }
};

std::vector<Gun> ReadGuns(std::string_view text)
{
    JsonHelper::Wrapper<Gun> guns;
    ReadJson(JsonValue::Parse(text, "guns.json", JsonKind::Authored), guns);
    return guns.Items;
}

std::string ErrorOf(std::string_view text)
{
    try {
        ReadGuns(text);
    } catch (const JsonError& error) {
        return error.what();
    }
    return "no error";
}

TEST(JsonTest, FieldsThatAreLeftOutKeepTheirDefaults)
{
    const Gun gun = ReadGuns(R"({"Items": [{"name": "Bow", "range": 2.5, "aim": "Random"}]})").at(0);
    EXPECT_EQ(gun.shots, 1);
    EXPECT_EQ(gun.range, 2.5F);
    EXPECT_EQ(gun.aim, Aim::Random);
}

TEST(JsonTest, AnErrorSaysWhereWhatAndWhatWouldDo)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"name": "", "aim": "Nearest"})", R"(Items[0].aim: "Nearest" is not one of Closest, Random)"},
        {R"({"name": "", "shots": -1})", "Items[0].shots: -1 is not a whole number from 0 to 1000000"},
        {R"({"name": "", "shots": 1.5})", "Items[0].shots: 1.5 is not a whole number from 0 to 1000000"},
        {R"({"name": "", "range": 1e30})", "Items[0].range: 1e+30 is not a number from -1000000 to 1000000"},
        {R"({"name": "", "shot": 1})", R"(Items[0]: the field "shot" is not one of name, shots, range, aim)"},
        {R"({"name": "", "name": ""})", R"(the field "name" is given twice in one object)"},
        {R"({"name": []})", "Items[0].name: a list is not a text"},
        {"{}", R"(Items[0]: the field "name" is missing)"},
        {"null", "Items[0]: null is not an object"},
    };
    for (const auto& [gun, error] : cases) {
        EXPECT_EQ(ErrorOf(R"({"Items": [)" + gun + "]}"), "guns.json: " + error);
    }
}

TEST(JsonTest, MalformedTextIsAnErrorAndNeverACrash)
{
    EXPECT_NE(ErrorOf("{\n\"Items\": [}").find("line 2"), std::string::npos);

    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    for (const std::string& text : {std::string(), std::string("{\"Items\": 1e999}"), std::string("\"\xFF\""), deep}) {
        EXPECT_TRUE(ErrorOf(text).starts_with("guns.json: "));
    }
}

TEST(JsonTest, AListTravelsUnderItems)
{
    EXPECT_EQ(JsonHelper::ToJson(std::vector<Gun>{}), R"({"Items":[]})");

    const std::vector<Gun> guns{{"\"Old\" Bess", 2}, {"Bow", 3}};
    EXPECT_EQ(JsonHelper::ToJson(guns), R"({"Items":[{"name":"\"Old\" Bess","shots":2},{"name":"Bow","shots":3}]})");

    const std::string pretty = JsonHelper::ToJson(guns, true);
    EXPECT_NE(pretty.find('\n'), std::string::npos);
    EXPECT_EQ(JsonHelper::ToJson(JsonHelper::FromJson<Gun>(pretty)), JsonHelper::ToJson(guns));
}

} // namespace
} // namespace Games::Scripts
