/*
 * Builds and tears down what each test runs on: a uniquely named temporary folder, a memory store
 * for preferences and an engine using both. The fixture owns the store and the engine gets only a
 * forwarding wrapper, so saved preferences outlive an engine that is destroyed and rebuilt.
 */
#include "support/EngineTest.h"

#include <random>

#include "engine/prefs/Prefs.h"

namespace testing_support {

namespace {
std::filesystem::path make_temp_dir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto p = base / ("busgame-test-" + std::to_string(rd()));
        // create_directory returns false when the name already exists, so the loop then draws
        // another number.
        if (std::filesystem::create_directory(p)) return p;
    }
}

// Moves the store out of a dying engine so that a new one can reopen it.
class SharedStore : public engine::PrefsStore {
public:
    explicit SharedStore(engine::MemoryPrefsStore* s) : s_(s) {}
    std::optional<engine::PrefValue> get(const std::string& k) const override { return s_->get(k); }
    void set(const std::string& k, const engine::PrefValue& v) override { s_->set(k, v); }
    void remove(const std::string& k) override { s_->remove(k); }
    void clear() override { s_->clear(); }
    std::vector<std::string> keys() const override { return s_->keys(); }
    void write(const std::vector<engine::PrefChange>& c) override { s_->write(c); }

private:
    engine::MemoryPrefsStore* s_;
};
} // namespace

EngineTest::EngineTest() : data_dir_(make_temp_dir()) { make_engine(std::make_unique<engine::MemoryPrefsStore>()); }

EngineTest::~EngineTest() {
    // The engine goes first, while its data folder still exists. The error code overload keeps a
    // failed removal from throwing out of the destructor.
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(data_dir_, ec);
}

void EngineTest::make_engine(std::unique_ptr<engine::MemoryPrefsStore> store) {
    kept_store_ = std::move(store);
    store_ = kept_store_.get();
    engine::EngineOptions options;
    options.prefs = std::make_unique<SharedStore>(store_);
    options.data_dir = data_dir_.string();
    engine_ = std::make_unique<engine::Engine>(std::move(options));
}

void EngineTest::restart_engine() {
    // Holding the store in a local keeps it alive while the old engine, whose wrapper points at
    // it, is destroyed.
    auto store = std::move(kept_store_);
    engine_.reset();
    make_engine(std::move(store));
}

} // namespace testing_support
