/*
 * Takes the scene's next serial number, which settles ties in the drawing order.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/Scene.h"

namespace zorvane {

Drawable::Drawable(SceneObject& object) : Tinted(object), serial_(object.GetScene().NextSerial()) {}

}  // namespace zorvane
