// ProfilePlotWidget: the gradient profile beside a timetable page. It draws
// what its source gives (the profiles of the table being edited) with the
// painting routine of the export, and asks the source again whenever it is
// told that the table changed.
#pragma once

#include "editor/plot/model/GradientProfile.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace plot {

class ProfilePlotWidget : public QWidget {
public:
    using Source = std::function<std::vector<Profile>()>;

    explicit ProfilePlotWidget(QWidget* parent = nullptr);

    // The source asked for the profiles; asked at once.
    void SetSource(Source source);
    // Entries were added, replaced, deleted or cleared: ask the source again
    // and repaint.
    void TableChanged();
    // Shows these profiles until the next TableChanged.
    void SetProfiles(std::vector<Profile> profiles);
    const std::vector<Profile>& GetProfiles() const { return m_Profiles; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Source m_Source;
    std::vector<Profile> m_Profiles;
};

} // namespace plot
