// One fuzzer: the target that the build names, fed by libFuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "FuzzTargets.h"

namespace {

const zorvane::Fuzz::Target* target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zorvane::Fuzz::Quiet();
    target = zorvane::Fuzz::Find(ZORVANE_FUZZ_TARGET);
    zorvane::Fuzz::Require(target != nullptr, "the build names a target that exists");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->Run({reinterpret_cast<const char*>(data), size});
    return 0;
}
