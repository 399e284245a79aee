#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_RWops;

namespace engine {

// A growing in-memory SDL stream for SDL2_image's writers, which only offer a fixed-size memory stream.
class SdlMemoryWriter {
public:
    SdlMemoryWriter();
    ~SdlMemoryWriter();
    SdlMemoryWriter(const SdlMemoryWriter&) = delete;
    SdlMemoryWriter& operator=(const SdlMemoryWriter&) = delete;

    // Valid until this writer is destroyed; do not let a writer close it.
    SDL_RWops* stream() const { return stream_; }
    // The bytes written so far; the writer starts empty again.
    std::vector<std::uint8_t> Take();

private:
    static std::int64_t Size(SDL_RWops* stream);
    static std::int64_t Seek(SDL_RWops* stream, std::int64_t offset, int whence);
    static std::size_t Read(SDL_RWops* stream, void* to, std::size_t size, std::size_t count);
    static std::size_t Write(SDL_RWops* stream, const void* from, std::size_t size, std::size_t count);
    static int Close(SDL_RWops* stream);
    static SdlMemoryWriter& Of(SDL_RWops* stream);

    SDL_RWops* stream_ = nullptr;
    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

} // namespace engine
