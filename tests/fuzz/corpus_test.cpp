#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/targets.h"
#include "platform/files.h"

namespace Nimbra::Fuzz {
namespace {

/// Every input kept in the corpus, the seeds and what the fuzzer once found, still goes through its reader.
TEST(FuzzCorpus, EveryReaderTakesWhatItOnceFound) {
    const std::filesystem::path corpus = "tests/fuzz/corpus";
    for (const auto& target : Targets()) {
        int inputs = 0;
        for (const auto& entry : std::filesystem::directory_iterator(corpus / target.name)) {
            const auto bytes = Platform::Files::Read(entry.path());
            ASSERT_TRUE(bytes) << entry.path();
            EXPECT_NO_THROW(target.run(*bytes)) << entry.path();
            ++inputs;
        }
        EXPECT_GT(inputs, 0) << target.name;
    }
}

}  // namespace
}  // namespace Nimbra::Fuzz
