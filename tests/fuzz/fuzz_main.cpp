// nimbra-fuzz TARGET [fuzzer options] [CORPUS...]: feeds one reader of outside bytes with inputs that reach new code.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "fuzz/targets.h"

namespace {

const Nimbra::Fuzz::Target* chosen = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (*argc >= 2) chosen = Nimbra::Fuzz::Find((*argv)[1]);
    if (!chosen) {
        std::fprintf(stderr, "usage: nimbra-fuzz TARGET [options] [CORPUS...]; the targets:");
        for (const auto& target : Nimbra::Fuzz::Targets()) std::fprintf(stderr, " %s", target.name);
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    // The fuzzer reads the rest as its own options; it keeps argv[0] as the program.
    std::memmove(*argv + 1, *argv + 2, sizeof(char*) * (*argc - 1));
    --*argc;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen->run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
