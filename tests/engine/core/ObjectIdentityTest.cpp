// Identity outlives the object: references to a destroyed object keep its id,
// and a new object that gets the destroyed one's memory is another object to
// every list that looks entries up by identity.

#include <gtest/gtest.h>

#include <functional>
#include <new>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/notify/NotificationCenter.h"
#include "support/EngineTest.h"

namespace {

// Hands the memory of the last one destroyed to the next one made, so a new
// object always sits at the address of the one before it (as the allocator of
// an optimised build often does on its own).
class Recycled : public engine::Behaviour {
    ENGINE_COMPONENT(Recycled)
public:
    int heard = 0;
    void Ping(const engine::Notification&) { ++heard; }

    static void* operator new(std::size_t size) {
        if (void* p = spare()) {
            spare() = nullptr;
            return p;
        }
        return ::operator new(size);
    }
    static void operator delete(void* p) {
        if (spare()) ::operator delete(spare());
        spare() = p;
    }

private:
    static void*& spare() {
        static void* kept = nullptr;
        return kept;
    }
};

class ObjectIdentityTest : public testing_support::EngineTest {
protected:
    // A listener on an object of its own; the previous one is destroyed and freed first.
    Recycled* make() { return engine::GameObject::create("Listener")->add_component<Recycled>(); }
    void drop(Recycled* r) {
        engine::destroy(r->game_object());
        step();  // freed at the end of the frame
    }
};

TEST_F(ObjectIdentityTest, ANewObjectAtADeadOnesAddressIsAnotherObject) {
    Recycled* first = make();
    engine::Ref<Recycled> old(first);
    const engine::ObjectId old_id = first->instance_id();
    drop(first);
    Recycled* second = make();
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));  // the address came back

    EXPECT_NE(second->instance_id(), old_id);
    EXPECT_FALSE(old);
    EXPECT_EQ(old.identity(), old_id);
    EXPECT_FALSE(old.refers_to(second));
    engine::Ref<Recycled> now(second);
    EXPECT_TRUE(now.refers_to(second));
    EXPECT_FALSE(old == now);
    EXPECT_NE(std::hash<engine::Ref<Recycled>>()(old), std::hash<engine::Ref<Recycled>>()(now));
    engine::Ref<Recycled> copy = old;
    EXPECT_TRUE(copy == old);  // a dead reference still equals itself
}

TEST_F(ObjectIdentityTest, ANewObserverAtADeadObserversAddressReceivesItsNotification) {
    auto& hub = engine::notifications();
    Recycled* first = make();
    hub.add_observer(first, "Ping");
    drop(first);  // its entry stays until the next post

    Recycled* second = make();
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
    hub.add_observer(second, "Ping");
    EXPECT_EQ(hub.post("Ping"), 1);
    EXPECT_EQ(second->heard, 1);
    EXPECT_EQ(hub.observer_count("Ping"), 1);

    // Removing by the new observer leaves nothing of it behind.
    hub.remove_observer(second, "Ping");
    EXPECT_EQ(hub.post("Ping"), 0);
}

} // namespace

ENGINE_CLASS(Recycled, engine::Behaviour, "Recycled") { c.method("Ping", &Recycled::Ping); }
