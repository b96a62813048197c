#pragma once
// FNV-1a over the bytes of what is mixed in: the same values give the same number in every run.
#include <cstdint>
#include <cstring>
#include <string>

namespace platform::media {

class Fingerprint {
public:
    template <class T>
    void mix(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 1099511628211ull;
    }
    void mix(const std::string& text) {
        mix(text.size());
        for (char c : text) hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace platform::media
