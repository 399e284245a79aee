/*
 * Opens SDL_mixer for the first holder and closes it with the last, using a process-wide count and
 * flag. The constructor tries the driver asked for and, if that was the default one, falls back to
 * the dummy. A holder remembers whether the device was open when it was made.
 */
#include "engine/audio/MixerDevice.h"

#include "engine/core/Debug.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <string>

namespace engine {
namespace {

int holders = 0;
bool opened = false;
bool audibleOutput = false;

bool OpenWith(MixerDevice::Driver driver, std::string& error) {
    if (driver == MixerDevice::Driver::Dummy) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    } else {
        // An earlier dummy opening leaves its override hint set, which would otherwise decide the
        // driver here too.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // No format changes allowed: SDL converts for the hardware and every decoded chunk keeps one layout.
    if (Mix_OpenAudioDevice(MixerDevice::Frequency, AUDIO_S16SYS, MixerDevice::Channels, 1024, nullptr, 0) !=
        0) {
        error = SDL_GetError();
        // Undone in reverse order, so a second try with the dummy driver can start again from
        // SDL_InitSubSystem.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* current = SDL_GetCurrentAudioDriver();
    // Asks SDL which driver it chose, because the environment can select the dummy one even for a
    // default request.
    audibleOutput = current != nullptr && std::string(current) != "dummy";
    return true;
}

} // namespace

MixerDevice::MixerDevice(Driver driver) {
    if (!opened) {
        std::string error;
        opened = OpenWith(driver, error);
        if (!opened && driver == Driver::Default) {
            Debug::LogWarning("No audio output (" + error + "); sound is off");
            opened = OpenWith(Driver::Dummy, error);
        }
        if (!opened) {
            Debug::LogError("Cannot open the audio mixer: " + error);
        }
    }
    open_ = opened;
    // Counted even when opening failed, since the destructor counts down regardless; the next
    // holder then tries to open again.
    ++holders;
}

MixerDevice::~MixerDevice() {
    if (--holders == 0 && opened) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        opened = false;
        audibleOutput = false;
    }
}

bool MixerDevice::audible() {
    return opened && audibleOutput;
}

} // namespace engine
