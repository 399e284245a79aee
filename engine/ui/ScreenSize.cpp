/*
 * Holds one process-wide width and height in a function-local static, created on first use, which
 * the setter changes and the getters read.
 */
#include "engine/ui/ScreenSize.h"

#include <algorithm>

namespace engine {
namespace {

struct Size {
    int width = 1080;
    int height = 1920;
};

Size& Current() {
    static Size size;
    return size;
}

} // namespace

int ScreenSize::width() {
    return Current().width;
}
int ScreenSize::height() {
    return Current().height;
}

void ScreenSize::Set(int width, int height) {
    Current().width = std::max(1, width);
    Current().height = std::max(1, height);
}

} // namespace engine
