/*
 * Reads typed values from a small JSON document and checks that a failed read throws an AssetError
 * whose message gives the path to the field. The tests share one node, parsed on first use and
 * never changed. The last test asks the scene's assets for a name they do not have and expects the
 * name in the error.
 */
#include "engine/assets/DataNode.h"
#include "support/SceneTest.h"

namespace zorvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const DataNode& sample() {
    static const DataNode node = DataNode::Parse("a.json", R"({"z": 3, "huge": 5000000000, "ink": "#FF000080",
        "rows": [{"at": [1, 2.5]}, {"at": [1, "2"], "size": 1.5, "kind": "noise"}]})");
    return node;
}

TEST(DataNode, ReadsValuesAndKeepsTheOrderOfTheFile) {
    EXPECT_EQ(sample().Items()[0].Key(), "z");
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_EQ(sample()["ink"].Rgba(), (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_THAT(sample()["rows"].Items()[0]["at"].Point(), IsAt(1, 2.5f));
    int value = 7;
    sample().Override("absent", value);
    EXPECT_EQ(value, 7);
    sample().Override("z", value);
    EXPECT_EQ(value, 3);
}

TEST(DataNode, AnErrorNamesTheFileAndTheField) {
    const DataNode row = sample()["rows"].Items()[1];
    // Each read is wrapped in a function so that it throws inside the matcher and not while the
    // table is being built. Messages are matched in part, so most rows leave out the file name.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { row["width"]; }, "a.json: rows[1].width is missing"},
        {[&] { row["size"]["x"]; }, "rows[1].size.x is missing"},
        {[&] { row["size"].Int(); }, "rows[1].size must be a whole number"},
        {[&] { row["size"].Bool(); }, "rows[1].size must be true or false"},
        {[&] { row["size"].Text(); }, "rows[1].size must be text"},
        {[&] { row["size"].Items(); }, "rows[1].size must be a list"},
        {[&] { row["at"].Point(); }, "rows[1].at must be a list of 2 numbers"},
        {[&] { row["kind"].Rgba(); }, "rows[1].kind must be a colour"},
        {[&] { row["kind"].Enum<OutboxKind>(); }, "rows[1].kind is not a known name"},
        {[] { sample()["huge"].Int(); }, "huge is out of range"},
        {[] { sample().Float(); }, "a.json: the file must be a number"},
        {[] { DataNode::Parse("cut.json", "{\"a\": ["); }, "cut.json: "},
    };
    for (const auto& [read, message] : cases)
        EXPECT_THAT(read, ThrowsMessage<AssetError>(HasSubstr(message)));
}

using AssetsTest = SceneTest;

TEST_F(AssetsTest, AnUnknownNameIsAnErrorThatNamesIt) {
    Assets& assets = scene.GetAssets();
    const auto namesIt = ThrowsMessage<AssetError>(HasSubstr("nothing"));
    EXPECT_THAT([&] { assets.GetSprite("nothing"); }, namesIt);
    EXPECT_THAT([&] { assets.GetShader("nothing"); }, namesIt);
    EXPECT_THAT([&] { assets.GetFont("nothing"); }, namesIt);
    EXPECT_THAT([&] { assets.ReadData("nothing"); }, namesIt);
}

}  // namespace
}  // namespace zorvane
