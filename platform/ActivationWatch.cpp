// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActivationWatch.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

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
    window->show();
    window->raise();
    window->activateWindow();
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
