/*
 * Looks up sprites and icons by name, falling back to a dummy for an unknown one.
 */
#include "view/dormant/TextureLibrary.h"

namespace zorvane {

const Sprite* TextureLibrary::GetSprite(std::string_view key) {
    if (!textureDic_) {
        textureDic_.emplace();
        // The index is built once, so items added after the first lookup are not found by
        // GetSprite.
        for (const TextureItem& item : Items) textureDic_->emplace(item.Key, item.Spr);
    }
    const auto found = textureDic_->find(key);
    return found != textureDic_->end() ? found->second : DummySpr;
}

const Texture* TextureLibrary::GetIcon(std::string_view key) const {
    const auto found = icons_.find(key);
    return found != icons_.end() ? found->second : DummyIcon;
}

void TextureLibrary::AddIcon(std::string key, const Texture* icon) {
    icons_.insert_or_assign(std::move(key), icon);
}

}  // namespace zorvane
