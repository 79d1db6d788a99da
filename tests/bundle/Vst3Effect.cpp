/*
 * Loads a VST3 module straight from its bundle and builds a working effect from it, without JUCE's
 * hosting in between. Vst3Module opens the library, runs its entry function and fetches the
 * factory. Vst3Effect uses that factory to make a component and its controller, initialises both
 * with a minimal host object and connects them. Teardown runs the other way, and a module has to
 * outlive the effects made from it, whose code lies in its library.
 */
#include "tests/bundle/Vst3Effect.h"

#include <cstring>
#include <stdexcept>

namespace test
{

namespace
{
namespace Vst = Steinberg::Vst;

/** Where the module lies inside the bundle, as the bundle's layout has it for this system. */
juce::File moduleOf (const juce::File& bundle)
{
#if JUCE_WINDOWS
    return bundle.getChildFile ("Contents/x86_64-win").getChildFile (bundle.getFileName());
#else
    // For a bundle named X.vst3 this gives Contents/x86_64-linux/X.so, while on Windows the module
    // keeps the bundle's full name, extension included.
    return bundle.getChildFile ("Contents/x86_64-linux").getChildFile (bundle.getFileNameWithoutExtension() + ".so");
#endif
}

// On Windows the entry function is optional, so a missing one counts as success. Elsewhere it is
// required and is given the library's native handle.
bool entered (juce::DynamicLibrary& library)
{
#if JUCE_WINDOWS
    using Entry = bool (*)();
    const auto entry = reinterpret_cast<Entry> (library.getFunction ("InitDll"));
    return entry == nullptr || entry();
#else
    using Entry = bool (*) (void*);
    const auto entry = reinterpret_cast<Entry> (library.getFunction ("ModuleEntry"));
    return entry != nullptr && entry (library.getNativeHandle());
#endif
}

void leave (juce::DynamicLibrary& library)
{
    using Exit = bool (*)();
#if JUCE_WINDOWS
    const auto exit = reinterpret_cast<Exit> (library.getFunction ("ExitDll"));
#else
    const auto exit = reinterpret_cast<Exit> (library.getFunction ("ModuleExit"));
#endif

    if (exit != nullptr)
        exit();
}

template <typename Interface>
ComPtr<Interface> create (Steinberg::IPluginFactory& factory, const Steinberg::TUID classId,
                          const Steinberg::TUID interfaceId)
{
    void* object = nullptr;

    if (factory.createInstance (reinterpret_cast<Steinberg::FIDString> (classId),
                                reinterpret_cast<Steinberg::FIDString> (interfaceId), &object)
        != Steinberg::kResultOk)
        return {};

    // The cast from void* is valid only because the object was asked for by interfaceId, so
    // callers must pass the identifier that belongs to Interface.
    return ComPtr<Interface> (static_cast<Interface*> (object));
}
} // namespace

Vst3Module::Vst3Module (const juce::File& bundle)
{
    using GetFactory = Steinberg::IPluginFactory* (*) ();
    const auto file = moduleOf (bundle);

    if (! library.open (file.getFullPathName()) || ! entered (library))
        throw std::runtime_error ("cannot load " + file.getFullPathName().toStdString());

    // Looked up only after the entry function has succeeded, as a module may set up there what its
    // factory needs.
    const auto getFactory = reinterpret_cast<GetFactory> (library.getFunction ("GetPluginFactory"));
    factory = ComPtr<Steinberg::IPluginFactory> (getFactory != nullptr ? getFactory() : nullptr);

    if (! factory)
        throw std::runtime_error (file.getFullPathName().toStdString() + " has no factory");
}

Vst3Module::~Vst3Module()
{
    // The factory's code lies in the library, so it is released before the exit function runs and
    // while the library is still open.
    factory = {};
    leave (library);
}

/** The least of a host that the plug-in may ask for. */
class Vst3Effect::Host final : public Vst::IHostApplication
{
public:
    Steinberg::tresult PLUGIN_API getName (Vst::String128 name) override
    {
        name[0] = 0;
        return Steinberg::kResultOk;
    }

    Steinberg::tresult PLUGIN_API createInstance (Steinberg::TUID, Steinberg::TUID, void** object) override
    {
        *object = nullptr;
        // A plug-in that asks the host for message objects gets none, and the pointer is cleared
        // so that it cannot take a stale one for a result.
        return Steinberg::kNotImplemented;
    }

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** object) override
    {
        if (Steinberg::FUnknownPrivate::iidEqual (iid, Steinberg::FUnknown_iid)
            || Steinberg::FUnknownPrivate::iidEqual (iid, Vst::IHostApplication_iid))
        {
            *object = this;
            return Steinberg::kResultOk;
        }

        *object = nullptr;
        return Steinberg::kNoInterface;
    }

    // Outlives everything it is given to.
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    // The count is fixed because a unique_ptr in Vst3Effect owns this object; a release by the
    // plug-in must not delete it.
    Steinberg::uint32 PLUGIN_API release() override { return 1; }
};

Vst3Effect::Vst3Effect (const Vst3Module& module) : host (std::make_unique<Host>())
{
    auto& factory = module.getFactory();

    // A factory also lists classes of other categories, such as controllers. The search stops at
    // the first audio effect that can be created, and an empty factory falls through to the
    // exception below.
    for (Steinberg::int32 index = 0; index < factory.countClasses() && ! component; ++index)
    {
        Steinberg::PClassInfo info {};

        if (factory.getClassInfo (index, &info) == Steinberg::kResultOk
            && std::strcmp (info.category, kVstAudioEffectClass) == 0)
            component = create<Vst::IComponent> (factory, info.cid, Vst::IComponent_iid);
    }

    if (! component || component->initialize (host.get()) != Steinberg::kResultOk)
        throw std::runtime_error ("the factory makes no effect");

    Steinberg::TUID controllerId {};
    component->getControllerClassId (controllerId);
    controller = create<Vst::IEditController> (factory, controllerId, Vst::IEditController_iid);

    if (! controller || controller->initialize (host.get()) != Steinberg::kResultOk)
        throw std::runtime_error ("the effect has no controller");

    // This is another interface of the same component, not a second object.
    processor = component.as<Vst::IAudioProcessor> (Vst::IAudioProcessor_iid);
    const auto componentPoint = component.as<Vst::IConnectionPoint> (Vst::IConnectionPoint_iid);
    const auto controllerPoint = controller.as<Vst::IConnectionPoint> (Vst::IConnectionPoint_iid);

    if (! processor || ! componentPoint || ! controllerPoint)
        throw std::runtime_error ("the effect lacks an interface that every VST3 effect has");

    componentPoint->connect (controllerPoint.get());
    controllerPoint->connect (componentPoint.get());
}

Vst3Effect::~Vst3Effect()
{
    // The constructor throws if either point is missing, so both exist here. These two local
    // references last until the end of the body, which is still before the host member is
    // destroyed.
    const auto componentPoint = component.as<Vst::IConnectionPoint> (Vst::IConnectionPoint_iid);
    const auto controllerPoint = controller.as<Vst::IConnectionPoint> (Vst::IConnectionPoint_iid);
    componentPoint->disconnect (controllerPoint.get());
    controllerPoint->disconnect (componentPoint.get());

    // Both halves are disconnected first, so neither can send to the other once it has been
    // terminated.
    controller->terminate();
    component->terminate();
    processor = {};
    controller = {};
    component = {};
}

} // namespace test
