#pragma once
// Writes the scene and resource catalogues (SRScenes, SRResources) from what
// the content gives an engine: the scenes of its build list in build order,
// and every resource code can load by path: registered object templates,
// registered named assets of a catalogue kind (textures and sprites, audio
// clips, materials, physic materials, fonts) and the text files of the content
// folder's "resources/" (a path is the file's without its extension). One
// folder class per resources folder, sub-folders nested, everything in name
// order. `busgame --tool catalogue` writes the files into frame/catalogue;
// the catalogue test compares them with a fresh run and fails on any
// difference, so an asset added without its entry is caught.

#include <string>
#include <vector>

namespace engine {
class Engine;
}

class CatalogueGenerator {
public:
    struct File {
        std::string name;  // SRScenes.h, SRScenes.cpp, SRResources.h, SRResources.cpp
        std::string text;
    };

    // The four files for the engine's content.
    static std::vector<File> Generate(engine::Engine& engine);
    // A catalogue member for an entry name: characters that cannot stand in
    // an identifier dropped, runs of blanks made one "_", a leading "_" before
    // a digit (and before a name the catalogue's own operations or C++ take).
    static std::string MemberName(const std::string& name);
    // The files of `folder` that differ from the generated ones (missing ones included).
    static std::vector<std::string> Differences(const std::vector<File>& files, const std::string& folder);
    static bool Write(const std::vector<File>& files, const std::string& folder, std::string* error = nullptr);
};
