#pragma once

#include <cstdint>

/** A host's top-level window, on a connection of the host's own, for an editor to be added to the desktop inside. The
    test shows it, hides it and hands it the keyboard, as a host and a window manager do. Linux only.

    Xlib's own types stay in HostsWindow.cpp, because its headers define names such as None, Bool and Picture.
*/
namespace test
{
class HostsWindow final
{
public:
    HostsWindow (int width, int height);
    ~HostsWindow();

    HostsWindow (const HostsWindow&) = delete;
    HostsWindow& operator= (const HostsWindow&) = delete;

    /** False when no connection could be made. */
    bool isOpen() const { return connection != nullptr; }

    /** What an editor is added to the desktop with, to live inside this window. */
    void* handle() const { return reinterpret_cast<void*> (window); }

    /** Each waits until the server has done it. */
    void show();
    void hide();
    void takeTheKeys();

    /** Hands the keyboard to a window inside this one, as the host does to the editor's. */
    void giveTheKeysTo (void* nativeWindow);

    /** Hides it as a window manager does on another desktop: marked iconic, then unmapped. show() marks it normal. */
    void setAside();

    /** The window that has the keyboard, as the server tells this connection. */
    void* focusedWindow() const;

private:
    void* connection = nullptr;
    std::uintptr_t window = 0;
};
} // namespace test
