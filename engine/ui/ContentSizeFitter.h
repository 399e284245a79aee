#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/InstanceList.h"
#include "engine/text/EnumNames.h"

#include <optional>

namespace engine {

// Resizes its rectangle to the preferred size of its content: the layout group on its object, or else its
// layout element's preferred sizes.
class ContentSizeFitter : public Behaviour, public InstanceList<ContentSizeFitter> {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // The size the content asks for, axis by axis; none where nothing on the object asks.
    std::optional<Vector2> ContentSize() const;
    void Fit();
};

ZZ_ENUM_NAMES(ContentSizeFitter::FitMode, {ContentSizeFitter::FitMode::Unconstrained, "Unconstrained"},
              {ContentSizeFitter::FitMode::MinSize, "MinSize"},
              {ContentSizeFitter::FitMode::PreferredSize, "PreferredSize"})

} // namespace engine
