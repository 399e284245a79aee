/*
 * Decodes small WAV files through SoundDecoder on a device with the dummy driver and checks how
 * much memory the resulting chunk holds. While a decode runs, SdlAllocations stands between SDL
 * and its allocator and records the size last requested for each block, so the chunk's buffer can
 * be compared with its stated length. The device is opened before the wrappers go in, and the
 * chunk is freed before they come out. A second test decodes a file that holds no sound and
 * expects null.
 */
#include "AudioFixture.h"

#include "engine/audio/MixerDevice.h"
#include "engine/audio/SoundDecoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <unistd.h>

#include <map>
#include <mutex>

namespace {

// SDL's allocations seen through wrappers of its own functions, so a test can ask how large a buffer is.
class SdlAllocations {
public:
    SdlAllocations() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        // Set before the wrappers are installed, because they dereference it and another thread
        // may allocate at once.
        active_ = this;
        SDL_SetMemoryFunctions(&Malloc, &Calloc, &Realloc, &Free);
    }
    ~SdlAllocations() {
        // The saved functions go back first; clearing active_ before that would let a wrapper run
        // on a null pointer.
        SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_);
        active_ = nullptr;
    }
    SdlAllocations(const SdlAllocations&) = delete;
    SdlAllocations& operator=(const SdlAllocations&) = delete;

    // The size last asked for the block at pointer; 0 for one allocated before the wrappers.
    std::size_t SizeOf(const void* pointer) const {
        const std::lock_guard lock(mutex_);
        const auto it = sizes_.find(pointer);
        return it == sizes_.end() ? 0 : it->second;
    }

private:
    static void* Malloc(std::size_t size) { return active_->Note(active_->malloc_(size), size); }
    static void* Calloc(std::size_t count, std::size_t size) {
        return active_->Note(active_->calloc_(count, size), count * size);
    }
    static void* Realloc(void* pointer, std::size_t size) {
        // Forgotten before the call: once realloc_ has released the old address, another thread
        // may be given it, and a later erase would drop that thread's entry. Free keeps the same
        // order.
        active_->Forget(pointer);
        return active_->Note(active_->realloc_(pointer, size), size);
    }
    static void Free(void* pointer) {
        active_->Forget(pointer);
        active_->free_(pointer);
    }
    void Forget(void* pointer) {
        const std::lock_guard lock(mutex_);
        sizes_.erase(pointer);
    }
    // The audio thread allocates too.
    void* Note(void* pointer, std::size_t size) {
        const std::lock_guard lock(mutex_);
        // A failed allocation is not recorded, but its null still goes back to SDL.
        if (pointer != nullptr) {
            sizes_[pointer] = size;
        }
        return pointer;
    }

    // SDL's memory callbacks carry no user pointer, so the static wrappers find their object here.
    // That allows one live instance at a time.
    static inline SdlAllocations* active_ = nullptr;
    SDL_malloc_func malloc_ = nullptr;
    SDL_calloc_func calloc_ = nullptr;
    SDL_realloc_func realloc_ = nullptr;
    SDL_free_func free_ = nullptr;
    mutable std::mutex mutex_;
    // The map allocates with operator new, not through SDL, so recording a block does not re-enter
    // the wrappers.
    std::map<const void*, std::size_t> sizes_;
};

struct DecodeCase {
    const char* name;
    std::uint32_t rate;
    std::uint16_t channels;
    std::uint16_t bits;
    std::uint32_t frames;
};

class SoundDecoding : public ::testing::TestWithParam<DecodeCase> {};

// In the resampled rows frames equals rate, so each lasts one second whatever its format.
const DecodeCase kDecodes[] = {
    {"InTheMixersFormat", engine::MixerDevice::Frequency, engine::MixerDevice::Channels, 16, 44100},
    {"Mono16Bit22kResampled", 22050, 1, 16, 22050},
    {"Mono8Bit8kResampled", 8000, 1, 8, 8000},
    {"Stereo16Bit48kResampled", 48000, 2, 16, 48000},
};

TEST_P(SoundDecoding, KeepsOneSecondOfSamplesInABufferOfTheirSize) {
    const auto& row = GetParam();
    // The process id and row name keep test processes running side by side out of each other's
    // folders.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("zereziv-decode-" + std::to_string(::getpid()) + "-" + row.name);
    WriteWav(folder / "second.wav", row.rate, row.channels, row.bits, row.frames);
    const engine::MixerDevice device(engine::MixerDevice::Driver::Dummy);
    ASSERT_TRUE(device.isOpen());
    // Declared after the device, so it is destroyed first and SDL has its own functions back when
    // the device goes.
    const SdlAllocations allocations;
    Mix_Chunk* chunk = engine::SoundDecoder::Decode(folder / "second.wav");
    ASSERT_NE(chunk, nullptr) << SDL_GetError();
    // Two bytes for each 16-bit sample; 44100 Hz in stereo, for example, would give 176400.
    const std::size_t oneSecond = std::size_t{engine::MixerDevice::Frequency} * engine::MixerDevice::Channels * 2;
    // One percent leaves room for rounding in the resampler.
    EXPECT_NEAR(static_cast<double>(chunk->alen), static_cast<double>(oneSecond), oneSecond * 0.01);
    // Exact, unlike the length above: spare capacity left from decoding fails here, and so does a
    // buffer that SDL did not allocate, whose size reads as 0.
    EXPECT_EQ(allocations.SizeOf(chunk->abuf), chunk->alen);
    Mix_FreeChunk(chunk);
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Audio, SoundDecoding, ::testing::ValuesIn(kDecodes), CaseName{});

TEST(SoundDecoder, AFileThatIsNoSoundGivesNoChunk) {
    const auto folder = std::filesystem::temp_directory_path() / ("zereziv-decode-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The first four bytes are a real RIFF tag, but no valid header follows. The temporary stream
    // closes at the end of the statement, so the text is on disk before Decode reads it.
    std::ofstream(folder / "broken.wav", std::ios::binary) << "RIFF? not really";
    const engine::MixerDevice device(engine::MixerDevice::Driver::Dummy);
    EXPECT_EQ(engine::SoundDecoder::Decode(folder / "broken.wav"), nullptr);
    std::filesystem::remove_all(folder);
}

} // namespace
