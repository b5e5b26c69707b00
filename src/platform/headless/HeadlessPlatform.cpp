#include "platform/headless/HeadlessPlatform.h"

namespace zorvane {

HeadlessPlatform::HeadlessPlatform(const Options& options)
    : display(options.Size, options.Graphics),
      clock(options.Start),
      files(options.DataDir, DiskFiles::Durability::SurvivesKill) {}

}  // namespace zorvane
