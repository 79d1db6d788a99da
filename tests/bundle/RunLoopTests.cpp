#include "tests/bundle/BundleTest.h"
#include "tests/bundle/Vst3Effect.h"
#include "ui/panel/PanelGeometry.h"

#include <pluginterfaces/gui/iplugview.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <map>
#include <vector>

// On Linux a plug-in's editor lives on the host's run loop: the plug-in hands it the descriptors that its display
// connection and its own message queue read from, and is called back when they have something to read.
namespace
{

namespace Linux = Steinberg::Linux;
using Steinberg::tresult;

class RunLoop final : public Linux::IRunLoop
{
public:
    tresult PLUGIN_API registerEventHandler (Linux::IEventHandler* handler, Linux::FileDescriptor fd) override
    {
        handlers.push_back ({ handler, fd });
        return Steinberg::kResultOk;
    }

    tresult PLUGIN_API unregisterEventHandler (Linux::IEventHandler* handler) override
    {
        std::erase_if (handlers, [handler] (const auto& entry) { return entry.handler == handler; });
        return Steinberg::kResultOk;
    }

    tresult PLUGIN_API registerTimer (Linux::ITimerHandler* handler, Linux::TimerInterval milliseconds) override
    {
        timers.push_back ({ handler, (juce::uint32) milliseconds,
                            juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds });
        return Steinberg::kResultOk;
    }

    tresult PLUGIN_API unregisterTimer (Linux::ITimerHandler* handler) override
    {
        std::erase_if (timers, [handler] (const auto& timer) { return timer.handler == handler; });
        return Steinberg::kResultOk;
    }

    tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** object) override
    {
        const bool known = Steinberg::FUnknownPrivate::iidEqual (iid, Steinberg::FUnknown_iid)
                           || Steinberg::FUnknownPrivate::iidEqual (iid, Linux::IRunLoop_iid);
        *object = known ? this : nullptr;
        return known ? Steinberg::kResultOk : Steinberg::kNoInterface;
    }

    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    bool isEmpty() const { return handlers.empty() && timers.empty(); }

    /** Runs as a host's loop does for a while, counting the calls that each descriptor and each timer got. */
    void run (juce::uint32 milliseconds)
    {
        for (const auto end = juce::Time::getMillisecondCounter() + milliseconds;
             juce::Time::getMillisecondCounter() < end;)
        {
            std::vector<pollfd> watched;

            for (const auto& entry : handlers)
                watched.push_back ({ entry.fd, POLLIN, 0 });

            poll (watched.data(), watched.size(), 5);

            // A call may register and unregister handlers, so each is looked for again before it is called.
            const auto before = handlers;

            for (const auto& entry : before)
            {
                const auto ready = std::any_of (watched.begin(), watched.end(),
                                                [&] (const pollfd& watch)
                                                { return watch.fd == entry.fd && (watch.revents & POLLIN) != 0; });

                if (ready && std::find (handlers.begin(), handlers.end(), entry) != handlers.end())
                {
                    ++calls[entry.fd];
                    entry.handler->onFDIsSet (entry.fd);
                }
            }

            const auto due = timers;

            for (const auto& timer : due)
            {
                if (juce::Time::getMillisecondCounter() < timer.next)
                    continue;

                const auto found = std::find_if (timers.begin(), timers.end(),
                                                 [&] (const Timer& other) { return other.handler == timer.handler; });

                if (found != timers.end())
                {
                    found->next += found->interval;
                    ++timerCalls;
                    timer.handler->onTimer();
                }
            }
        }
    }

    /** The descriptors that the plug-in has on the loop now, and whether each is a connection to the display. */
    std::map<int, bool> descriptors() const
    {
        std::map<int, bool> found;

        for (const auto& entry : handlers)
        {
            sockaddr_un address {};
            socklen_t length = sizeof (address);
            found[entry.fd] =
                getpeername (entry.fd, reinterpret_cast<sockaddr*> (&address), &length) == 0
                && address.sun_family == AF_UNIX && length > sizeof (sa_family_t)
                && juce::String (address.sun_path + (address.sun_path[0] == 0 ? 1 : 0)).contains (".X11-unix");
        }

        return found;
    }

    std::map<int, int> calls;
    int timerCalls = 0;

private:
    struct Handler
    {
        Linux::IEventHandler* handler;
        Linux::FileDescriptor fd;
        bool operator== (const Handler&) const = default;
    };

    struct Timer
    {
        Linux::ITimerHandler* handler;
        juce::uint32 interval;
        juce::uint32 next;
    };

    std::vector<Handler> handlers;
    std::vector<Timer> timers;
};

/** A window of the host's for each view, which hands the views its one run loop, as hosts do. */
class Frame final : public Steinberg::IPlugFrame
{
public:
    Frame (Display& displayToUse, RunLoop& loopToUse)
        : display (displayToUse),
          loop (loopToUse),
          window (XCreateSimpleWindow (&display, DefaultRootWindow (&display), 0, 0, 400, 300, 0, 0, 0))
    {
        XMapWindow (&display, window);
        XSync (&display, False);
    }

    ~Frame() { XDestroyWindow (&display, window); }

    tresult PLUGIN_API resizeView (Steinberg::IPlugView* view, Steinberg::ViewRect* size) override
    {
        XResizeWindow (&display, window, (unsigned) size->getWidth(), (unsigned) size->getHeight());
        XSync (&display, False);
        return view->onSize (size);
    }

    tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** object) override
    {
        if (Steinberg::FUnknownPrivate::iidEqual (iid, Linux::IRunLoop_iid))
            return loop.queryInterface (iid, object);

        const bool known = Steinberg::FUnknownPrivate::iidEqual (iid, Steinberg::FUnknown_iid)
                           || Steinberg::FUnknownPrivate::iidEqual (iid, Steinberg::IPlugFrame_iid);
        *object = known ? this : nullptr;
        return known ? Steinberg::kResultOk : Steinberg::kNoInterface;
    }

    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    /** Asks the server to expose the view's window again, as covering and uncovering it would. */
    void expose()
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned numChildren = 0;
        XQueryTree (&display, window, &root, &parent, &children, &numChildren);

        for (unsigned child = 0; child < numChildren; ++child)
            XClearArea (&display, children[child], 0, 0, 0, 0, True);

        XFree (children);
        XSync (&display, False);
    }

    Display& display;
    RunLoop& loop;
    const Window window;
};

/** An effect with its editor open in a frame. */
struct OpenEditor
{
    OpenEditor (const test::Vst3Module& module, Frame& frameToUse)
        : effect (std::make_unique<test::Vst3Effect> (module)), frame (frameToUse)
    {
        view = test::ComPtr<Steinberg::IPlugView> (effect->controller->createView (Steinberg::Vst::ViewType::kEditor));

        if (! view || view->setFrame (&frame) != Steinberg::kResultOk
            || view->attached (reinterpret_cast<void*> (frame.window), Steinberg::kPlatformTypeX11EmbedWindowID)
                   != Steinberg::kResultOk)
            throw std::runtime_error ("the effect opens no editor");
    }

    void close()
    {
        if (! view)
            return;

        view->removed();
        view->setFrame (nullptr);
        view = {};
    }

    /** As a host may remove an effect whose editor is open: the effect goes, and the view after it. */
    void releaseEffectThenView()
    {
        effect.reset();
        close();
    }

    ~OpenEditor() { close(); }

    std::unique_ptr<test::Vst3Effect> effect;
    Frame& frame;
    test::ComPtr<Steinberg::IPlugView> view;
};

/** Presses and releases the first button at a point of the view's window, given in the editor's design units. */
void click (Frame& frame, int designWidth, juce::Point<int> where)
{
    Window root = 0, parent = 0, *children = nullptr;
    unsigned numChildren = 0;
    XQueryTree (&frame.display, frame.window, &root, &parent, &children, &numChildren);
    const auto view = numChildren > 0 ? children[0] : Window { 0 };
    XFree (children);

    XWindowAttributes attributes {};
    XGetWindowAttributes (&frame.display, view, &attributes);
    const auto x = where.x * attributes.width / designWidth, y = where.y * attributes.width / designWidth;

    for (const auto type : { ButtonPress, ButtonRelease })
    {
        XEvent event {};
        event.xbutton = { type,
                          0,
                          True,
                          &frame.display,
                          view,
                          root,
                          0,
                          CurrentTime,
                          x,
                          y,
                          x,
                          y,
                          type == ButtonPress ? 0u : (unsigned) Button1Mask,
                          Button1,
                          True };
        XSendEvent (&frame.display, view, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
    }

    XSync (&frame.display, False);
}

using BundleEditors = test::BundleTest;

/** Whether the plug-in has its display connection and its messages on the loop, and is called back for the latter. */
testing::AssertionResult answersOnTheLoop (RunLoop& loop, Frame& frame)
{
    const auto descriptors = loop.descriptors();
    const auto display = std::find_if (descriptors.begin(), descriptors.end(), [] (auto& fd) { return fd.second; });
    const auto messages = std::find_if (descriptors.begin(), descriptors.end(), [] (auto& fd) { return ! fd.second; });

    if (display == descriptors.end() || messages == descriptors.end())
        return testing::AssertionFailure() << "the plug-in has " << descriptors.size()
                                           << " descriptors on the loop, not its display's and its messages'";

    loop.calls.clear();
    loop.timerCalls = 0;

    // Its timers, the ones that repaint an exposed window among them, come through its messages. Its display's events
    // may be read by Xlib while it waits for a reply, before that descriptor is polled, so they are not counted.
    for (int exposure = 0; exposure < 5; ++exposure)
    {
        frame.expose();
        loop.run (100);
    }

    if (loop.calls[messages->first] == 0)
        return testing::AssertionFailure() << "its messages were not called back once in half a second";

    return testing::AssertionSuccess();
}

} // namespace

TEST_F (BundleEditors, KeepTheHostsRunLoopWhenAnotherEditorCloses)
{
    std::unique_ptr<Display, int (*) (Display*)> display (XOpenDisplay (nullptr), XCloseDisplay);
    ASSERT_NE (display, nullptr);

    // With no window manager, JUCE asks for the state of its window by a name that nobody has made. A host's toolkit
    // lets such an error pass; Xlib's own handler would end the process.
    const auto hostsHandler = XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });

    const test::Vst3Module module (bundle());

    for (const int closedFirst : { 0, 1 })
    {
        SCOPED_TRACE (testing::Message() << "editor " << closedFirst << " closed first");

        RunLoop loop;
        Frame frames[] { { *display, loop }, { *display, loop } };
        std::unique_ptr<OpenEditor> editors[2];

        for (int index = 0; index < 2; ++index)
        {
            editors[index] = std::make_unique<OpenEditor> (module, frames[index]);
            loop.run (200);
        }

        ASSERT_TRUE (answersOnTheLoop (loop, frames[1 - closedFirst]));
        const auto timersBefore = loop.timerCalls;

        editors[closedFirst]->close();
        loop.run (200);
        EXPECT_TRUE (answersOnTheLoop (loop, frames[1 - closedFirst])) << "once the other editor was closed";
        EXPECT_TRUE (timersBefore == 0 || loop.timerCalls > 0) << "its timers on the loop stopped";

        // And nothing of the plug-in is left on a loop that the host may now end.
        editors[1 - closedFirst]->close();
        loop.run (100);
        EXPECT_TRUE (loop.isEmpty());
        editors[0].reset();
        editors[1].reset();
    }

    XSetErrorHandler (hostsHandler);
}

// A host that removes an effect whose editor is open may release the effect before the view, while the editors of other
// effects of the same module go on, one of them with its browser opened and closed by clicks on the preset's name.
TEST_F (BundleEditors, GoOnWhenAnotherEffectIsRemovedWithItsEditorOpen)
{
    std::unique_ptr<Display, int (*) (Display*)> display (XOpenDisplay (nullptr), XCloseDisplay);
    ASSERT_NE (display, nullptr);
    const auto hostsHandler = XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });

    const test::Vst3Module module (bundle());
    RunLoop loop;
    Frame kept { *display, loop };
    OpenEditor first (module, kept);
    loop.run (300);

    // JUCE 8's client, which the build takes as it is, still lets a view that outlives its effect reach the freed
    // processor; only the copy of JUCE 7's that the build mends keeps it alive.
#if JUCE_MAJOR_VERSION >= 8
    const bool orders[] { false };
#else
    const bool orders[] { false, true };
#endif

    for (const bool effectFirst : orders)
    {
        for (int cycle = 0; cycle < 4; ++cycle)
        {
            SCOPED_TRACE (testing::Message()
                          << (effectFirst ? "effect" : "view") << " released first, cycle " << cycle);

            {
                Frame frame { *display, loop };
                OpenEditor removed (module, frame);
                loop.run (200);

                if (effectFirst)
                    removed.releaseEffectThenView();
            }

            loop.run (100);
            click (kept, PanelGeometry::designWidth, { 300, 25 });
            loop.run (300);
        }
    }

    EXPECT_TRUE (answersOnTheLoop (loop, kept));
    first.close();
    loop.run (100);
    EXPECT_TRUE (loop.isEmpty());
    XSetErrorHandler (hostsHandler);
}
