#pragma once

#include <map>
#include <string>

namespace zorvane {

class DataNode;

/// The pages that the game can send a player to, by name. One whose address is left empty is the page of
/// that name which ships in pages/.
class Links {
public:
    explicit Links(const DataNode& addresses);

    void Open(const std::string& name) const;

private:
    std::map<std::string, std::string> addresses_;
};

}  // namespace zorvane
