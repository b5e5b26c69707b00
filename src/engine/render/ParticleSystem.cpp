/*
 * Moves and draws a crowd of short-lived sprites. `Update` ages and moves the living, drops the
 * expired and then emits what the rate owes; `Paint` takes size and opacity from each one's age.
 * Positions are in the world, so only the painter's view is applied to them, not the object's
 * matrix.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"

namespace zorvane {

ParticleSystem::ParticleSystem(SceneObject& object, ParticleStyle style)
    : Drawable(object), Style(std::move(style)) {
    particles_.reserve(Style.Capacity);
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    // Escorts emit their full count even when this system has no room left. They must not lead
    // back here, or the calls would never end.
    for (const Escort& escort : escorts_) escort.system->Emit(escort.count);

    Random& chance = GetScene().Chance;
    const auto draw = [&chance](Float2 range) { return chance.Range(range.x, range.y); };
    const Float2 origin = Object().Position();
    // With 60 of 64 alive, a request for 10 gives 4; with none free the loop does not run.
    for (count = std::min(count, Style.Capacity - Count()); count > 0; --count) {
        const float heading = Radians(draw(Style.Direction));
        particles_.push_back({
            .sprite = chance.Pick(Style.Sprites),
            .color = Tint,
            .position = origin + Style.Area * Float2{draw({-1, 1}), draw({-1, 1})},
            .velocity = Float2(std::cos(heading), std::sin(heading)) * draw(Style.Speed),
            .rotation = Style.Spin == Float2(0) ? 0 : draw({0, 360}),
            .spin = draw(Style.Spin),
            .scale = draw(Style.Scale),
            .lifetime = draw(Style.Lifetime),
            .age = 0,
        });
    }
}

void ParticleSystem::Update() {
    const float dt = deltaTime();
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity += (Style.Gravity - particle.velocity * Style.Drag) * dt;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
    }
    // Goes before the emission, so that the expired make room for the newborn.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    owed_ += Style.Rate * dt;
    // Only whole particles are born and the fraction is carried over: at 0.5 a frame, one comes
    // every second frame.
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
}

void ParticleSystem::Paint(Painter& painter) {
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const Float2 scale(particle.scale * Lerp(1.0f, Style.EndScale, life));
        // With `FadeFrom` 0.5, a particle at 0.75 of its life has opacity 0.25 / 0.5 = 0.5.
        const float opacity = life <= Style.FadeFrom ? 1 : (1 - life) / (1 - Style.FadeFrom);
        painter.Draw(
            *particle.sprite, painter.View * Transform{particle.position, particle.rotation, scale}.Matrix(),
            particle.sprite->Bounds, SpriteFill::Stretch, particle.color.Faded(opacity), Style.Surface);
    }
}

}  // namespace zorvane
