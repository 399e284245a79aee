#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The stable full name of a type, namespaces joined by "." ("Dress_Matrix.MatrixManager").
std::string FullTypeName(const std::type_info& type);

template <class T> const std::string& TypeName() {
    static const std::string name = FullTypeName(typeid(T));
    return name;
}

} // namespace engine
