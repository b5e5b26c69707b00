#include "view/sprites/OuterGumQuad.h"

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

void OuterGumQuad::Render(Float2 lowest) {
    Object().SetPosition(lowest - 1.0f);
    Camera& camera = Global::Instance->PrefabRef->OuterGumCam->Cam;
    camera.Object().SetPosition(Object().Position() + GumSize / 2.0f);
    camera.Target = renderTex_.get();
    camera.HalfHeight = GumSize.y / 2;
    camera.Render();
}

}  // namespace zorvane
