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
};

} // namespace drill
