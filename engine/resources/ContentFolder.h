#pragma once
// Where the game's content folder is, found at run time from the running
// executable, so a build folder, a copied build and an installed copy all find
// theirs:
//
//   <exe dir>/content                    a build folder (it links the source
//                                        tree's content) or a copy made beside it
//   <exe dir>/../share/busgame/content   an install prefix, wherever it was moved
//   <exe dir>/../content                 the build folder of tests and benchmarks
//   <prefix>/share/busgame/content       the prefix the build was configured for
//
// A content folder is one that holds a "resources" folder.

#include <string>
#include <vector>

namespace engine {

class ContentFolder {
public:
    // The first of the candidates that exists (looked up once); "" when none does.
    static std::string find();
    // The candidates, in order, for an executable in `exe_dir`.
    static std::vector<std::string> candidates(const std::string& exe_dir);
    // The folder of the running executable ("" when it cannot be read).
    static std::string executable_dir();
};

} // namespace engine
