#pragma once

namespace zereziv {

// Whether the loading screen is done waiting: false while it waits for the login data, true once
// the data has arrived or the screen is gone.
class LoadInternetState {
public:
    LoadInternetState() = delete;

    static inline bool IsLoadingEnd = false;
};

} // namespace zereziv
