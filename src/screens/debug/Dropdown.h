#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace zorvane {

class Button;
class Text;

/// A button that shows the chosen entry and, when tapped, opens the list of all entries to choose from.
class Dropdown : public Component {
public:
    static constexpr std::string_view ListName = "Dropdown List";

    /// Adds the button of one entry to the list.
    using RowMaker = std::function<Button&(SceneObject& list, int index, std::string_view label)>;

    struct Parts {
        Button& Face;
        Text& Caption;
        /// Named `ListName`, hidden, below this object.
        SceneObject& List;
        RowMaker AddRow;
    };

    Dropdown(SceneObject& object, Parts parts);

    /// Just before the list shows.
    Event<> OnOpen;

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    /// The index of the chosen entry; 0 when there is none.
    int Value() const { return value_; }
    void Choose(int index);
    bool IsOpen() const;

private:
    void onFace();
    void rebuildRows();

    Parts parts_;
    std::vector<std::string> options_;
    std::vector<Handle<SceneObject>> rows_;
    int value_ = 0;
    bool rowsStale_ = true;
};

}  // namespace zorvane
