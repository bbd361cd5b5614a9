/*
 * Draws game numbers from one shared, seedable engine, and secure bytes from OpenSSL. Both Range
 * functions and Value go through Draw, which locks for one draw at a time.
 */
#include "platform/random.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <mutex>
#include <random>
#include <stdexcept>

#include "platform/codec.h"

namespace Nimbra::Platform {
namespace {

std::mutex mutex;

/// The standard fixes this engine's sequence but not that of its distributions, so those are not used.
std::mt19937_64& Engine() {
    static std::mt19937_64 engine(std::random_device{}());
    return engine;
}

uint64_t Draw() {
    const std::lock_guard lock(mutex);
    return Engine()();
}

}  // namespace

void Random::Seed(uint64_t seed) {
    const std::lock_guard lock(mutex);
    Engine().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The width is taken in 64 bits, as max - min can overflow an int. With -2 and 3 the width is
    // 5, and a draw of 7 gives 0.
    return static_cast<int>(min + static_cast<int64_t>(Draw() % static_cast<uint64_t>(int64_t{max} - min)));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

// Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
float Random::Value() { return static_cast<float>(Draw() >> 40) * 0x1p-24f; }

std::string Random::SecureBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system has no source of secure random bytes");
    }
    return bytes;
}

std::string Random::NewGuid() {
    std::string bytes = SecureBytes(16);
    // Sets the version digit to 4 and, in byte 8, the variant bits to 10.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    const std::string hex = Codec::ToHex(bytes);
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20));
}

}  // namespace Nimbra::Platform
