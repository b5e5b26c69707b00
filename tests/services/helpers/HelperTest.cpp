/*
 * Checks the general helpers by tables of inputs and expected results: easing curves, text
 * formats, dates kept as numbers, lenient parsing of numbers and JSON fields, and a few helpers
 * that need a running game. Most of the tests call plain functions and need no set-up. Those under
 * HelpersInPlay start a game first, as they depend on its frames, clock, input or canvas.
 */
#include <nlohmann/json.hpp>

#include <climits>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/helpers/Helper.h"
#include "services/helpers/JsonObjectExtensions.h"
#include "services/helpers/MathfExtensions.h"
#include "shell/Game.h"
#include "support/GameTest.h"

namespace zorvane {
namespace {

using namespace std::chrono_literals;
using namespace Korvel::Helper;
using namespace JsonObjectExtensions;

// The arguments are start, end and progress. Starting at 2 and not at 0 shows up a curve that
// forgets its start: EaseInQuad at 0.3 is 2 + 10 * 0.09 = 2.9. The back and elastic curves may
// leave the range, as EaseInBack does with 1.198 and EaseOutBack with 12.465.
TEST(Easing, EveryCurveFromTwoToTwelve) {
    const struct {
        std::function<float(float, float, float)> curve;
        float early;  ///< At 0.3.
        float late;   ///< At 0.8.
    } cases[] = {
        {Linear, 5.000f, 10.000f},           {EaseInQuad, 2.900f, 8.400f},
        {EaseOutQuad, 7.100f, 11.600f},      {EaseInOutQuad, 3.800f, 11.200f},
        {EaseInCubic, 2.270f, 7.120f},       {EaseOutCubic, 8.570f, 11.920f},
        {EaseInOutCubic, 3.080f, 11.680f},   {EaseInQuart, 2.081f, 6.096f},
        {EaseOutQuart, 9.599f, 11.984f},     {EaseInOutQuart, 2.648f, 11.872f},
        {EaseInQuint, 2.024f, 5.277f},       {EaseOutQuint, 10.319f, 11.997f},
        {EaseInOutQuint, 2.389f, 11.949f},   {EaseInSine, 3.090f, 8.910f},
        {EaseOutSine, 6.540f, 11.511f},      {EaseInOutSine, 4.061f, 11.045f},
        {EaseInExpo, 2.078f, 4.500f},        {EaseOutExpo, 10.750f, 11.961f},
        {EaseInOutExpo, 2.312f, 11.922f},    {EaseInCirc, 2.461f, 6.000f},
        {EaseOutCirc, 9.141f, 11.798f},      {EaseInOutCirc, 3.000f, 11.583f},
        {EaseInBounce, 2.694f, 8.975f},      {EaseOutBounce, 8.806f, 11.400f},
        {EaseInOutBounce, 2.450f, 10.863f},  {EaseInBack, 1.198f, 4.942f},
        {EaseOutBack, 11.071f, 12.465f},     {EaseInOutBack, 1.212f, 12.926f},
        {EaseInElastic, 1.961f, 0.750f},     {EaseOutElastic, 10.750f, 12.020f},
        {EaseInOutElastic, 1.844f, 11.922f}, {EaseInDoubleBack, 0.662f, 3.853f},
        {Spring, 9.614f, 11.724f},
    };
    for (const auto& row : cases) {
        // Names the row by its index in the table if one fails.
        SCOPED_TRACE(&row - cases);
        EXPECT_NEAR(row.curve(2, 12, 0.3f), row.early, 1e-3);
        EXPECT_NEAR(row.curve(2, 12, 0.8f), row.late, 1e-3);
    }
}

TEST(Easing, EndsAreExactAndOnlyTheLineIsClamped) {
    // Compared exactly, since start plus difference in floats may miss the end by a rounding
    // error.
    EXPECT_EQ(EaseInElastic(0.1f, 0.7f, 0), 0.1f);
    EXPECT_EQ(EaseInElastic(0.1f, 0.7f, 1), 0.7f);
    EXPECT_EQ(Linear(0, 10, 1.5f), 10);
    // Progress beyond 1 carries on along the curve: 10 * 1.5 * 1.5 = 22.5, where Linear stops at
    // 10.
    EXPECT_FLOAT_EQ(EaseInQuad(0, 10, 1.5f), 22.5f);
    // Kinds without a curve of their own, even a number outside the enum, fall back to the
    // straight line.
    for (const Ease ease : {Ease::Unset, Ease::Flash, Ease{99}})
        EXPECT_FLOAT_EQ(EasingLerp(ease, 0, 10, 0.3f), 3);
}

TEST(Formats, PercentsSpansAndDays) {
    // Percents round down, not towards zero, so -0.1 becomes -1. A span shows its sign, days and
    // fraction only when it has them: 49 hours are 2 days and 1 hour.
    const std::pair<std::string, std::string_view> cases[] = {
        {FloatPercentFormat(0.999f), "99%"},      {FloatPercentFormat(-0.001f), "-1%"},
        {TimeFormat(1h + 2min + 3s), "01:02:03"}, {TimeFormat(-(49h + 500ms)), "-2.01:00:00.5000000"},
        {DayToString(987, 12, 31), "09871231"},   {DayToString(MakeDateTime(2024, 1, 7, 23)), "20240107"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Formats, DatesAsNumbers) {
    EXPECT_EQ(ConvertIntFormatToDateTime(20240229), MakeDateTime(2024, 2, 29));
    EXPECT_EQ(ConvertDateTimeToIntFormat(MakeDateTime(1000, 1, 1)), MinDateTimeInInt);
    // None of these is a date: 2023 has no 29 February, and there is no month 13. They all give
    // the earliest date instead of an error. INT_MIN has no positive counterpart, so it can't be
    // handled by turning the sign.
    for (const int noDate : {0, -20240107, 20230229, 20241301, INT_MAX, INT_MIN}) {
        EXPECT_EQ(ConvertIntFormatToDateTime(noDate), MakeDateTime(1000, 1, 1)) << noDate;
    }
}

// Spaces around the number, a sign at either end, brackets for a negative, a currency sign,
// thousands separators and exponents are accepted, as long as the value is whole and fits an int:
// 1200E-2 is 12, but 12.5 gives 0. Failure and a real zero look the same to the caller. A JSON
// number such as 42 also gives 0, since parseInt reads text only.
TEST(Parsing, NumbersInEveryStyle) {
    const std::pair<Json, int> cases[] = {
        {" 42 ", 42},      {"-7", -7},         {"7-", -7},     {"+7", 7},       {"(15)", -15},
        {"¤1,234", 1234},  {"12.00", 12},      {"1.5e2", 150}, {"1200E-2", 12}, {"-2147483648", INT_MIN},
        {"2147483648", 0}, {"1e999999999", 0}, {"12.5", 0},    {"(15", 0},      {"--1", 0},
        {"1 2", 0},        {"4x", 0},          {"1e", 0},      {"", 0},         {42, 0},
        {nullptr, 0},
    };
    for (const auto& [raw, expected] : cases) EXPECT_EQ(MathfExtensions::parseInt(raw), expected) << raw;
}

TEST(Parsing, Booleans) {
    // The braces make one JSON array, and the loop visits its elements.
    for (const Json& yes : Json{"YES", "True", "y", "1", 1, true})
        EXPECT_TRUE(MathfExtensions::parseBool(yes)) << yes;
    for (const Json& no : Json{"no", "0", "2", "", false, nullptr})
        EXPECT_FALSE(MathfExtensions::parseBool(no)) << no;
}

TEST(Parsing, FieldsOfAnObject) {
    const Json object =
        Json::parse(R"({"name": "Ann", "age": 7, "on": true, "none": null, "list": ["1", "2"]})");
    EXPECT_EQ(parseJsonString(object, "name"), "Ann");
    EXPECT_EQ(parseJsonString(object, "on"), "True");
    EXPECT_EQ(parseJsonInt(object, "age"), 7);
    // The default is for a missing field only; one that is there but holds no number gives 0.
    EXPECT_EQ(tryParseJsonInt(object, "name", 5), 0);
    EXPECT_TRUE(parseJsonBool(object, "on"));
    EXPECT_THAT(parseJsonObjList(object, "list", MathfExtensions::parseInt),
                testing::Optional(testing::ElementsAre(1, 2)));

    // A null, a number and an array are asked for fields like an object, and answer as if the
    // field were missing. A field holding null counts as missing too.
    for (const Json& lacking : {object, Json(), Json(3), object["list"]}) {
        EXPECT_EQ(tryParseJsonString(lacking, "none"), "");
        EXPECT_EQ(parseJsonInt(lacking, "other"), std::nullopt);
        EXPECT_EQ(tryParseJsonInt(lacking, "other", 5), 5);
        EXPECT_FALSE(tryParseJsonBool(lacking, "other"));
        // The parser is called even without the field, and is handed a null.
        EXPECT_TRUE(parseJsonObj(lacking, "other", [](const Json& value) { return value.is_null(); }));
        EXPECT_EQ(parseJsonObjList(lacking, "name", MathfExtensions::parseInt), std::nullopt);
    }
}

using HelpersInPlay = GameTest;

TEST_F(HelpersInPlay, DelaysAndCountdownsFollowTheGame) {
    Start();
    int calls = 0;
    Game::Instance->StartRoutine(DelayFunc(0.5f, [&] { ++calls; }));
    game->Wait(0.45f);
    EXPECT_EQ(calls, 0);
    // Waiting well past the delay also shows that the call comes once and does not repeat.
    game->Wait(1);
    EXPECT_EQ(calls, 1);

    const DateTime now = game->platform.clock.Now();
    // What is left is rounded up, so 0.1 seconds show as 1, and it stops at zero once the time is
    // over.
    EXPECT_EQ(TimeCountDown(ToTicks(now - 59900ms), 60), 1s);
    EXPECT_EQ(TimeCountDown(ToTicks(now - 61s), 60), 0s);
}

TEST_F(HelpersInPlay, TouchesAndRectanglesAreInPixels) {
    Start();
    EXPECT_FALSE(GetTouch());
    game->platform.input.Press({300, 700});
    // A press is seen only after the next frame.
    game->Step();
    ASSERT_TRUE(GetTouch());
    EXPECT_EQ(GetTouch()->Position, Float2(300, 700));

    SceneObject& canvas = game->app.GetScene().Root().AddChild("Canvas");
    canvas.Add<Canvas>(Float2(360, 640));
    const SceneObject& box = AddRect(canvas, "Box", RectLayout::Centered({10, -20}, {50, 50}));
    // The canvas is drawn at two pixels a unit, so (10, -20) becomes (20, -40) from the centre at
    // (360, 640).
    EXPECT_EQ(CenterOfRectTransform(*box.Get<RectTransform>()), Float2(380, 600));
}

}  // namespace
}  // namespace zorvane
