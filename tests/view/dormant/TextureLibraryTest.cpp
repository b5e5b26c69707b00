/*
 * Checks the two lookups by name, one for sprites and one for icons, and the dummy that each gives
 * for an unknown name. Pictures are compared by address, so the tests show which one came back and
 * not what it looks like.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "view/dormant/TextureLibrary.h"

namespace zorvane {
namespace {

TEST(TextureLibrary, AnUnknownNameGetsTheStandIn) {
    const Sprite star, coin, dummy;
    TextureLibrary library;
    library.Items = {{"star", &star}, {"coin", &coin}};
    library.DummySpr = &dummy;
    EXPECT_EQ(library.GetSprite("coin"), &coin);
    EXPECT_EQ(library.GetSprite("gem"), &dummy);
    // The names are read once, on first use.
    library.Items.emplace_back("gem", &star);
    EXPECT_EQ(library.GetSprite("gem"), &dummy);
}

TEST(TextureLibrary, APictureReplacesTheOneOfItsNameAndOthersGetTheStandIn) {
    // Never drawn, so they need no renderer.
    const Texture dummy{nullptr, TextureKind::Picture, {1, 1}};
    const Texture first{nullptr, TextureKind::Picture, {1, 1}};
    const Texture second{nullptr, TextureKind::Picture, {1, 1}};
    TextureLibrary library;
    library.DummyIcon = &dummy;
    // Asking before anything was added must work too, and must not keep the later picture of that
    // name from being found.
    EXPECT_EQ(library.GetIcon("friend"), &dummy);
    library.AddIcon("friend", &first);
    library.AddIcon("friend", &second);
    EXPECT_EQ(library.GetIcon("friend"), &second);
    EXPECT_EQ(library.GetIcon("stranger"), &dummy);
}

}  // namespace
}  // namespace zorvane
