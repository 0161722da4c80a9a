#pragma once
// The garage screen of the "Garage" scene: one vehicle shown at a time, with
// the paint and the wheels the player is trying on. Other screens reach it
// through Garage::_instance (none outside the garage scene) and ask it to put
// back the owned paint and wheels when the player leaves with a locked one on.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class CarData;

class Garage : public engine::Behaviour {
    ENGINE_COMPONENT(Garage)
public:
    // The live garage; set when the component is created.
    static engine::Ref<Garage> _instance;

    // Index of the vehicle shown, into cars.
    int nowCar = 0;
    // Every vehicle row in data order (filled at creation).
    std::vector<std::shared_ptr<CarData>> cars;

    // The vehicle shown (none when the index is outside the list).
    std::shared_ptr<CarData> GetNowCar() const;
    // A paint or wheels being tried on that the player does not own go back to
    // the owned ones; then the previews are told to show them ("FreashQuildoSurface").
    void CheckCarSurface();

    void awake() override;
};
