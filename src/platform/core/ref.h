#pragma once
// Safe references to objects and components. A reference to something that has been
// removed reads as empty, so a designer's link to a killed enemy never dangles.
#include <memory>

namespace platform {

struct LifeToken {};

/// Base of everything a Ref can point to. The token dies with the thing.
class Tracked {
  public:
    Tracked() : life_(std::make_shared<LifeToken>()) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;
    std::weak_ptr<LifeToken> lifeToken() const { return life_; }

  private:
    std::shared_ptr<LifeToken> life_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: empty reference
    Ref(T* p) : ptr_(p), life_(p ? p->lifeToken() : std::weak_ptr<LifeToken>{}) {}  // NOLINT
    Ref(T& p) : Ref(&p) {}                                                          // NOLINT
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : Ref(o.get()) {}  // NOLINT

    /// The target, or null once it has been removed (or was never set).
    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    /// Whether this was set to something at all, even if it has been removed since.
    bool wasSet() const { return ptr_ != nullptr; }
    void reset() { *this = Ref(); }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<LifeToken> life_;
};

}  // namespace platform
