#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"

namespace zorvane {

/// A value inside an authored JSON file. Asking it for something it is not throws an `AssetError` that names
/// the file and the field.
class DataNode {
public:
    static DataNode Parse(std::string fileName, std::string_view text);

    bool Has(std::string_view key) const;
    DataNode operator[](std::string_view key) const;
    /// The elements of an array, or the members of an object in the file's order.
    std::vector<DataNode> Items() const;
    /// For a member of an object, its key.
    const std::string& Key() const { return key_; }

    int Int() const;
    float Float() const;
    bool Bool() const;
    std::string Text() const;
    /// From [x, y].
    Float2 Point() const;
    /// From "#RRGGBB" or "#RRGGBBAA".
    Color Rgba() const;
    /// An array of exactly `count` numbers.
    std::vector<float> Floats(std::size_t count) const;

    template <class E>
    E Enum() const {
        const auto value = EnumNamed<E>(Text());
        if (!value) Fail("is not a known name");
        return *value;
    }

    /// Each overwrites `value` when the key is there, and leaves its default when it is not.
    void Override(std::string_view key, int& value) const;
    void Override(std::string_view key, float& value) const;
    void Override(std::string_view key, bool& value) const;
    void Override(std::string_view key, Color& value) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct File;

    DataNode(std::shared_ptr<const File> file, const nlohmann::ordered_json& value, std::string path,
             std::string key);
    DataNode member(const std::string& key, const nlohmann::ordered_json& value) const;

    std::shared_ptr<const File> file_;
    const nlohmann::ordered_json* value_;
    std::string path_;
    std::string key_;
};

}  // namespace zorvane
