/*
 * Checks two small rules of the social records: a friend announces a value only when it differs
 * from the one held, and names and links are converted or looked up without failing.
 */
#include <gmock/gmock.h>

#include "services/dormant/social/AFriend.h"
#include "services/dormant/social/SocialRecords.h"

namespace zorvane {
namespace {

TEST(SocialRecords, AFriendTellsOnlyOfRealChanges) {
    AFriend ann("Ann", "1");
    std::vector<TagChange> changes;
    const Subscription heard =
        ann.OnValueChange.Subscribe([&](AFriend&, TagChange tag) { changes.push_back(tag); });
    ann.SetName("Ann");
    // A new friend has no icon, so setting none is no change.
    ann.SetIcon(nullptr);
    ann.SetLevel(3);
    ann.SetLevel(3);
    ann.SetCompetitionScore(9);
    ann.SetName("Anna");
    EXPECT_THAT(changes,
                testing::ElementsAre(TagChange::Level, TagChange::CompetitionScore, TagChange::Name));
}

TEST(SocialRecords, NamesAndLinks) {
    FriendStructParse listed{"Zoë Đào", "2"};
    listed.ConvertNameToASCII();
    // One question mark stands for each character outside ASCII, not for each of its bytes.
    EXPECT_EQ(listed.name, "Zo? ??o");

    const ServicesLink links{{{"phone", "first"}, {"phone", "second"}}};
    // The first of two equal keys wins, and an unknown key gives an empty text.
    EXPECT_EQ(links.GetDownloadLinkByKey("phone"), "first");
    EXPECT_EQ(links.GetDownloadLinkByKey("tablet"), "");
}

}  // namespace
}  // namespace zorvane
