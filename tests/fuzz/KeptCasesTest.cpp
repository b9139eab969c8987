/*
 * Feeds each reader of fuzz::targets() the files in the directory of its name, first as they are
 * and then with growing damage.
 */
#include "Platform/Device/Random.h"
#include "Platform/Storage/Files.h"
#include "fuzz/Targets.h"
#include "support/GameTest.h"

namespace {

using KeptCasesTest = HeroTest;

TEST_F(KeptCasesTest, EveryReaderSurvivesItsCasesAndSomeDamageToThem) {
    constexpr int kMutants = 20;
    for (const auto& [name, read] : fuzz::targets()) {
        for (const auto& file :
             std::filesystem::directory_iterator(std::filesystem::path(GOOSERIDGE_FUZZ_CASES) / name)) {
            SCOPED_TRACE(file.path().string());
            std::string bytes = platform::readFile(file.path().string()).value();
            for (int mutant = 0; mutant <= kMutants; ++mutant) {
                read(bytes);
                // The damage adds up: pass 0 reads the file unchanged, pass 3 reads it with "-",
                // "99999" and "-" put in.
                bytes.insert(platform::randomBelow(std::ssize(bytes)), mutant % 2 == 0 ? "-" : "99999");
            }
        }
    }
}

}  // namespace
