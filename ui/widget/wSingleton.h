#pragma once
// A scene singleton: the registered instance of T, else the first T on an
// active object of the loaded scenes (registered then). It never creates one.
// A second T destroys its own object when it wakes; the first stays registered.
// A destroyed instance counts as none, so each scene's T is found anew.

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"

template <class T>
class wSingleton : public engine::Behaviour {
public:
    static engine::Ref<T> m_instance;

    static T* Instance() {
        (void)reset_;
        if (!m_instance) m_instance = engine::find_object_of_type<T>();
        return m_instance.get();
    }

    // The start-up hook: registers this one, or destroys the object of a second one.
    void awake() override {
        T* self = static_cast<T*>(this);
        if (!m_instance) m_instance = self;
        else if (m_instance.get() != self) engine::destroy(game_object());
    }

protected:
    wSingleton() = default;
    wSingleton(const wSingleton&) = default;

private:
    static inline engine::StaticReset reset_{[] { m_instance = nullptr; }};
};

template <class T>
engine::Ref<T> wSingleton<T>::m_instance;
