/*
 * Wraps OpenSSL for keyed digests and Base64, and makes random ids. Bytes and Buffer adapt strings
 * to the unsigned pointers OpenSSL takes; ToBase64Url builds on ToBase64, and NewGuid on ToHex.
 * Both id makers draw from RandomBytes, which throws rather than return weak bytes.
 */
#include "engine/core/crypto.h"

#include "engine/core/time.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

const unsigned char* Bytes(std::string_view text) {
    // An empty view may hold a null pointer; this gives the callee a valid one.
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string RandomBytes(int count) {
    std::string bytes(static_cast<std::size_t>(count), '\0');
    if (RAND_bytes(Buffer(bytes), count) != 1) throw std::runtime_error("The system gives no random numbers");
    return bytes;
}

}  // namespace

std::string HmacSha256(std::string_view key, std::string_view data) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    HMAC(EVP_sha256(), Bytes(key), static_cast<int>(key.size()), Bytes(data), data.size(), Buffer(digest), nullptr);
    return digest;
}

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(Bytes(bytes), Bytes(bytes) + bytes.size(), ""));
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus one for the NUL that
    // EVP_EncodeBlock writes. Four bytes reserve 9, and the returned length of 8 cuts the NUL off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size()))));
    return text;
}

std::string ToBase64Url(std::string_view bytes) {
    std::string text = ToBase64(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(Buffer(bytes), Bytes(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as zero bytes: "TWE=" decodes to 3, of which 2 are data. Its
    // -1 for bad input falls below any padding and gives nullopt.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (length < padding) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(length - padding));
    return bytes;
}

std::string NewGuid() {
    std::string bytes = RandomBytes(16);
    // Sets the version to 4 here and the variant bits to binary 10 in byte 8, as a random UUID
    // requires.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    std::string text = ToHex(bytes);
    // From the back, so that each dash leaves the positions still to come unshifted.
    for (const std::size_t position : {20u, 16u, 12u, 8u}) text.insert(position, 1, '-');
    return text;
}

std::string NewUlid() {
    constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    const auto milliseconds = static_cast<std::uint64_t>(Time::UtcMilliseconds());
    std::string text;
    // Ten characters of 5 bits, highest first. The alphabet ascends in ASCII, so text order
    // follows time; ids of the same millisecond fall in random order.
    for (int shift = 45; shift >= 0; shift -= 5) text += Alphabet[(milliseconds >> shift) & 31];
    // 256 is a multiple of 32, so the low 5 bits of a random byte favour no character.
    for (const char byte : RandomBytes(16)) text += Alphabet[byte & 31];
    return text;
}

}  // namespace engine
