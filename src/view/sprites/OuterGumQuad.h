#pragma once

#include <memory>

#include "engine/render/SpriteRenderer.h"
#include "shell/pools/MonoPoolable.h"

namespace zorvane {

class Camera;

/// The one camera that photographs every gum piece's field in turn.
class OuterGumCam : public MonoPoolable {
public:
    OuterGumCam(SceneObject& object, Camera& cam) : MonoPoolable(object), Cam(cam) {}

    Camera& Cam;
};

/// The blob around one gum piece: a picture of its blocks' fields, shown through the gum material.
class OuterGumQuad : public MonoPoolable {
public:
    static constexpr Int2 RenderSize{256, 384};
    static constexpr Float2 GumSize{4, 6};

    OuterGumQuad(SceneObject& object, SpriteRenderer& meshRender);
    ~OuterGumQuad() override;

    SpriteRenderer& MeshRender;

    void SetHalfAlpha() { MeshRender.Tint.a = 0.5f; }
    void SetFullAlpha() { MeshRender.Tint.a = 1; }
    /// Takes the picture, of a window that begins one unit left of and below `lowest`, and shows only the
    /// part of it that `fields`, a rectangle in the world, covers.
    void Render(Float2 lowest, Rect fields);

    void Init() override;
    void OnOutOfPool() override;

private:
    void showOnly(Rect fields);

    std::unique_ptr<Texture> renderTex_;
    Sprite picture_;
};

}  // namespace zorvane
