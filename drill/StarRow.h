// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPointer>

#include <utility>
#include <vector>

namespace drill {

// A row of stars ("* * *") whose n-th star stands over the n-th number of the counter label
// ("1    2 ... 10"), whatever fonts the system substitutes for the designed ones.
class StarRow : public QLabel
{
    Q_OBJECT
public:
    StarRow(QWidget *parent, const QString &name, QLabel *counter);

    // Horizontal centres, in this label's coordinates, of the counter's ten numbers.
    std::vector<int> columnCentres() const;

    // Widens the row where a star over the first or the last number would reach past its ends:
    // the row was laid out from the counter's left, and the first star's half over it was cut.
    void reachEveryColumn();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QLabel> m_counter;
    // The numbers' spans in the counter's text, measured once per text and font: measuring shapes
    // the text, and the row repaints at every answer.
    mutable bool m_measured = false;
    mutable QString m_measuredText;
    mutable QFont m_measuredFont;
    mutable std::vector<std::pair<int, int>> m_spans; // start and width of each number

    // The star's font, made to fit the row's height, and its outline's bounds at the baseline.
    QFont starFont() const;
    mutable bool m_starMeasured = false;
    mutable QFont m_starFont;
    mutable int m_starRoom = 0;
    mutable QFont m_fittedFont;
    mutable QRectF m_starInk;
};

} // namespace drill
