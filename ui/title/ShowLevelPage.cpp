/*
 * Registers the component under its name, with no fields or methods.
 */
#include "ui/title/ShowLevelPage.h"

ENGINE_CLASS(ShowLevelPage, engine::Behaviour, "ShowLevelPage") {}
