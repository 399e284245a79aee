/*
 * Publishes the user interface's component types to the global ComponentRegistry, each under a
 * name, with its named fields, properties and methods. RegisterUiComponents is the way in and
 * calls one helper per family; small templates add the members that several types inherit from a
 * common base. A Field is given a pointer to a data member, while a Property is given a getter and
 * a setter, so a written value passes through the setter's own rules. The names are plain strings
 * and do not follow a renamed member.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/MathFieldCodecs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/TweenAnimation.h"
#include "engine/ui/UiFieldCodecs.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// T must derive from Graphic; the same three entries then appear under each type that calls this.
template <class T> void GraphicFields(ComponentType<T>& type) {
    // The template keyword is needed because type depends on T. The value types are spelled out,
    // as the member pointers belong to Graphic and not to T.
    type.template Field<Color>("color", &Graphic::color)
        .template Field<bool>("raycastTarget", &Graphic::raycastTarget)
        .template Property<std::shared_ptr<UiMaterial>>("material", &Graphic::assignedMaterial,
                                                        &Graphic::SetAssignedMaterial);
}

// The interactable entry is the widget's own flag; IsInteractable also asks the canvas groups, so
// true here is not the whole answer.
template <class T> void SelectableFields(ComponentType<T>& type) {
    type.template Field<bool>("interactable", &Selectable::interactable)
        .template Field<Ref<Graphic>>("targetGraphic", &Selectable::targetGraphic);
}

// Shared by the grid and the line layouts. Their spacing members differ, so that entry is left to
// the callers.
template <class T> void LayoutGroupFields(ComponentType<T>& type) {
    type.template Field<RectOffset>("padding", &LayoutGroup::padding)
        .template Field<TextAnchor>("childAlignment", &LayoutGroup::childAlignment);
}

// Adds to the base entries the single float spacing that horizontal and vertical groups inherit
// from one class.
template <class T> void LineLayoutFields(ComponentType<T>& type) {
    LayoutGroupFields(type);
    type.template Field<float>("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
}

void RegisterTransforms(ComponentRegistry& registry) {
    registry.Register<RectTransform>("RectTransform", [](ComponentType<RectTransform>& type) {
        // The registered names rotation and scale drop the word local: they are bound to
        // localRotation and localScale, which come from Transform. Each entry here goes through a
        // setter, and none is bound to a data member.
        type.Property<Vector2>("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
            .Property<Vector2>("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
            .Property<Vector2>("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
            .Property<Vector2>("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
            .Property<Vector2>("anchoredPosition", &RectTransform::anchoredPosition,
                               &RectTransform::SetAnchoredPosition)
            .Property<float>("positionZ", &RectTransform::positionZ, &RectTransform::SetPositionZ)
            .Property<Quaternion>("rotation", &Transform::localRotation, &Transform::SetLocalRotation)
            .Property<Vector3>("scale", &Transform::localScale, &Transform::SetLocalScale);
    });
}

void RegisterCanvases(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera", [](ComponentType<Camera>& type) {
        type.Field("orthographic", &Camera::orthographic)
            .Field("orthographicSize", &Camera::orthographicSize)
            .Field("fieldOfView", &Camera::fieldOfView)
            .Field("nearClipPlane", &Camera::nearClipPlane)
            .Field("farClipPlane", &Camera::farClipPlane)
            .Field("depth", &Camera::depth)
            .Field("cullingMask", &Camera::cullingMask)
            .Field("backgroundColor", &Camera::backgroundColor);
    });
    registry.Register<Canvas>("Canvas", [](ComponentType<Canvas>& type) {
        type.Field("renderMode", &Canvas::renderMode)
            .Field("worldCamera", &Canvas::worldCamera)
            .Field("planeDistance", &Canvas::planeDistance)
            .Field("overrideSorting", &Canvas::overrideSorting)
            .Property<int>("sortingOrder", &Canvas::sortingOrder, &Canvas::SetSortingOrder)
            .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
    });
    registry.Register<CanvasScaler>("CanvasScaler", [](ComponentType<CanvasScaler>& type) {
        type.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
            .Field("referenceResolution", &CanvasScaler::referenceResolution)
            .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
            .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
            .Field("scaleFactor", &CanvasScaler::scaleFactor)
            .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
    });
    registry.Register<CanvasGroup>("CanvasGroup", [](ComponentType<CanvasGroup>& type) {
        // The alpha is written through SetAlpha, while the three flags are bound as data. This
        // interactable is separate from the flag of the same name on widgets; a widget takes the
        // pointer only when its own flag and CanvasGroup::AllowInteraction agree.
        type.Property<float>("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
            .Field("interactable", &CanvasGroup::interactable)
            .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
            .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    });
    registry.Register<Mask>(
        "Mask", [](ComponentType<Mask>& type) { type.Field("showMaskGraphic", &Mask::showMaskGraphic); });
    // Registered by name alone, with no entries to set.
    registry.Register<RectMask2D>("RectMask2D");
}

void RegisterGraphics(ComponentRegistry& registry) {
    registry.Register<Image>("Image", [](ComponentType<Image>& type) {
        GraphicFields(type);
        type.Field("sprite", &Image::sprite)
            .Field("type", &Image::type)
            .Field("fillMethod", &Image::fillMethod)
            .Property<float>("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
            .Field("fillOrigin", &Image::fillOrigin)
            .Field("fillClockwise", &Image::fillClockwise)
            .Field("preserveAspect", &Image::preserveAspect);
    });
    registry.Register<RawImage>("RawImage", [](ComponentType<RawImage>& type) {
        GraphicFields(type);
        type.Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
    });
    registry.Register<Text>("Text", [](ComponentType<Text>& type) {
        GraphicFields(type);
        // The font is a resource name held as a string, so assigning it loads nothing. The two
        // overflow entries have different enum types: horizontal takes Wrap or Overflow, vertical
        // takes Truncate or Overflow.
        type.Field("text", &Text::text)
            .Field("font", &Text::font)
            .Field("fontSize", &Text::fontSize)
            .Field("fontStyle", &Text::fontStyle)
            .Field("alignment", &Text::alignment)
            .Field("horizontalOverflow", &Text::horizontalOverflow)
            .Field("verticalOverflow", &Text::verticalOverflow)
            .Field("lineSpacing", &Text::lineSpacing)
            .Field("supportRichText", &Text::supportRichText)
            .Field("resizeTextForBestFit", &Text::resizeTextForBestFit);
    });
    registry.Register<SpriteRenderer>("SpriteRenderer", [](ComponentType<SpriteRenderer>& type) {
        // GraphicFields does not fit here, since SpriteRenderer derives from Behaviour and not
        // from Graphic; color is its own member. The setter clamps sortingOrder, so 40000 is read
        // back as 32767.
        type.Field("sprite", &SpriteRenderer::sprite)
            .Field("color", &SpriteRenderer::color)
            .Field("flipX", &SpriteRenderer::flipX)
            .Field("flipY", &SpriteRenderer::flipY)
            .Property<int>("sortingOrder", &SpriteRenderer::sortingOrder, &SpriteRenderer::SetSortingOrder);
    });
    registry.Register<ParticleSystem>("ParticleSystem", [](ComponentType<ParticleSystem>& type) {
        // The registered name Stop is bound to StopEmitting, so it differs from the C++ name.
        // Play, Stop and Clear are methods to call; the entries before them are data.
        type.Field("duration", &ParticleSystem::duration)
            .Field("loop", &ParticleSystem::loop)
            .Field("startLifetime", &ParticleSystem::startLifetime)
            .Field("playOnAwake", &ParticleSystem::playOnAwake)
            .Method("Play", &ParticleSystem::Play)
            .Method("Stop", &ParticleSystem::StopEmitting)
            .Method("Clear", &ParticleSystem::Clear);
    });
}

void RegisterWidgets(ComponentRegistry& registry) {
    registry.Register<Button>("Button", [](ComponentType<Button>& type) {
        SelectableFields(type);
        type.Field("onClick", &Button::onClick).Method("Press", &Button::Press);
    });
    registry.Register<Toggle>("Toggle", [](ComponentType<Toggle>& type) {
        SelectableFields(type);
        // The setter for isOn is the silent one, so a write through this entry raises no
        // onValueChanged, though an active group still switches its other toggles off. The group
        // must go through SetGroup, which moves an active toggle between the groups' lists;
        // replacing the reference directly would leave it registered with the old group.
        type.Property<bool>("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
            .Property<Ref<ToggleGroup>>("group", &Toggle::group, &Toggle::SetGroup)
            .Field("graphic", &Toggle::graphic)
            .Field("onValueChanged", &Toggle::onValueChanged);
    });
    registry.Register<ToggleGroup>("ToggleGroup", [](ComponentType<ToggleGroup>& type) {
        // The list of toggles is not an entry: each toggle registers itself through its own group
        // reference when it is enabled.
        type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    });
    registry.Register<Slider>("Slider", [](ComponentType<Slider>& type) {
        SelectableFields(type);
        // The silent setter for value clamps to the range held at that moment: 5 written while
        // maxValue is still 1 is stored as 1, and raising maxValue to 10 later does not bring it
        // back. The range therefore has to be set before value, the order in which they are
        // listed.
        type.Field("fillRect", &Slider::fillRect)
            .Field("handleRect", &Slider::handleRect)
            .Field("direction", &Slider::direction)
            .Field("minValue", &Slider::minValue)
            .Field("maxValue", &Slider::maxValue)
            .Field("wholeNumbers", &Slider::wholeNumbers)
            .Property<float>("value", &Slider::value, &Slider::SetValueWithoutNotify)
            .Field("onValueChanged", &Slider::onValueChanged);
    });
    registry.Register<Scrollbar>("Scrollbar", [](ComponentType<Scrollbar>& type) {
        SelectableFields(type);
        // As on Toggle and Slider, value is bound to the setter without notification; size has a
        // setter of its own.
        type.Field("handleRect", &Scrollbar::handleRect)
            .Field("direction", &Scrollbar::direction)
            .Property<float>("value", &Scrollbar::value, &Scrollbar::SetValueWithoutNotify)
            .Property<float>("size", &Scrollbar::size, &Scrollbar::SetSize)
            .Field("onValueChanged", &Scrollbar::onValueChanged);
    });
    registry.Register<InputField>("InputField", [](ComponentType<InputField>& type) {
        SelectableFields(type);
        // Here text is likewise bound to a WithoutNotify setter, in line with the other widgets
        // that hold a value.
        type.Field("textComponent", &InputField::textComponent)
            .Field("placeholder", &InputField::placeholder)
            .Field("characterLimit", &InputField::characterLimit)
            .Field("readOnly", &InputField::readOnly)
            .Property<std::string>("text", &InputField::text, &InputField::SetTextWithoutNotify)
            .Field("onValueChanged", &InputField::onValueChanged)
            .Field("onEndEdit", &InputField::onEndEdit)
            .Method("ActivateInputField", &InputField::ActivateInputField)
            .Method("DeactivateInputField", &InputField::DeactivateInputField);
    });
    registry.Register<ScrollRect>("ScrollRect", [](ComponentType<ScrollRect>& type) {
        // SelectableFields is not called here, so ScrollRect gets no interactable or targetGraphic
        // entry.
        type.Field("content", &ScrollRect::content)
            .Field("viewport", &ScrollRect::viewport)
            .Field("horizontal", &ScrollRect::horizontal)
            .Field("vertical", &ScrollRect::vertical)
            .Field("movementType", &ScrollRect::movementType)
            .Field("onValueChanged", &ScrollRect::onValueChanged);
    });
}

void RegisterLayouts(ComponentRegistry& registry) {
    // Both line layouts share one set of entries, so one added in LineLayoutFields appears in
    // both.
    registry.Register<HorizontalLayoutGroup>(
        "HorizontalLayoutGroup", [](ComponentType<HorizontalLayoutGroup>& type) { LineLayoutFields(type); });
    registry.Register<VerticalLayoutGroup>(
        "VerticalLayoutGroup", [](ComponentType<VerticalLayoutGroup>& type) { LineLayoutFields(type); });
    registry.Register<GridLayoutGroup>("GridLayoutGroup", [](ComponentType<GridLayoutGroup>& type) {
        // Takes the base entries only: the grid's spacing is a member of its own, and
        // LineLayoutFields would bind the one from another class.
        LayoutGroupFields(type);
        type.Field("cellSize", &GridLayoutGroup::cellSize)
            .Field("spacing", &GridLayoutGroup::spacing)
            .Field("startCorner", &GridLayoutGroup::startCorner)
            .Field("startAxis", &GridLayoutGroup::startAxis)
            .Field("constraint", &GridLayoutGroup::constraint)
            .Field("constraintCount", &GridLayoutGroup::constraintCount);
    });
    registry.Register<ContentSizeFitter>("ContentSizeFitter", [](ComponentType<ContentSizeFitter>& type) {
        type.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
            .Field("verticalFit", &ContentSizeFitter::verticalFit);
    });
    registry.Register<LayoutElement>("LayoutElement", [](ComponentType<LayoutElement>& type) {
        type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
            .Field("preferredWidth", &LayoutElement::preferredWidth)
            .Field("preferredHeight", &LayoutElement::preferredHeight);
    });
    registry.Register<TweenAnimation>("TweenAnimation", [](ComponentType<TweenAnimation>& type) {
        // Both ease and loopType travel as names such as OutQuad and Yoyo; an unknown name logs an
        // error and leaves the earlier choice. The settings are read when the tween is built at
        // its first play, so later writes do not alter it. Kill and IsPlaying are not among the
        // registered methods.
        type.Field("kind", &TweenAnimation::kind)
            .Field("endValue", &TweenAnimation::endValue)
            .Field("duration", &TweenAnimation::duration)
            .Property<std::string>("ease", &TweenAnimation::easeName, &TweenAnimation::SetEaseName)
            .Field("delay", &TweenAnimation::delay)
            .Field("loops", &TweenAnimation::loops)
            .Property<std::string>("loopType", &TweenAnimation::loopTypeName,
                                   &TweenAnimation::SetLoopTypeName)
            .Field("relative", &TweenAnimation::relative)
            .Method("PlayForward", &TweenAnimation::PlayForward)
            .Method("PlayBackwards", &TweenAnimation::PlayBackwards)
            .Method("Restart", &TweenAnimation::Restart)
            .Method("Rewind", &TweenAnimation::Rewind);
    });
}

} // namespace

// These registrations happen only when this runs, so call it before anything looks the types up by
// name.
void RegisterUiComponents() {
    auto& registry = ComponentRegistry::Global();
    RegisterTransforms(registry);
    RegisterCanvases(registry);
    RegisterGraphics(registry);
    RegisterWidgets(registry);
    RegisterLayouts(registry);
}

} // namespace engine
