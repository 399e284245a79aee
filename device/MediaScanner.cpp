/*
 * Answers Java calls to the scanner class by checking their arguments and journaling the paths to
 * scan; no file is touched.
 */
#include "device/MediaScanner.h"

#include "device/JavaArguments.h"

namespace engine::device {

void MediaScanner::Register(FakeAndroidBridge& bridge) {
    FakeJavaClass scanner;
    scanner.Constructs([](const JavaArgs& args) {
        JavaArguments::ExpectCount(args, 2, ClassName, "<init>");
        JavaArguments::ObjectAt(args, 0, ClassName, "<init>");
        JavaArguments::ObjectAt(args, 1, ClassName, "<init>");
        // The instance carries no behaviour, because scanning goes through the static method.
        return FakeJavaInstance();
    });
    // Captures this, so the scanner must outlive calls through the bridge. The last two arguments
    // are counted but not inspected.
    scanner.StaticMethod("scanFile", [this](const JavaArgs& args) -> JavaValue {
        JavaArguments::ExpectCount(args, 4, ClassName, "scanFile");
        JavaArguments::ObjectAt(args, 0, ClassName, "scanFile");
        ScanFiles(JavaArguments::StringsAt(args, 1, ClassName, "scanFile"));
        return std::monostate{};
    });
    bridge.RegisterClass(ClassName, std::move(scanner));
}

void MediaScanner::ScanFiles(const std::vector<std::string>& paths) {
    journal_.Record(Sink, "ScanFile", paths);
}

} // namespace engine::device
