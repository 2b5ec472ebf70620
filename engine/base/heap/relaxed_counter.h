#pragma once
// A counter that one thread at a time changes (under its owner's lock) while any thread may
// read it: plain loads and stores, no read-modify-write instructions, no torn values. Relaxed
// atomic builtins on a plain value: the heap headers that hold these stay free of <atomic>.

template <class T>
class XQRELAXED_COUNTER {
public:
    constexpr XQRELAXED_COUNTER(T value = 0) : value_(value) {}
    T Get() const { return __atomic_load_n(&value_, __ATOMIC_RELAXED); }
    void Set(T value) { __atomic_store_n(&value_, value, __ATOMIC_RELAXED); }
    void Add(T delta) { Set(static_cast<T>(Get() + delta)); }
    void Sub(T delta) { Set(static_cast<T>(Get() - delta)); }
    // Raises the counter to `value` when it is lower (peaks), lowers it when higher (low marks).
    void Max(T value) {
        if (value > Get()) Set(value);
    }
    void Min(T value) {
        if (value < Get()) Set(value);
    }

private:
    T value_;
};
