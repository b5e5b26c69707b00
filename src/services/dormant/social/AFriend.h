/*
 * Keeps a friend's details and raises an event when one of them really changes. The public setters
 * share one private template, which compares, stores and then raises, so listeners already read
 * the new value.
 */
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Flags.h"

namespace zorvane {

struct Sprite;

// Each single tag has its own bit, so they can be combined: 1 + 2 + 4 + 8 = 15 is `All`.
enum class TagChange { Level = 1, Icon = 2, Name = 4, CompetitionScore = 8, All = 15 };

template <>
inline constexpr bool IsFlags<TagChange> = true;

/// One of the player's friends on a social network, who tells when anything about them changes.
class AFriend {
public:
    AFriend(std::string name, std::string id) : ID(std::move(id)), name_(std::move(name)) {}

    const std::string ID;
    Event<AFriend&, TagChange> OnValueChange;

    const std::string& Name() const { return name_; }
    int Level() const { return level_; }
    int CompetitionScore() const { return competitionScore_; }
    const Sprite* Icon() const { return icon_; }

    void SetName(const std::string& name) { set(name_, name, TagChange::Name); }
    void SetLevel(int level) { set(level_, level, TagChange::Level); }
    void SetCompetitionScore(int score) { set(competitionScore_, score, TagChange::CompetitionScore); }
    void SetIcon(const Sprite* icon) { set(icon_, icon, TagChange::Icon); }

private:
    template <class T>
    void set(T& field, const T& value, TagChange tag) {
        // Setting the same value again is silent, so a listener that writes it back starts no
        // endless loop.
        if (field == value) return;
        field = value;
        OnValueChange.Raise(*this, tag);
    }

    std::string name_;
    int level_ = 0;
    int competitionScore_ = 0;
    // Not owned: nothing here deletes it, and the setter compares addresses, not pictures.
    const Sprite* icon_ = nullptr;
};

}  // namespace zorvane
