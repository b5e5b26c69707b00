#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Log.h"

namespace zorvane {

/// A value in a holder of its own, so that several named records can share it and see each other's writes.
template <class T>
struct ClassedValue {
    explicit ClassedValue(T value = {}) : Value(std::move(value)) {}

    T Value;
};

using ClassedInt = ClassedValue<std::int32_t>;
using ClassedDouble = ClassedValue<double>;
using ClassedLong = ClassedValue<std::int64_t>;

template <class T>
using ClassedHolder = std::shared_ptr<ClassedValue<T>>;

namespace detail {

/// A record given no holder gets one of its own, and says so, rather than failing at the first read.
template <class T>
ClassedHolder<T> HolderOrNew(ClassedHolder<T> holder, const std::string& name) {
    if (holder) return holder;
    Log::Error("The value record \"{}\" was given no holder; it keeps a value of its own", name);
    return std::make_shared<ClassedValue<T>>();
}

}  // namespace detail

/// A value with a name. Built on a holder that another record has, it reads and writes that same value.
template <class T>
struct StringValueSave {
    StringValueSave(std::string name, T value)
        : Name(std::move(name)), CValue(std::make_shared<ClassedValue<T>>(std::move(value))) {}
    StringValueSave(std::string name, ClassedHolder<T> holder)
        : Name(std::move(name)), CValue(detail::HolderOrNew(std::move(holder), Name)) {}

    const T& Value() const { return CValue->Value; }
    void SetValue(T value) { CValue->Value = std::move(value); }

    std::string Name;
    ClassedHolder<T> CValue;
};

using StringIntSave = StringValueSave<std::int32_t>;
using StringDoubleSave = StringValueSave<double>;

/// A name with three values of its own kinds: a real number, a large count and a small one.
struct StringDoubleLongIntSave {
    StringDoubleLongIntSave(std::string name, double d, std::int64_t l, std::int32_t i)
        : Name(std::move(name)),
          dValue(std::make_shared<ClassedDouble>(d)),
          lValue(std::make_shared<ClassedLong>(l)),
          iValue(std::make_shared<ClassedInt>(i)) {}
    StringDoubleLongIntSave(std::string name, ClassedHolder<double> d, ClassedHolder<std::int64_t> l,
                            ClassedHolder<std::int32_t> i)
        : Name(std::move(name)),
          dValue(detail::HolderOrNew(std::move(d), Name)),
          lValue(detail::HolderOrNew(std::move(l), Name)),
          iValue(detail::HolderOrNew(std::move(i), Name)) {}

    double DValue() const { return dValue->Value; }
    std::int64_t LValue() const { return lValue->Value; }
    std::int32_t IValue() const { return iValue->Value; }
    void SetDValue(double value) { dValue->Value = value; }
    void SetLValue(std::int64_t value) { lValue->Value = value; }
    void SetIValue(std::int32_t value) { iValue->Value = value; }

    std::string Name;
    ClassedHolder<double> dValue;
    ClassedHolder<std::int64_t> lValue;
    ClassedHolder<std::int32_t> iValue;
};

}  // namespace zorvane
