#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Widget.h"

namespace zorvane {

/// A window onto content that a finger drags along one axis. Pulled past an end, the content springs back.
class ScrollView : public RectClip {
public:
    enum class Axis { Horizontal, Vertical };

    /// The content starts at the view's left or top edge and is `contentLength` long.
    ScrollView(SceneObject& object, Axis axis, float contentLength = 0);

    const Axis Direction;
    bool Inertia = true;
    /// About how many seconds springing back takes.
    float Elasticity = 0.1f;

    /// The finger's place, in pixels.
    Event<Float2> OnDown;
    Event<Float2> OnDrag;
    Event<Float2> OnDragEnd;

    SceneObject& Content() const { return content_.Object(); }
    void SetContentLength(float length);
    float ViewLength() const;

    /// How far the content has moved from its start, in canvas units.
    float Offset() const { return offset_; }
    /// 0 at the start, 1 at the end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position) { setOffset(position * range()); }

    void Grab(Float2 position);
    void Drag(Float2 position);
    void LetGo(Float2 position);

private:
    void OnDisable() override;
    void Update() override;
    float range() const;
    float along(Float2 screen) const;
    void setOffset(float offset);

    RectTransform& content_;
    float contentLength_ = 0;
    float offset_ = 0;
    float velocity_ = 0;
    float grabbedAt_ = 0;
    bool held_ = false;
};

}  // namespace zorvane
