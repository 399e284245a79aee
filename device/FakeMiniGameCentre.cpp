/*
 * Registers a class whose methods check their arguments, return null and open nothing. The one
 * centre object is made at the first getInstance call and handed out again after that. The closure
 * holds this object and the bridge by address, so both must outlive its use.
 */
#include "device/FakeMiniGameCentre.h"

#include "device/JavaArguments.h"

namespace engine::device {
namespace {

// A centre method that takes the activity and count - 1 texts.
JavaMethod CentreMethod(const char* name, std::size_t count) {
    // name is captured as a pointer, so it must be a literal or live as long as the method.
    return [name, count](const JavaArgs& args) -> JavaValue {
        JavaArguments::ExpectCount(args, count, FakeMiniGameCentre::ClassName, name);
        // Checked for its exception alone. A null activity passes; a missing one or a text throws.
        JavaArguments::ObjectAt(args, 0, FakeMiniGameCentre::ClassName, name);
        for (std::size_t i = 1; i < count; ++i) {
            JavaArguments::TextAt(args, i, FakeMiniGameCentre::ClassName, name);
        }
        return std::monostate{};
    };
}

} // namespace

void FakeMiniGameCentre::Register(FakeAndroidBridge& bridge) {
    FakeJavaClass centre;
    centre.StaticMethod("getInstance", [this, &bridge](const JavaArgs& args) -> JavaValue {
        JavaArguments::ExpectCount(args, 0, ClassName, "getInstance");
        if (!instance_) {
            FakeJavaInstance object;
            object.methods["init"] = CentreMethod("init", 1);
            object.methods["quillplayCenter"] = CentreMethod("quillplayCenter", 2);
            object.methods["jumpMiniGame"] = CentreMethod("jumpMiniGame", 2);
            instance_ = bridge.AddInstance(ClassName, std::move(object));
        }
        return *instance_;
    });
    bridge.RegisterClass(ClassName, std::move(centre));
}

} // namespace engine::device
