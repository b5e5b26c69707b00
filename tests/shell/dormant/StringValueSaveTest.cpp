/*
 * Checks which records share a value. A record built on another's holder reads and writes the same
 * storage, while one built on a plain value gets storage of its own. The first test writes through
 * the sharing record and formats the names and values of three records into one string, so a
 * single comparison shows both the sharing and the separation. The second test builds records on
 * empty holders and reads the log.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

#include "shell/dormant/StringValueSave.h"
#include "support/LogCapture.h"

namespace zorvane {
namespace {

/// Three records of one kind: one on a value, one on the first one's holder and one on the same value
/// apart. A write through the second is read back from all three, with their names.
template <class Record, class T>
std::string WriteThroughTheSharer(T first, T written) {
    Record own("own", first);
    // Takes the holder rather than the value, so the write below must also show in `own`. `apart`
    // starts from an equal value but must keep it.
    Record sharer("sharer", own.CValue);
    Record apart("apart", first);
    sharer.SetValue(written);
    return fmt::format("{}={} {}={} {}={}", own.Name, own.Value(), sharer.Name, sharer.Value(), apart.Name,
                       apart.Value());
}

std::string WriteThroughTheSharerOfThree() {
    StringDoubleLongIntSave own("own", 0.5, std::int64_t{1} << 40, -7);
    StringDoubleLongIntSave sharer("sharer", own.dValue, own.lValue, own.iValue);
    StringDoubleLongIntSave apart("apart", 0.5, std::int64_t{1} << 40, -7);
    sharer.SetDValue(2.5);
    // Needs more than 32 bits, as does the starting 1 << 40, so a narrowing anywhere on the way
    // would change the text. The int below is the largest that 32 bits can hold.
    sharer.SetLValue(-(std::int64_t{1} << 50));
    sharer.SetIValue(2147483647);
    const auto read = [](const StringDoubleLongIntSave& record) {
        return fmt::format("{}={},{},{}", record.Name, record.DValue(), record.LValue(), record.IValue());
    };
    return fmt::format("{} {} {}", read(own), read(sharer), read(apart));
}

TEST(StringValueSave, ARecordOnAGivenHolderSharesItAndOneOnAValueKeepsItsOwn) {
    const struct {
        const char* why;
        std::function<std::string()> run;
        const char* seen;
    } cases[] = {
        {"whole numbers", [] { return WriteThroughTheSharer<StringIntSave>(7, -3); },
         "own=-3 sharer=-3 apart=7"},
        {"real numbers", [] { return WriteThroughTheSharer<StringDoubleSave>(1.5, 0.25); },
         "own=0.25 sharer=0.25 apart=1.5"},
        {"any kind of value",
         [] {
             return WriteThroughTheSharer<StringValueSave<std::string>>(std::string("a"), std::string("b"));
         },
         "own=b sharer=b apart=a"},
        {"large counts keep every bit",
         [] {
             return WriteThroughTheSharer<StringValueSave<std::int64_t>>(std::int64_t{5},
                                                                         -(std::int64_t{1} << 40));
         },
         "own=-1099511627776 sharer=-1099511627776 apart=5"},
        {"three values at once", WriteThroughTheSharerOfThree,
         "own=2.5,-1125899906842624,2147483647 sharer=2.5,-1125899906842624,2147483647 "
         "apart=0.5,1099511627776,-7"},
    };
    for (const auto& test : cases) EXPECT_EQ(test.run(), test.seen) << test.why;
}

TEST(StringValueSave, ARecordGivenNoHolderKeepsAValueOfItsOwnAndSaysSo) {
    // Stands before the records, so that what is logged while they are built is caught.
    const LogCapture log;
    StringIntSave lonely("lonely", ClassedHolder<std::int32_t>());
    lonely.SetValue(4);
    EXPECT_EQ(lonely.Value(), 4);

    // Only the double has a holder. The long then reads 0, and each of the two missing holders
    // logs a line, hence the count of 2.
    StringDoubleLongIntSave partly("partly", std::make_shared<ClassedDouble>(1.5), nullptr, nullptr);
    partly.SetIValue(9);
    EXPECT_EQ(partly.DValue(), 1.5);
    EXPECT_EQ(partly.LValue(), 0);
    EXPECT_EQ(partly.IValue(), 9);
    EXPECT_EQ(log.Count("\"lonely\" was given no holder"), 1);
    EXPECT_EQ(log.Count("\"partly\" was given no holder"), 2);
}

}  // namespace
}  // namespace zorvane
