#include "FuzzTargets.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "engine/text/TextBlock.h"
#include "platform/headless/HeadlessPlatform.h"

namespace zorvane::Fuzz {
namespace {

/// A scene that lives for the whole run, for its fonts.
struct Fonts {
    HeadlessPlatform platform{{.DataDir = FreshDataDir()}};
    Scene scene{platform.Get(), 1};
    Font& text = scene.GetAssets().GetFont("text");
};

}  // namespace

void ParseRichText(std::string_view bytes) {
    const RichText rich = RichText::Parse(bytes);
    for (const RichText::Character& character : rich.Characters) {
        Require(character.Link >= -1 && character.Link < std::ssize(rich.Links), "a character's link exists");
    }
    const std::string plain = rich.Plain();
    Require(RichText::Literal(plain).Plain() == plain, "plain text stays as it is");

    // Laid out in a narrow box and a wide one, with and without shrinking, and touched all over.
    static Fonts fonts;
    TextBlock block({.Face = &fonts.text, .Size = 10, .Align = {0.5f, 1}});
    block.SetText(bytes);
    for (const float width : {3.0f, 400.0f}) {
        const Rect box{{0, 0}, {width, 60}};
        for (std::size_t index = 0; index <= rich.Characters.size() + 1; ++index) {
            const Rect caret = block.CaretAt(box, index);
            block.LinkAt(box, caret.Min);
            block.CaretNearest(box, caret.Max);
        }
        block.CaretNearest(box, {-1e9f, 1e9f});
        block.Style.Shrinks = !block.Style.Shrinks;
    }
}

}  // namespace zorvane::Fuzz
