#pragma once

#include <string>

namespace engine {

// One request header, sent as "name: value". An empty value is sent as an empty header, not dropped.
struct WebHeader {
    std::string name;
    std::string value;
};

} // namespace engine
