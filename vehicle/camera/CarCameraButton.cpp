/*
 * Exposes the button's view name to the engine as a field.
 */
#include "vehicle/camera/CarCameraButton.h"

ENGINE_CLASS(CarCameraButton, engine::Behaviour, "CarCameraButton") {
    c.field("cameraName", &CarCameraButton::cameraName);
}
