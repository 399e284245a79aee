#include "app/CommandLine.h"
#include "app/GameApp.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const auto parsed = zereziv::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok) {
        std::fputs(parsed.message.c_str(), parsed.message.rfind("usage", 0) == 0 ? stdout : stderr);
        return parsed.message.rfind("usage", 0) == 0 ? 0 : 2;
    }
    // Checked before anything opens, so that a wrong file is not first met as a failed login.
    if (const std::string problem = zereziv::StartupProblem(*parsed.options); !problem.empty()) {
        std::fputs(("zereziv: " + problem).c_str(), stderr);
        return 2;
    }
    try {
        zereziv::GameApp game(*parsed.options);
        return game.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zereziv: %s\n", e.what());
        return 1;
    }
}
