/*
 * Builds the coverage of a disc whose distances are known by formula and checks the field made
 * from it, pixel by pixel.
 */
#include <gtest/gtest.h>

#include "engine/text/DistanceField.h"

namespace zorvane {
namespace {

TEST(DistanceField, OfADiscIsTheDistanceFromItsRim) {
    constexpr Int2 size{30, 27};
    constexpr int reach = 6;
    // Positive inside the disc, negative outside; `margin` undoes the border of `reach` pixels
    // that the field adds on each side (30 + 12 = 42).
    const auto depthAt = [](int i, int width, int margin) {
        return 12.3f - Length(Float2(i % width - margin, i / width - margin) - Float2(14.2f, 13));
    };
    std::vector<std::uint8_t> coverage;
    coverage.reserve(size.x * size.y);
    for (int i = 0; i < size.x * size.y; ++i)
        coverage.push_back(RoundToInt(255 * Clamp01(depthAt(i, size.x, 0) + 0.5f)));

    const std::string field = DistanceField(coverage, size, reach);
    ASSERT_EQ(std::ssize(field), 42 * 39);
    for (int i = 0; i < std::ssize(field); ++i) {
        // Byte 0 stands for -6 and 255 for +6, so one step is about 0.05 pixels.
        const float distance = (static_cast<std::uint8_t>(field[i]) / 255.0f - 0.5f) * 2 * reach;
        ASSERT_NEAR(distance, std::clamp<float>(depthAt(i, 42, reach), -reach, reach), 0.15f) << i;
    }
}

}  // namespace
}  // namespace zorvane
