#include "engine/prefs/Prefs.h"

#include "engine/core/Engine.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace engine {

Prefs::Prefs(std::unique_ptr<PrefsStore> store)
    : store_(store ? std::move(store) : std::make_unique<MemoryPrefsStore>()) {}

int Prefs::get_int(const std::string& key, int default_value) const {
    auto v = store_->get(key);
    return v && v->kind == PrefValue::Kind::Int ? v->i : default_value;
}

float Prefs::get_float(const std::string& key, float default_value) const {
    auto v = store_->get(key);
    return v && v->kind == PrefValue::Kind::Float ? v->f : default_value;
}

std::string Prefs::get_string(const std::string& key, const std::string& default_value) const {
    auto v = store_->get(key);
    return v && v->kind == PrefValue::Kind::String ? v->s : default_value;
}

void Prefs::set_int(const std::string& key, int value) { store_->set(key, PrefValue::of_int(value)); }
void Prefs::set_float(const std::string& key, float value) { store_->set(key, PrefValue::of_float(value)); }
void Prefs::set_string(const std::string& key, const std::string& value) {
    store_->set(key, PrefValue::of_string(value));
}
bool Prefs::has_key(const std::string& key) const { return store_->get(key).has_value(); }
void Prefs::delete_key(const std::string& key) { store_->remove(key); }
void Prefs::delete_all() { store_->clear(); }

Prefs& prefs() { return Engine::current().prefs(); }

} // namespace engine
