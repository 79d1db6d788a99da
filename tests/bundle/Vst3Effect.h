#pragma once

#include <juce_core/juce_core.h>

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivsthostapplication.h>

#include <memory>
#include <utility>

namespace test
{

/** Holds one reference to a VST3 object. */
template <typename Interface>
class ComPtr
{
public:
    ComPtr() = default;
    explicit ComPtr (Interface* adopted) : object (adopted) {}
    ComPtr (ComPtr&& other) noexcept : object (std::exchange (other.object, nullptr)) {}
    ComPtr& operator= (ComPtr&& other) noexcept
    {
        std::swap (object, other.object);
        return *this;
    }
    ~ComPtr()
    {
        if (object != nullptr)
            object->release();
    }

    Interface* get() const { return object; }
    Interface* operator->() const { return object; }
    explicit operator bool() const { return object != nullptr; }

    /** Another of the object's interfaces, or none. */
    template <typename Other>
    ComPtr<Other> as (const Steinberg::TUID iid) const
    {
        void* other = nullptr;

        if (object == nullptr || object->queryInterface (iid, &other) != Steinberg::kResultOk)
            return {};

        return ComPtr<Other> (static_cast<Other*> (other));
    }

private:
    Interface* object = nullptr;
};

/** The built bundle's module, loaded and entered as a VST3 host does it. */
class Vst3Module
{
public:
    explicit Vst3Module (const juce::File& bundle);
    ~Vst3Module();

    Steinberg::IPluginFactory& getFactory() const { return *factory.get(); }
    juce::DynamicLibrary& getLibrary() { return library; }

private:
    juce::DynamicLibrary library;
    ComPtr<Steinberg::IPluginFactory> factory;
};

/** One instance of the bundle's effect, its component and controller connected, known only by their VST3 interfaces. */
class Vst3Effect
{
public:
    explicit Vst3Effect (const Vst3Module&);
    ~Vst3Effect();

    ComPtr<Steinberg::Vst::IComponent> component;
    ComPtr<Steinberg::Vst::IAudioProcessor> processor;
    ComPtr<Steinberg::Vst::IEditController> controller;

private:
    class Host;
    std::unique_ptr<Host> host;
};

} // namespace test
