#include "view/sprites/OuterGumQuad.h"

#include <glm/common.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "platform/Display.h"
#include "shell/Global.h"
#include "shell/tuning/PrefabReference.h"

namespace zorvane {

OuterGumQuad::OuterGumQuad(SceneObject& object, SpriteRenderer& meshRender)
    : MonoPoolable(object), MeshRender(meshRender) {}

OuterGumQuad::~OuterGumQuad() = default;

void OuterGumQuad::Init() {
    Scene& scene = GetScene();
    renderTex_ =
        std::make_unique<Texture>(scene.GetPlatform().display.GetRenderer(), TextureKind::Target, RenderSize);
    picture_ = {.Page = renderTex_.get(), .Bounds = {{0, 0}, GumSize}};
    MeshRender.Image = &picture_;
    MeshRender.Surface.Parameters =
        Float4{scene.Chance.Range(0.0f, 1.0f), scene.Chance.Range(0.0f, 1.0f), 0, 0};
}

void OuterGumQuad::OnOutOfPool() {
    MonoPoolable::OnOutOfPool();
    SetFullAlpha();
}

void OuterGumQuad::Render(Float2 lowest, Rect fields) {
    Object().SetPosition(lowest - 1.0f);
    showOnly(fields);
    Camera& camera = Global::Instance->PrefabRef->OuterGumCam->Cam;
    camera.Object().SetPosition(Object().Position() + GumSize / 2.0f);
    camera.Target = renderTex_.get();
    camera.HalfHeight = GumSize.y / 2;
    camera.Render();
}

void OuterGumQuad::showOnly(Rect fields) {
    // Beyond the fields the picture is clear, and the gum shader would throw those pixels away one by one:
    // in software that is most of the cost of a gum piece. The quad shrinks to them, with a margin for the
    // filtering, and keeps each point's place on the picture.
    constexpr float margin = 0.1f;
    const Rect local = BoundsOf(Object().WorldMatrix().Inverse(), fields);
    const Rect shown{glm::clamp(local.Min - margin, Float2(0), GumSize),
                     glm::clamp(local.Max + margin, Float2(0), GumSize)};
    picture_.Bounds = shown;
    picture_.Uv = {shown.Min / GumSize, shown.Max / GumSize};
}

}  // namespace zorvane
