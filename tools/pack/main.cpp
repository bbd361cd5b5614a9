/*
 * Runs the packer from the command line, returning 0 when done, 1 when packing fails and 2 for a
 * wrong number of arguments.
 */
#include <fmt/format.h>

#include "pack/packer.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "Usage: nimbra-pack CONTENT PORTRAITS DESTINATION\n");
        return 2;
    }
    try {
        fmt::print("{} files packed\n", Nimbra::Pack::PackContent(argv[1], argv[2], argv[3]).size());
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
    return 0;
}
