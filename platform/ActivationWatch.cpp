// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActivationWatch.h"

#include "WindowSystem.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>


namespace platform {

namespace {
const char *programWindowProperty = "programWindow";

QWidget *widgetOf(const QWindow *window)
{
    if (!window)
        return nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window)
            return widget;
    return nullptr;
}
QPointer<QWidget> &lastForward()
{
    static QPointer<QWidget> window;
    return window;
}
} // namespace

QWidget *lastBroughtForward()
{
    return lastForward().data();
}

void bringForward(QWidget *window)
{
    lastForward() = window;
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized); // maximised stays so
    const bool justShown = !window->isVisible();
    window->show();
    raiseAndActivate(window, justShown);
    // A window manager may refuse the focus asked for with the time of the pupil's click, having
    // given the click a later time of its own (mutter and muffin do, for a click on the background
    // or on a button that brings back a window open behind it); the refusal marks the window as
    // asking for attention, which tells the toolkit the later time. A refusal brings no event of
    // the toolkit's: not given the focus by a moment later, with the focus still in the program,
    // the window asks once more.
    auto *retry = new QObject(window);
    auto hadFocus = std::make_shared<bool>(false);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, retry, [window, hadFocus](QWindow *focused) {
        if (focused && focused == window->windowHandle())
            *hadFocus = true;
    });
    QTimer::singleShot(250, retry, [window, retry, hadFocus] {
        if (!*hadFocus && lastForward() == window && window->isVisible() && !window->isActiveWindow() &&
            ActivationWatch::isProgramWindow(QGuiApplication::focusWindow())) {
            window->raise();
            window->activateWindow();
        }
        retry->deleteLater();
    });
}

void bringBack(QWidget *window)
{
    bringForward(window);
    auto *watch = new QObject(window);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, watch, [window, watch](QWindow *focused) {
        if (!focused || focused == window->windowHandle() || !ActivationWatch::isProgramWindow(focused))
            return;
        QObject::disconnect(qApp, &QGuiApplication::focusWindowChanged, watch, nullptr);
        watch->deleteLater();
        if (lastForward() == window && window->isVisible()) {
            window->raise();
            window->activateWindow();
        }
    });
    QTimer::singleShot(500, watch, &QObject::deleteLater);
}

ActivationWatch::ActivationWatch(QObject *parent) : QObject(parent)
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &ActivationWatch::focusChanged);
    m_currentIsProgram = isProgramWindow(QGuiApplication::focusWindow());
}

ActivationWatch &ActivationWatch::instance()
{
    // Parented to the application so it goes with it; a new application gets a new watch.
    static QPointer<ActivationWatch> watch;
    if (!watch)
        watch = new ActivationWatch(qApp);
    return *watch;
}

void ActivationWatch::markProgramWindow(QWidget *window)
{
    window->setProperty(programWindowProperty, true);
    instance();
}

bool ActivationWatch::isProgramWindow(const QWindow *window)
{
    const QWidget *widget = widgetOf(window);
    return widget && widget->property(programWindowProperty).toBool();
}

void ActivationWatch::onActivatedFromProgram(QWidget *window, std::function<void()> step)
{
    connect(&instance(), &ActivationWatch::activatedFromProgram, window, [window, step](QWidget *active) {
        if (active == window)
            step();
    });
}

void ActivationWatch::openFromProgram(QWidget *window)
{
    ActivationWatch &watch = instance();
    const QWindow *handle = window->windowHandle();
    const bool minimised = window->windowState() & Qt::WindowMinimized;
    // Already active: there is no activation to come.
    const bool active = handle && handle == QGuiApplication::focusWindow();
    watch.m_expected = active ? nullptr : window;
    bringForward(window);
    // A minimised window can keep the focus (some window systems leave it there): coming back
    // is its activation, or the press that brought it would do nothing.
    if (active && minimised)
        Q_EMIT watch.activatedFromProgram(window);
}

void ActivationWatch::focusChanged(QWindow *now)
{
    // The flag is taken when a window gains the focus: the window it leaves may be gone by now.
    const bool previousWasProgram = m_currentIsProgram;
    m_currentIsProgram = isProgramWindow(now);
    QWidget *widget = widgetOf(now);
    const bool expected = m_expected && widget == m_expected;
    if (expected)
        m_expected = nullptr;
    if (m_currentIsProgram && (previousWasProgram || expected))
        Q_EMIT activatedFromProgram(widget);
}

} // namespace platform
