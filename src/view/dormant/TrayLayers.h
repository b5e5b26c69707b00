#pragma once

#include <vector>

namespace zorvane {

class BaseCellLayer;
class Factory;

/// Gives a tray piece's newest layer back to the factory. A tray piece without layers is left as it is, with
/// a line in the log.
void RemoveLastTrayLayer(std::vector<BaseCellLayer*>& layers, Factory& factory);

}  // namespace zorvane
