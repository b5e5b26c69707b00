#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace zorvane {

class PieceCollection;
class Text;

/// Names the level being played and the stretch of it that the pieces come from.
class ShowLevelDataTxt : public Component {
public:
    ShowLevelDataTxt(SceneObject& object, Text& levelTxt, Text& collectionTxt)
        : Component(object), levelTxt_(levelTxt), collectionTxt_(collectionTxt) {}

private:
    void OnCreate() override;

    /// The match start has a way of its own to say it.
    void show(std::string_view levelPrefix);
    void onChangeCollection(PieceCollection& collection);

    Text& levelTxt_;
    Text& collectionTxt_;
};

}  // namespace zorvane
