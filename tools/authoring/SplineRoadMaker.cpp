#include "tools/authoring/SplineRoadMaker.h"

ENGINE_CLASS(SplineRoadMaker, SplineMeshMaker, "SplineRoadMaker") {}
