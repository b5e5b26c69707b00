/*
 * Wraps parsed JSON in nodes that know their file and path, so that a wrong value is reported by
 * its exact place. Parse makes the root, indexing and Items lead to children, and the typed
 * getters check before they convert. Failures surface as an AssetError.
 */
#include "engine/assets/DataNode.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/Files.h"

namespace zorvane {

using Json = nlohmann::ordered_json;

// Shared by all nodes of one file. Nodes point into the tree, so it must live as long as any of
// them and not change after parsing.
struct DataNode::File {
    std::string name;
    Json root;
};

DataNode::DataNode(std::shared_ptr<const File> file, const Json& value, std::string path, std::string key)
    : file_(std::move(file)), value_(&value), path_(std::move(path)), key_(std::move(key)) {}

DataNode DataNode::Parse(std::string fileName, std::string_view text) {
    const auto file = std::make_shared<File>();
    file->name = std::move(fileName);
    try {
        file->root = Json::parse(text);
    } catch (const Json::exception& error) {
        throw AssetError(fmt::format("{}: {}", file->name, error.what()));
    }
    return {file, file->root, "", ""};
}

void DataNode::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}: {} {}", file_->name, path_.empty() ? "the file" : path_, problem));
}

// Builds paths such as pages[0].file; members of the root get no leading dot.
DataNode DataNode::member(const std::string& key, const Json& value) const {
    return {file_, value, path_.empty() ? key : path_ + '.' + key, key};
}

bool DataNode::Has(std::string_view key) const {
    return value_->contains(std::string(key));
}

DataNode DataNode::operator[](std::string_view key) const {
    const std::string name(key);
    // Checked first because indexing a constant JSON object with an absent key is undefined. The
    // temporary node exists only to put the absent key into the message.
    if (!Has(key)) member(name, *value_).Fail("is missing");
    return member(name, (*value_)[name]);
}

// Takes objects as well as arrays: an object's items carry their keys, an array's have only an
// index in their path.
std::vector<DataNode> DataNode::Items() const {
    if (!value_->is_structured()) Fail("must be a list");
    std::vector<DataNode> items;
    items.reserve(value_->size());
    for (const auto& item : value_->items()) {
        items.push_back(value_->is_object()
                            ? member(item.key(), item.value())
                            : DataNode(file_, item.value(), path_ + '[' + item.key() + ']', ""));
    }
    return items;
}

int DataNode::Int() const {
    if (!value_->is_number_integer()) Fail("must be a whole number");
    // The conversion to int may wrap, so it is compared with the double: 3000000000 would come
    // back as a different number and is refused.
    if (value_->get<double>() != value_->get<int>()) Fail("is out of range");
    return value_->get<int>();
}

float DataNode::Float() const {
    if (!value_->is_number()) Fail("must be a number");
    return value_->get<float>();
}

bool DataNode::Bool() const {
    if (!value_->is_boolean()) Fail("must be true or false");
    return value_->get<bool>();
}

std::string DataNode::Text() const {
    if (!value_->is_string()) Fail("must be text");
    return value_->get<std::string>();
}

// The exact count is required, so callers can index the result without checking its size.
std::vector<float> DataNode::Floats(std::size_t count) const {
    if (!value_->is_array() || value_->size() != count || !std::ranges::all_of(*value_, &Json::is_number)) {
        Fail(fmt::format("must be a list of {} numbers", count));
    }
    return value_->get<std::vector<float>>();
}

Float2 DataNode::Point() const {
    const std::vector<float> xy = Floats(2);
    return {xy[0], xy[1]};
}

Color DataNode::Rgba() const {
    const std::optional<Color> color = ParseColor(Text());
    if (!color) Fail("must be a colour such as #FF8800");
    return *color;
}

// An absent key leaves the caller's value as the default, but a present one of the wrong type
// still throws.
void DataNode::Override(std::string_view key, int& value) const {
    if (Has(key)) value = (*this)[key].Int();
}

void DataNode::Override(std::string_view key, float& value) const {
    if (Has(key)) value = (*this)[key].Float();
}

void DataNode::Override(std::string_view key, bool& value) const {
    if (Has(key)) value = (*this)[key].Bool();
}

void DataNode::Override(std::string_view key, Color& value) const {
    if (Has(key)) value = (*this)[key].Rgba();
}

}  // namespace zorvane
