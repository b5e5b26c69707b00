#include "engine/text/DistanceField.h"

#include <algorithm>
#include <vector>

namespace zorvane {
namespace {

class Field {
public:
    Field(std::span<const std::uint8_t> coverage, Int2 size, int reach)
        : coverage_(coverage),
          inner_(size),
          size_(size + 2 * reach),
          reach_(reach),
          squares_(static_cast<std::size_t>(size_.x * size_.y), static_cast<float>(reach * reach)) {}

    std::string Run() {
        for (int y = reach_ - 1; y <= reach_ + inner_.y; ++y) {
            for (int x = reach_ - 1; x <= reach_ + inner_.x; ++x) {
                if (isOnEdge(x, y)) spreadFrom(x, y);
            }
        }
        std::string bytes(squares_.size(), '\0');
        for (int i = 0; i < std::ssize(bytes); ++i) {
            const float distance = std::copysign(std::sqrt(squares_[i]), depth(i % size_.x, i / size_.x));
            bytes[i] = static_cast<char>(
                RoundToInt(255 * Clamp01(0.5f + distance / static_cast<float>(2 * reach_))));
        }
        return bytes;
    }

private:
    /// From -0.5 for a clear pixel to 0.5 for a covered one: near the edge, about how far inside its middle
    /// is.
    float depth(int x, int y) const {
        const Int2 p = Int2(x, y) - reach_;
        const bool isInside = p.x >= 0 && p.y >= 0 && p.x < inner_.x && p.y < inner_.y;
        return (isInside ? static_cast<float>(coverage_[p.y * inner_.x + p.x]) / 255 : 0) - 0.5f;
    }

    bool isOnEdge(int x, int y) const {
        const float own = depth(x, y);
        const float emptiest = std::min({depth(x - 1, y), depth(x + 1, y), depth(x, y - 1), depth(x, y + 1)});
        return own > -0.5f && (own < 0.5f || emptiest == -0.5f);
    }

    /// Takes the edge within that pixel for a short straight stroke, and measures from it to the pixels
    /// around.
    void spreadFrom(int x, int y) {
        Float2 slope{0, 0};
        for (const int side : {-1, 0, 1}) {
            const Float2 across{depth(x + 1, y + side) - depth(x - 1, y + side),
                                depth(x + side, y + 1) - depth(x + side, y - 1)};
            slope += across * (side == 0 ? 2.0f : 1.0f);
        }
        if (slope == Float2(0)) return;
        const Float2 inwards = slope / Length(slope);
        const float own = depth(x, y);

        for (int row = std::max(y - reach_, 0); row <= std::min(y + reach_, size_.y - 1); ++row) {
            for (int column = std::max(x - reach_, 0); column <= std::min(x + reach_, size_.x - 1);
                 ++column) {
                const Float2 away(column - x, row - y);
                const float off = away.x * inwards.x + away.y * inwards.y + own;
                const float along = std::abs(away.x * inwards.y - away.y * inwards.x);
                const float beyond = along - std::min(along, 0.5f);
                float& square = squares_[row * size_.x + column];
                square = std::min(square, off * off + beyond * beyond);
            }
        }
    }

    std::span<const std::uint8_t> coverage_;
    Int2 inner_;
    Int2 size_;
    int reach_;
    std::vector<float> squares_;  ///< Of each pixel's distance from the nearest stroke so far.
};

}  // namespace

std::string DistanceField(std::span<const std::uint8_t> coverage, Int2 size, int reach) {
    return Field(coverage, size, reach).Run();
}

}  // namespace zorvane
