// The libFuzzer entry; tools/fuzz builds and runs it.
#include <cstdlib>

#include "drive/Driver.h"
#include "fuzz/Targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Runs once, at the first input: later inputs reuse the same game, hero and reader, with
    // whatever state earlier ones left.
    static const auto& read = []() -> const auto& {
        static drive::Driver game;
        game.run("hero");
        return fuzz::targets().at(std::getenv("GOOSERIDGE_FUZZ_TARGET"));
    }
    ();
    read({reinterpret_cast<const char*>(data), size});
    return 0;
}
