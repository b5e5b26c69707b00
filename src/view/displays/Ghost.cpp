/*
 * Borrows a pooled sprite for the ghost, which stays at the last settled position and is only
 * switched on and off in between.
 */
#include "view/displays/Ghost.h"

#include "shell/Global.h"
#include "view/Factory.h"
#include "view/Layers.h"
#include "view/sprites/SpriteDisplay.h"

namespace zorvane {

Ghost::Ghost() : display_(Global::Instance->Factory->GetSpriteDisplay()) {
    display_.SetColor(White.WithAlpha(0.5f));
    display_.SetLayer(SortingLayers::UnderBlock);
    Hide();
}

void Ghost::SetTexture(const Sprite* sprite) {
    display_.SetTexture(sprite);
}

void Ghost::Settle(Int2 position) {
    position_ = position;
    suppressed_ = false;
    display_.Object().SetPosition(position);
    Hide();
}

void Ghost::Follow(Int2 position) {
    // The sprite itself does not move: settled at (3, 2), it shows for (4, 2) and hides again for
    // (3, 2).
    display_.SetActive(!suppressed_ && position != position_);
}

void Ghost::Hide() {
    display_.SetActive(false);
}

void Ghost::Suppress() {
    suppressed_ = true;
    Hide();
}

void Ghost::Release() {
    Global::Instance->Factory->ReturnSpriteDisplay(display_);
}

}  // namespace zorvane
