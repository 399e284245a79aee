#pragma once

namespace engine {

// A hold on the process's one SDL2_mixer device. SDL2_mixer decodes only while a device is open, so clip
// loading holds one for a moment and the audio system for its whole life. The first holder opens the device
// and the last one closes it; a later holder shares the device that is open, whatever its driver.
// The device always runs at one sample format, so decoded sounds stay valid when it is reopened.
class MixerDevice {
public:
    enum class Driver {
        Dummy,  // SDL's dummy driver: no sound, no hardware needed
        Default // the system's output; the dummy driver, after one warning, when there is none
    };

    static constexpr int Frequency = 44100;
    static constexpr int Channels = 2;

    explicit MixerDevice(Driver driver);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // False, after one error line, when not even the dummy driver could be opened.
    bool isOpen() const { return open_; }
    // True when the open device plays through the system's output.
    static bool audible();

private:
    bool open_ = false;
};

} // namespace engine
