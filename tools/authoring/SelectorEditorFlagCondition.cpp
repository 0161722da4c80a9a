/*
 * Links to its selector on reset and leaves the result list as it is.
 */
#include "tools/authoring/SelectorEditorFlagCondition.h"

ENGINE_CLASS(SelectorEditorFlagCondition, SelectorCondition, "SelectorEditorFlagCondition") {}

void SelectorEditorFlagCondition::Reset() { SelectorCondition::Reset(); }

void SelectorEditorFlagCondition::CullResult() {}
