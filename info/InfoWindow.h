// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace info {

// The information window: the page in a scrolling view and a button that closes it.
class InfoWindow : public QWidget
{
public:
    explicit InfoWindow(const QString &page, QWidget *parent = nullptr);
};

} // namespace info
