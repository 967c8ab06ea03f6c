#pragma once
// A counted reference to an interface, as the platform's interface variables are: copying adds
// a reference, going out of scope gives it back.
#include "platform/win/Unknown.h"

#include <cstddef>
#include <type_traits>

namespace win {

template <class I> class TInterfacePtr {
public:
    TInterfacePtr() = default;
    TInterfacePtr(std::nullptr_t) {}
    // Adds a reference of its own.
    explicit TInterfacePtr(I* p) : P_(p) {
        if (P_) P_->AddRef();
    }
    // Takes over a reference the caller holds (a creation, an out parameter).
    static TInterfacePtr Adopt(I* p) {
        TInterfacePtr r;
        r.P_ = p;
        return r;
    }
    TInterfacePtr(const TInterfacePtr& other) : TInterfacePtr(other.P_) {}
    TInterfacePtr(TInterfacePtr&& other) noexcept : P_(other.P_) { other.P_ = nullptr; }
    template <class J, class = std::enable_if_t<std::is_convertible_v<J*, I*>>>
    TInterfacePtr(const TInterfacePtr<J>& other) : TInterfacePtr(static_cast<I*>(other.get())) {}
    TInterfacePtr& operator=(TInterfacePtr other) noexcept {
        std::swap(P_, other.P_);
        return *this;
    }
    ~TInterfacePtr() { Reset(); }

    I* get() const { return P_; }
    I* operator->() const { return P_; }
    I& operator*() const { return *P_; }
    explicit operator bool() const { return P_ != nullptr; }

    void Reset() {
        I* p = P_;
        P_ = nullptr;
        if (p) p->Release();
    }
    // Gives up the reference without releasing it.
    I* Detach() {
        I* p = P_;
        P_ = nullptr;
        return p;
    }
    // For an out parameter that hands over a reference: releases what is held first.
    I** OutParam() {
        Reset();
        return &P_;
    }

    // The interface J of the same object (QueryInterface), or empty.
    template <class J> TInterfacePtr<J> Query() const {
        TInterfacePtr<J> r;
        if (P_) P_->QueryInterface(J::IID, reinterpret_cast<void**>(r.OutParam()));
        return r;
    }

    friend bool operator==(const TInterfacePtr& a, const TInterfacePtr& b) { return a.P_ == b.P_; }
    friend bool operator==(const TInterfacePtr& a, std::nullptr_t) { return a.P_ == nullptr; }

private:
    I* P_ = nullptr;
};

} // namespace win
