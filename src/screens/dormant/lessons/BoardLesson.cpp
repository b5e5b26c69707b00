/*
 * Gives lessons their shared tools for laying out pieces, marking a cell, showing the title and
 * pointing the way. The highlight is borrowed from the factory and the routine runs on the
 * overlay, so both have to be given up when the lesson ends. At most one of each is held: a new
 * highlight returns the old one, and a new routine stops the one before.
 */
#include "screens/dormant/lessons/BoardLesson.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/Text.h"
#include "screens/widgets/CanvasFadeIn.h"
#include "view/Factory.h"
#include "view/Layers.h"
#include "view/sprites/SpriteDisplay.h"

namespace zorvane {

BoardLesson::BoardLesson(TutorialUI& tutUI)
    : TutorialBase(tutUI), boardMgr_(*Global::Instance->BoardMgr), factory_(*Global::Instance->Factory) {}

BoardLesson::~BoardLesson() {
    // Stopped first, because the routine runs on the overlay and could otherwise go on using a
    // destroyed lesson.
    routine_.Stop();
    returnHighlight();
}

std::vector<PiecePtr> BoardLesson::layOut(std::span<const LessonPiece> layout, bool dropIn) {
    if (dropIn) return LayOutLesson(tutUI_, layout);
    std::vector<PiecePtr> pieces;
    for (const LessonPiece& entry : layout) {
        pieces.push_back(Piece::SpawnPiece(*(tutUI_.*entry.Data), entry.Cell, entry.Color));
    }
    return pieces;
}

void BoardLesson::showHighlight(Int2 cell, LessonHighlight sprite) {
    returnHighlight();
    sprDisplay_ = &factory_.GetSpriteDisplay();
    sprDisplay_->Object().SetPosition(cell);
    sprDisplay_->SetTexture(tutUI_.UI.*sprite);
    sprDisplay_->SetColor(White);
    sprDisplay_->SetLayer(SortingLayers::Block);
    sprDisplay_->SetOrder(-1);
}

void BoardLesson::returnHighlight() {
    if (sprDisplay_) factory_.ReturnSpriteDisplay(*std::exchange(sprDisplay_, nullptr));
}

void BoardLesson::activateTitle() {
    tutUI_.UI.TitleObject.SetActive(true);
}

void BoardLesson::showTitle(const LessonTitle& lines) {
    activateTitle();
    tutUI_.UI.TitleTxt.SetText(lines.Title);
    tutUI_.UI.DescriptionTxt.SetText(lines.Description);
    tutUI_.Pointer().SetArrowSprite(*tutUI_.UI.SecondSpr);
}

void BoardLesson::fadeTitle() {
    tutUI_.UI.TitleObject.FadeOut();
}

void BoardLesson::point(HandPath path) {
    tutUI_.Pointer().Point(*piece_, path);
}

void BoardLesson::hidePointer() {
    tutUI_.Pointer().HideArrows();
    tutUI_.UI.Hand.SetActive(false);
}

HandPath BoardLesson::paceTo(float targetX) const {
    // A distance of 1 takes 0.8 seconds, and from 1.25 on the limit of 1 second applies.
    return {.TargetX = targetX, .Duration = std::min(std::abs(targetX - middleX()) * 0.8f, 1.0f)};
}

void BoardLesson::completeStep(float idleTime) {
    // CompleteStep may end this object's life, so the overlay is reached through a local reference
    // afterwards, not through the member.
    TutorialUI& tutUI = tutUI_;
    tutUI.CompleteStep(Step());
    tutUI.IdleTime = idleTime;
}

void BoardLesson::start(Routine routine) {
    routine_.Stop();
    routine_ = tutUI_.StartRoutine(std::move(routine));
}

}  // namespace zorvane
