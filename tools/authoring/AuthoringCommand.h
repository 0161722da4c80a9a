#pragma once
// The command-line entry of the authoring tools:
//   busgame --tool export-mesh --scene NAME --out FILE.obj
// loads the named scene on a headless engine and writes the meshes of all its
// objects, in world space, to one OBJ file (written whole, then renamed into
// place; an existing file is replaced and that is said).

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

class AuthoringCommand {
public:
    // args: what follows "--tool". register_content fills the engine's build list.
    // Returns the process's exit code (0 done, 1 failed, 2 bad arguments).
    static int Run(const std::vector<std::string>& args, const std::function<void(engine::Engine&)>& register_content);
    static const char* Usage();
};
