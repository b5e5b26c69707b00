#pragma once

#include <span>
#include <vector>

#include "board/cells/LayerTypes.h"
#include "engine/routines/Routine.h"
#include "view/effects/OneShotFX.h"

namespace zorvane {

class ICellLayer;
class ParticleSystem;
class SpriteRenderer;
struct PieceDestroyElement;
struct Sprite;

/// The burst of a row of one colour. It books a hammer, and the row's drops fly up to become it.
class ShatterColorAppearFX : public OneShotFX {
public:
    static constexpr int ParticlePerCell = 3;

    struct Parts {
        /// Cell by cell from the left, each on an object of its own.
        std::vector<SpriteRenderer*> SprRender;
        std::vector<const Sprite*> Color1;
        std::vector<const Sprite*> Color2;
        /// They ride on some of the drops.
        std::vector<ParticleSystem*> TrailParticles;
    };

    ShatterColorAppearFX(SceneObject& object, Parts parts) : OneShotFX(object), parts_(std::move(parts)) {}

    /// `layers` has the row's block for each column.
    void PlayAnim(const PieceDestroyElement& row, std::span<ICellLayer* const> layers);
    void ReturnToPool() override;

private:
    void showDrops(std::span<ICellLayer* const> layers);
    Routine gather(CellLayerColor color);
    void fly(SpriteRenderer& drop, Float2 target);
    void setTrailRate(float rate);

    Parts parts_;
};

}  // namespace zorvane
