#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace zorvane {

/// How the particles of a system are born and how they age. A `Float2` range is (least, most).
struct ParticleStyle {
    std::vector<const Sprite*> Sprites;
    Material Surface;
    int Capacity = 64;
    /// Born every second without being asked.
    float Rate = 0;
    /// Half the size of the box in which they are born.
    Float2 Area{0, 0};
    Float2 Lifetime{0.5f, 0.5f};
    Float2 Speed{0, 0};
    /// Degrees anticlockwise from the right.
    Float2 Direction{0, 360};
    Float2 Scale{1, 1};
    Float2 Spin{0, 0};
    Float2 Gravity{0, 0};
    /// The share of its speed that a particle loses in a second.
    float Drag = 0;
    /// Of the scale it was born with.
    float EndScale = 1;
    /// The share of its life after which it fades away.
    float FadeFrom = 0.5f;
};

/// Small sprites that live in the world: moving the system does not move those already born. They are born
/// in the system's `Tint`.
class ParticleSystem : public Drawable {
public:
    ParticleSystem(SceneObject& object, ParticleStyle style);

    ParticleStyle Style;

    /// Those beyond the capacity are not born.
    void Emit(int count);
    /// Whenever this system emits, `escort` emits `count` particles too.
    void AddEscort(ParticleSystem& escort, int count) { escorts_.push_back({&escort, count}); }
    int Count() const { return static_cast<int>(particles_.size()); }
    void Paint(Painter& painter) override;

private:
    struct Particle {
        const Sprite* sprite;
        Color color;
        Float2 position;
        Float2 velocity;
        float rotation;
        float spin;
        float scale;
        float lifetime;
        float age;
    };

    struct Escort {
        ParticleSystem* system;
        int count;
    };

    void OnDisable() override { particles_.clear(); }
    void Update() override;

    std::vector<Particle> particles_;
    std::vector<Escort> escorts_;
    float owed_ = 0;
};

}  // namespace zorvane
