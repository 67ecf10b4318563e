#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/fsm/ParameterContainer.h"

namespace engine::fsm {

class Calculator;

// A value a calculator or a state puts out for others to read.
template <class T>
class OutputSlot {
public:
    OutputSlot() = default;
    explicit OutputSlot(T initial) : m_value(std::move(initial)) {}
    OutputSlot(const OutputSlot&) = delete;
    OutputSlot& operator=(const OutputSlot&) = delete;

    void SetValue(T value) {
        m_value = std::move(value);
        ++m_version;
    }
    // The value, computed first when its calculator is out of date.
    const T& GetValue();
    std::uint64_t version() const { return m_version; }
    void SetOwner(Calculator* owner) { m_owner = owner; }

private:
    T m_value{};
    std::uint64_t m_version = 0;
    Calculator* m_owner = nullptr;
};

// Reads a value from a connected output slot.
template <class T>
class InputSlot {
public:
    InputSlot() = default;
    explicit InputSlot(OutputSlot<T>& source) : m_source(&source) {}
    void Connect(OutputSlot<T>& source) { m_source = &source; }
    bool connected() const { return m_source != nullptr; }
    // Throws std::logic_error when nothing is connected.
    const T& GetValue() const {
        if (m_source == nullptr) {
            throw std::logic_error("an input slot is read but connected to nothing");
        }
        return m_source->GetValue();
    }
    std::uint64_t SourceVersion() const { return m_source == nullptr ? 0 : m_source->version(); }

private:
    OutputSlot<T>* m_source = nullptr;
};

// Something a calculator reads, whose changes make it out of date.
class Dependency {
public:
    virtual ~Dependency() = default;
    virtual std::uint64_t Version() const = 0;
};

// A typed input whose value comes from a constant, a named parameter or a connected output.
template <class T>
class Flexible : public Dependency {
public:
    Flexible() = default;
    // A constant.
    explicit Flexible(T constant) : m_constant(std::move(constant)) {}
    // The named parameter of a container.
    Flexible(ParameterContainer& container, std::string name)
        : m_source(Source::Parameter), m_container(&container), m_name(std::move(name)) {}
    // The parameter a key names.
    Flexible(ParameterContainer& container, const Key<T>& key) : Flexible(container, std::string(key.name())) {}
    // A connected output.
    explicit Flexible(OutputSlot<T>& output) : m_source(Source::Slot), m_slot(output) {}

    void SetConstant(T constant) {
        m_source = Source::Constant;
        m_constant = std::move(constant);
    }
    void BindParameter(ParameterContainer& container, std::string name) {
        m_source = Source::Parameter;
        m_container = &container;
        m_name = std::move(name);
    }
    void BindParameter(ParameterContainer& container, const Key<T>& key) {
        BindParameter(container, std::string(key.name()));
    }
    void Connect(OutputSlot<T>& output) {
        m_source = Source::Slot;
        m_slot.Connect(output);
    }

    // The current value from the chosen source.
    T Value() const {
        switch (m_source) {
            case Source::Constant: return m_constant;
            case Source::Parameter: return Container().template Get<T>(m_name);
            case Source::Slot: return m_slot.GetValue();
        }
        return m_constant;
    }
    explicit operator T() const { return Value(); }

    std::uint64_t Version() const override {
        switch (m_source) {
            case Source::Constant: return 0;
            case Source::Parameter: return Container().Version(m_name);
            case Source::Slot:
                // A source that is out of date computes first, so its change shows.
                (void)m_slot.GetValue();
                return m_slot.SourceVersion();
        }
        return 0;
    }

private:
    enum class Source { Constant, Parameter, Slot };
    ParameterContainer& Container() const {
        ParameterContainer* container = m_container.get();
        if (container == nullptr) {
            throw std::logic_error("the container of parameter \"" + m_name + "\" no longer exists");
        }
        return *container;
    }

    Source m_source = Source::Constant;
    T m_constant{};
    Ref<ParameterContainer> m_container;
    std::string m_name;
    InputSlot<T> m_slot;
};

// Computes values on demand into its output slots: when an output is read while the calculator is
// out of date (never computed, an input changed since, or it says it is always out of date).
class Calculator {
public:
    virtual ~Calculator() = default;
    // Fills the output slots.
    virtual void OnCalculate() = 0;
    // True for calculators that must compute on every read.
    virtual bool AlwaysOutOfDate() const { return false; }

    bool IsOutOfDate() const;
    // Computes now and remembers the inputs it saw.
    void Calculate();
    int calculations() const { return m_calculations; }

protected:
    // Declares an input; a change of it makes the calculator out of date.
    void DependsOn(const Dependency& input) { m_inputs.push_back({&input, 0}); }
    // Makes an output slot compute this calculator when read.
    template <class T>
    void Owns(OutputSlot<T>& output) {
        output.SetOwner(this);
    }

private:
    struct Input {
        const Dependency* input;
        std::uint64_t seen;
    };
    std::vector<Input> m_inputs;
    bool m_calculated = false;
    bool m_calculating = false;
    int m_calculations = 0;
};

template <class T>
const T& OutputSlot<T>::GetValue() {
    if (m_owner != nullptr && m_owner->IsOutOfDate()) {
        m_owner->Calculate();
    }
    return m_value;
}

}  // namespace engine::fsm
