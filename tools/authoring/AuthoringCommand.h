#pragma once
// The command line of the authoring tools: `busgame --tool NAME [options]`.
// `busgame --tool help` lists every tool with its options. Each tool runs the
// authoring component it is named after on a headless engine: on the points
// of a spline given on the command line, on a terrain file, or on a scene of
// the build list. Makers write their result as a file the game loads (OBJ
// meshes, terrain files: a relative --out goes into the data folder's
// "authored/" folder, where the TestAuthored scene picks them up); the other
// tools print what they found or did. `busgame --tool script FILE` runs a file
// of tool commands, one a line ("#" starts a comment), stopping at the first
// that fails.

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

class AuthoringCommand {
public:
    // The folder of the authored files inside a data folder.
    static std::string AuthoredFolder(const std::string& data_dir) { return data_dir + "/authored"; }

    // args: what follows "--tool"; a leading "--data-dir DIR" sets the data
    // folder (else default_data_dir). register_content fills an engine's build list.
    // Returns the process's exit code (0 done, 1 failed, 2 bad arguments).
    static int Run(const std::vector<std::string>& args, const std::function<void(engine::Engine&)>& register_content,
                   const std::string& default_data_dir);
    static std::string Usage();
};
