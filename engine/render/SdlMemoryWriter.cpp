/*
 * Implements SDL's stream callbacks over a byte vector, with one position shared by reading and
 * writing. The constructor stores the writer's own address in the stream, and the callbacks that
 * need the bytes get back to them through Of, so the writer must stay at one address while the
 * stream is in use.
 */
#include "engine/render/SdlMemoryWriter.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace engine {

SdlMemoryWriter::SdlMemoryWriter() : stream_(SDL_AllocRW()) {
    if (stream_ == nullptr) {
        throw std::bad_alloc();
    }
    stream_->size = &SdlMemoryWriter::Size;
    stream_->seek = &SdlMemoryWriter::Seek;
    stream_->read = &SdlMemoryWriter::Read;
    stream_->write = &SdlMemoryWriter::Write;
    stream_->close = &SdlMemoryWriter::Close;
    stream_->type = SDL_RWOPS_UNKNOWN;
    stream_->hidden.unknown.data1 = this;
}

SdlMemoryWriter::~SdlMemoryWriter() {
    // Frees only the SDL_RWops itself; the close callback is not called.
    SDL_FreeRW(stream_);
}

std::vector<std::uint8_t> SdlMemoryWriter::Take() {
    // Without the rewind, the next write would leave a zero-filled gap before its bytes.
    position_ = 0;
    return std::exchange(bytes_, {});
}

SdlMemoryWriter& SdlMemoryWriter::Of(SDL_RWops* stream) {
    return *static_cast<SdlMemoryWriter*>(stream->hidden.unknown.data1);
}

std::int64_t SdlMemoryWriter::Size(SDL_RWops* stream) {
    return static_cast<std::int64_t>(Of(stream).bytes_.size());
}

std::int64_t SdlMemoryWriter::Seek(SDL_RWops* stream, std::int64_t offset, int whence) {
    auto& self = Of(stream);
    std::int64_t base = 0;
    if (whence == RW_SEEK_CUR) {
        base = static_cast<std::int64_t>(self.position_);
    } else if (whence == RW_SEEK_END) {
        base = static_cast<std::int64_t>(self.bytes_.size());
    }
    const std::int64_t target = base + offset;
    if (target < 0) {
        return SDL_SetError("seek before the start of a memory stream");
    }
    // A target past the end is allowed; the vector grows only at the next write.
    self.position_ = static_cast<std::size_t>(target);
    return target;
}

std::size_t SdlMemoryWriter::Read(SDL_RWops* stream, void* to, std::size_t size, std::size_t count) {
    auto& self = Of(stream);
    if (size == 0 || self.position_ >= self.bytes_.size()) {
        return 0;
    }
    // Only whole items are read: 10 bytes left with size 4 give 2 items and leave 2 bytes unread.
    const std::size_t whole = std::min(count, (self.bytes_.size() - self.position_) / size);
    if (whole == 0) {
        return 0;
    }
    std::memcpy(to, self.bytes_.data() + self.position_, whole * size);
    self.position_ += whole * size;
    return whole;
}

std::size_t SdlMemoryWriter::Write(SDL_RWops* stream, const void* from, std::size_t size, std::size_t count) {
    auto& self = Of(stream);
    const std::size_t length = size * count;
    if (length == 0) {
        return count;
    }
    // Writing over existing bytes, as after a seek back, replaces them without growing; past the
    // end, resize zero-fills any gap.
    if (self.bytes_.size() < self.position_ + length) {
        self.bytes_.resize(self.position_ + length);
    }
    std::memcpy(self.bytes_.data() + self.position_, from, length);
    self.position_ += length;
    return count;
}

// The stream belongs to its writer; a writer asked to close it leaves it open.
int SdlMemoryWriter::Close(SDL_RWops*) {
    return 0;
}

} // namespace engine
