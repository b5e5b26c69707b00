#pragma once

#include <vector>

#include "shell/pools/MonoPoolable.h"

namespace zorvane {

class ParticleSystem;
class TrailRenderer;

/// A particle system and those below it, in a form that a pool can keep.
class ParticlePoolable : public MonoPoolable {
public:
    using MonoPoolable::MonoPoolable;

    ParticleSystem* Part = nullptr;
    std::vector<ParticleSystem*> Childs;
};

/// Marks an object as one fragment of an explosion.
class PieceExplodeElementFX : public Component {
public:
    using Component::Component;
};

/// Names the trail that is to be switched off with its object.
class TrailDisable : public Component {
public:
    using Component::Component;

    TrailRenderer* TrailRender = nullptr;
};

}  // namespace zorvane
